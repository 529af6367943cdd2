#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "schema/tool/Schema.h"
#include "schema/tool/Vardnica.h"
#include "tests/testlib/TestDatabase.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int dictionary(const QString& cels, QString* out) {
    QProcess p;
    p.start(QStringLiteral(ZOVADE_DB_TOOL), {QStringLiteral("dictionary"), cels});
    p.waitForFinished(300000);
    *out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitCode();
}

// The builder's dictionary is made by the tool from the shipped files: every table with its rows, the
// Latvian texts intact in the code page the builder reads them in; an existing file is left alone.
TEST(VardnicasRiks, TheDictionaryCommandBuildsEveryShippedTable) {
    QTemporaryDir dir;
    const QString cels = dir.filePath(QStringLiteral("VIDEVUDODU.GDB"));
    QString out;
    ASSERT_EQ(dictionary(cels, &out), 0) << out.toStdString();
    db::ConnectParams p;
    p.database = cels;
    auto c = db::Connection::attach(p);
    const QStringList tabulas = schema::dictionaryTables();
    EXPECT_EQ(tabulas.size(), 16);
    for (const QString& t : tabulas) {
        EXPECT_TRUE(db::isTable(*c, t)) << t.toStdString();
        EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)),
                  int(schema::dictionaryRows(t).size()));
    }
    EXPECT_EQ(db::scalar<QString>(*c, QStringLiteral("SELECT FIELD_DESC FROM D_PRCOUT WHERE FIELD_NUM = 0")),
              QStringLiteral("Izrakstīšanas pavadzīmju rindas"));
    c.reset();
    // made again over itself: the shipped rows once, nothing left beside it
    ASSERT_EQ(dictionary(cels, &out), 0) << out.toStdString();
    c = db::Connection::attach(p);
    EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM D_PAVOUT")),
              int(schema::dictionaryRows(QStringLiteral("D_PAVOUT")).size()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The firm's database takes the dictionary beside its data: every table once however often it is made,
// an older row replaced, no firm data for the demonstration's check; another program's database is
// refused untouched.
TEST(VardnicasRiks, TheDictionaryGoesIntoTheFirmsDatabase) {
    QTemporaryDir dir;
    const QString firma = dir.filePath(QStringLiteral("FIRMA.FDB"));
    ASSERT_TRUE(QFile::copy(testlib::templateDatabase(), firma));
    QFile::setPermissions(firma, QFile::ReadOwner | QFile::WriteOwner);
    QString out;
    ASSERT_EQ(dictionary(firma, &out), 0) << out.toStdString();
    db::ConnectParams p;
    p.database = firma;
    p.charset = QStringLiteral("UTF8");
    {
        auto c = db::Connection::attach(p);
        c->executeImmediate(QStringLiteral("UPDATE D_PRCOUT SET FIELD_DESC = 'veca' WHERE FIELD_NUM = 0"));
        c->shared().commit();
    }
    ASSERT_EQ(dictionary(firma, &out), 0) << out.toStdString();
    auto c = db::Connection::attach(p);
    EXPECT_TRUE(schema::hasDictionary(*c));
    for (const QString& t : schema::dictionaryTables())
        EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)),
                  int(schema::dictionaryRows(t).size()))
            << t.toStdString();
    EXPECT_EQ(db::scalar<QString>(*c, QStringLiteral("SELECT FIELD_DESC FROM D_PRCOUT WHERE FIELD_NUM = 0")),
              QStringLiteral("Izrakstīšanas pavadzīmju rindas"));
    EXPECT_FALSE(schema::hasFirmData(*c));

    const QString svesa = dir.filePath(QStringLiteral("svesa.fdb"));
    db::ConnectParams s;
    s.database = svesa;
    {
        auto sc = db::Connection::create(s);
        sc->executeImmediate(QStringLiteral("CREATE TABLE SVESA (A INTEGER)"));
        sc->shared().commit();
    }
    EXPECT_EQ(dictionary(svesa, &out), 1);
    EXPECT_TRUE(out.contains(QStringLiteral("nav Zovade datu bāze"))) << out.toStdString();
    auto sc = db::Connection::attach(s);
    EXPECT_FALSE(schema::hasDictionary(*sc));
}

} // namespace
