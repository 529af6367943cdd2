#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "schema/tool/Vardnica.h"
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
    EXPECT_EQ(dictionary(cels, &out), 1);
    EXPECT_TRUE(out.contains(QStringLiteral("jau eksistē"))) << out.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
