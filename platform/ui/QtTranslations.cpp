/*
 * Maps a language code to the path of its qtbase file and keeps at most one translator from there
 * installed in the application. The path loaded last is remembered, so a repeated request for it
 * returns at once.
 */
#include "platform/ui/QtTranslations.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace ui {

QString qtTranslationFile(const QString& language) {
    // " LV " becomes "lv" and so gives qtbase_lv.qm.
    const QString v = language.trimmed().toLower();
    if (v != QLatin1String("lv") && v != QLatin1String("en") && v != QLatin1String("ru")) return {};
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        .filePath(QStringLiteral("qtbase_%1.qm").arg(v));
}

bool loadQtTranslations(const QString& language) {
    // one translator for the whole program, replaced when the language changes
    static std::unique_ptr<QTranslator> translator;
    static QString loaded;
    const QString file = qtTranslationFile(language);
    if (translator && loaded == file) return true;
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
        loaded.clear();
    }
    if (file.isEmpty()) return false;
    auto t = std::make_unique<QTranslator>();
    // The former translator is already removed here, so a failed load leaves none installed by
    // this function.
    if (!t->load(file)) return false;
    QCoreApplication::installTranslator(t.get());
    translator = std::move(t);
    loaded = file;
    return true;
}

} // namespace ui
