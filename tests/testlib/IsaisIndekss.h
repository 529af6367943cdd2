#pragma once
#include "platform/db/Connection.h"
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace testlib {

// A database file reached by its path on the embedded engine.
inline db::ConnectParams FailaParametri(const QString& cels) {
    db::ConnectParams p;
    p.database = cels;
    p.charset = QStringLiteral("UTF8");
    return p;
}

// gbak with the arguments given, as the README's lines run it; true when it ended well, else a failure
// naming its output.
inline bool Gbak(const QStringList& a) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("gbak"), a + QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    const bool beidzas = p.waitForFinished(120000);
    EXPECT_TRUE(beidzas && p.exitCode() == 0) << p.readAll().toStdString();
    return beidzas && p.exitCode() == 0;
}

// A database whose indexes miss rows that its tables hold, as the engine's collection after a kill has
// left them ("Index 2 is corrupt (missing entries for record …)"), made from the engine's own pages:
// `pirms` writes the rows the indexes keep, `pec` the rows they will miss; between the two the file is
// copied with nobody attached, and afterwards every index page the second writes changed is put back as
// it was. The data pages keep the second's rows, so the file reads whole and validates with index
// errors alone. No connection to `cels` may be open when it is called.
inline void IsinatIndeksus(const QString& cels, const std::function<void(db::Connection&)>& pirms,
                           const std::function<void(db::Connection&)>& pec) {
    const db::ConnectParams p = FailaParametri(cels);
    const auto rakstit = [&](const std::function<void(db::Connection&)>& f) {
        auto c = db::Connection::attach(p);
        f(*c);
    };
    rakstit(pirms);
    const QString kopija = cels + QStringLiteral(".pirms");
    QFile::remove(kopija);
    ASSERT_TRUE(QFile::copy(cels, kopija));
    rakstit(pec);
    QFile a(kopija), b(cels);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadWrite));
    const QByteArray vecais = a.readAll();
    QByteArray jaunais = b.readAll();
    // the page size is in the header page; the page type is each page's first byte (7: an index page)
    const int lapa = (quint8(jaunais[16]) | quint8(jaunais[17]) << 8);
    ASSERT_GE(lapa, 1024);
    int atliktas = 0;
    for (qsizetype o = 0; o + lapa <= std::min(vecais.size(), jaunais.size()); o += lapa) {
        if (vecais[o] != 7 || jaunais[o] != 7) continue;
        if (vecais.mid(o, lapa) == jaunais.mid(o, lapa)) continue;
        jaunais.replace(o, lapa, vecais.mid(o, lapa));
        ++atliktas;
    }
    ASSERT_GT(atliktas, 0) << "the second writes changed no index page";
    b.seek(0);
    ASSERT_EQ(b.write(jaunais), jaunais.size());
    b.close();
    QFile::remove(kopija);
}

} // namespace testlib
