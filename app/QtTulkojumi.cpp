/*
 * Finds and installs Qt's own translation for the login language, keeping at most one translator
 * installed.
 */
#include "app/QtTulkojumi.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

QString QtTulkojumuFails(const QString& valoda) {
    const QString v = valoda.trimmed().toLower();
    if (v != QLatin1String("lv") && v != QLatin1String("ru")) return {};
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        .filePath(QStringLiteral("qtbase_%1.qm").arg(v));
}

bool IeladetQtTulkojumus(const QString& valoda) {
    // one translator for the whole program, replaced when the login's language changes
    static std::unique_ptr<QTranslator> tulkotajs;
    // Removed before it is deleted, and before the new language is examined, so English or a
    // failed load leaves none.
    if (tulkotajs) {
        QCoreApplication::removeTranslator(tulkotajs.get());
        tulkotajs.reset();
    }
    const QString fails = QtTulkojumuFails(valoda);
    if (fails.isEmpty()) return true;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(fails)) return false;
    QCoreApplication::installTranslator(t.get());
    // installTranslator takes no ownership; the static keeps the installed object alive.
    tulkotajs = std::move(t);
    return true;
}
