/*
 * Finds the user's wording of a Latvian text through one replaceable function held for the whole
 * process. Rows read from a tab-separated file become such a function in translatorOf(),
 * setTranslator() installs it, and tl() asks it, falling back to the Latvian when there is no
 * answer. No lock guards the function, so it must not be replaced while another thread is calling
 * tl().
 */
#include "platform/core/Texts.h"
#include "platform/core/PrivateFile.h"
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QThread>
#include <memory>

namespace core {

namespace {
Translator& translator() {
    static Translator t;
    return t;
}
} // namespace

void setTranslator(Translator t) {
    translator() = std::move(t);
}

QString tl(const QString& form, const QString& key, const QString& latvian) {
    // a translator reads the session's connection, which belongs to the windows' thread
    const QCoreApplication* app = QCoreApplication::instance();
    if (!translator() || !app || QThread::currentThread() != app->thread() || latvian.trimmed().isEmpty())
        return latvian;
    // a failure while a text is being looked up (a lost connection) is worded without the lookup,
    // or every wording of it would look up again
    static bool looking = false;
    // Only the application's thread gets this far, so the flag needs no lock.
    if (looking) return latvian;
    looking = true;
    QString t;
    try {
        t = translator()(form, key, latvian);
    } catch (...) {
        // Cleared on the failing way out too; left set, it would keep every later text Latvian.
        looking = false;
        return latvian;
    }
    looking = false;
    return t.isEmpty() ? latvian : t;
}

namespace {
// The backslash is doubled first; done last, it would also double the one in a freshly written \t.
// Carriage returns are dropped, so CR LF comes back as LF.
QString escaped(QString t) {
    return t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .remove(QLatin1Char('\r'));
}
// One pass from left to right, as replacing in turn would take the end of an escaped backslash
// followed by "n" for a line break. A lone backslash at the end is kept.
QString unescaped(const QString& t) {
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != QLatin1Char('\\') || i + 1 == t.size()) {
            out += t[i];
            continue;
        }
        const QChar n = t[++i];
        out += n == QLatin1Char('t') ? QChar(u'\t') : n == QLatin1Char('n') ? QChar(u'\n') : n;
    }
    return out;
}
} // namespace

Translator translatorOf(const std::vector<TextRow>& rows) {
    struct Table {
        QHash<QString, QString> byKey, byWording;
    };
    // Shared, as a std::function may be copied and the copies then use one table.
    auto t = std::make_shared<Table>();
    for (const TextRow& r : rows) {
        if (r.text.isEmpty()) continue;
        t->byKey.insert(r.form + QLatin1Char('\t') + r.key + QLatin1Char('\t') + r.latvian, r.text);
        // The first row of a wording wins here, whereas in byKey a later row with the same key
        // replaces the earlier one.
        if (!t->byWording.contains(r.latvian)) t->byWording.insert(r.latvian, r.text);
    }
    return [t](const QString& form, const QString& key, const QString& latvian) {
        const QString k = form + QLatin1Char('\t') + key + QLatin1Char('\t') + latvian;
        if (const auto i = t->byKey.constFind(k); i != t->byKey.cend()) return *i;
        return t->byWording.value(latvian);
    };
}

bool writeTextRows(const QString& path, const std::vector<TextRow>& rows) {
    QSaveFile f(path);
    if (!openPrivate(f)) return false;
    QByteArray out;
    for (const TextRow& r : rows)
        out += (escaped(r.form) + QLatin1Char('\t') + escaped(r.key) + QLatin1Char('\t') +
                escaped(r.latvian) + QLatin1Char('\t') + escaped(r.text) + QLatin1Char('\n'))
                   .toUtf8();
    // After a short write commit() is not reached, and the file already at `path` stays as it was.
    return f.write(out) == out.size() && f.commit();
}

std::vector<TextRow> readTextRows(const QString& path) {
    // the texts of every window of a program fit in a few hundred kilobytes
    constexpr qint64 kLimit = qint64(8) << 20;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kLimit) return {};
    std::vector<TextRow> rows;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QStringList p = QString::fromUtf8(line).split(QLatin1Char('\t'));
        // Also passes over the empty piece after the last line break.
        if (p.size() != 4) continue;
        rows.push_back({unescaped(p[0]), unescaped(p[1]), unescaped(p[2]), unescaped(p[3])});
    }
    return rows;
}

} // namespace core
