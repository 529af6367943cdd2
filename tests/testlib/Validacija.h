#pragma once
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace testlib {

// The engine's maintenance tool on the database at `cels` as SYSDBA, its output; it must succeed. The
// engine's environment (FIREBIRD, FIREBIRD_LOCK) is this process's, set at its first attach.
inline QString gfix(const QStringList& args, const QString& cels) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("gfix"),
            args + QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA"), cels});
    EXPECT_TRUE(p.waitForFinished(300000));
    const QString izvade = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << izvade.toStdString();
    return izvade;
}

// The non-zero counts of the engine's full validation of the database at `cels` ("index page
// warnings" -> 6); a line this does not know is kept whole, so it is never taken as clean.
inline std::map<QString, int> validacija(const QString& cels) {
    const QString izvade = gfix({QStringLiteral("-v"), QStringLiteral("-full")}, cels);
    static const QRegularExpression skaits(
        QStringLiteral("^\\s*Number of (.+?) (errors|warnings)\\s*:\\s*(\\d+)\\s*$"));
    std::map<QString, int> r;
    for (const QString& l : izvade.split(QLatin1Char('\n'))) {
        const QString t = l.trimmed();
        if (t.isEmpty() || t == QLatin1String("Summary of validation errors")) continue;
        const auto m = skaits.match(l);
        if (!m.hasMatch())
            r[t] = 1;
        else if (m.captured(3).toInt() > 0)
            r[m.captured(1) + QLatin1Char(' ') + m.captured(2)] = m.captured(3).toInt();
    }
    return r;
}

// A process killed in the middle of a unit with the embedded engine in it leaves what the engine's
// ordered page writes allow (what is pointed to is written before what points to it): an index page
// split whose parent entry was not yet written, pages allocated but never linked (orphans), old row
// versions moved aside whose row was not yet written, pointer-page fullness bits behind their data
// pages, data pages of the unit written before their pointer page, and, killed while it collected
// row versions nobody sees any more, the index entries of such a version removed before the version
// itself. The first validation lists the data pages as pointer page errors and repairs them, and the
// collected version's entries as index page errors, which the next reader or a sweep ends by
// collecting the version; the rest stay as warnings until a backup and restore. No row reads wrong.
// So these kinds are allowed and no other, and after the first validation's own repair and a sweep no
// error remains (an index entry missing for a row that is still there would): an empty text when that
// holds, else what else was found ("kind: count").
inline std::string PecNogalinasanasTikaiAtlautais(const QString& cels) {
    static const QStringList bridinajumi = {
        QStringLiteral("index page warnings"), QStringLiteral("pointer page warnings"),
        QStringLiteral("database page warnings"), QStringLiteral("record level warnings")};
    const auto citi = [](const std::map<QString, int>& v, const QStringList& pielaujami) {
        QStringList r;
        for (const auto& [k, n] : v)
            if (!pielaujami.contains(k)) r << QStringLiteral("%1: %2").arg(k).arg(n);
        return r.join(QStringLiteral("; "));
    };
    QString r = citi(validacija(cels), bridinajumi + QStringList{QStringLiteral("pointer page errors"),
                                                                 QStringLiteral("index page errors")});
    gfix({QStringLiteral("-sweep")}, cels);
    const QString otrreiz = citi(validacija(cels), bridinajumi);
    if (!otrreiz.isEmpty()) r += (r.isEmpty() ? QString() : QStringLiteral(" / then: ")) + otrreiz;
    return r.toStdString();
}

} // namespace testlib
