#include "common/data/IndeksuPilnums.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Sql.h"
#include "tests/testlib/IsaisIndekss.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/Validacija.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

void krajums(db::Connection& c, int prece, int nodala, double q) {
    auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
    db::Query i(c,
                QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, "
                               ":N, 'F', :Q)"),
                tr.get());
    i.setParams({{"P", prece}, {"N", nodala}, {"Q", q}});
    i.exec();
}

db::ConnectParams fails(const QString& cels) {
    db::ConnectParams p;
    p.database = cels;
    p.charset = QStringLiteral("UTF8");
    return p;
}

QString krajumaSkaitli(db::Connection& c) {
    return db::scalar<QString>(c, QStringLiteral("SELECT COUNT(*) || '/' || CAST(SUM(ATLIKUMS) AS INTEGER) "
                                                 "FROM O_TEKATLIK X PLAN (X NATURAL)"));
}

bool gbak(const QStringList& a) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("gbak"), a + QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    const bool beidzas = p.waitForFinished(120000);
    EXPECT_TRUE(beidzas && p.exitCode() == 0) << p.readAll().toStdString();
    return beidzas && p.exitCode() == 0;
}

} // namespace

// The stock's indexes left missing a row (the engine's own pages of before that row, as a kill's
// collection leaves them): the whole-firm recount and the optimisation refuse before writing, naming the
// tables and the README's way; a backup without collecting and its restore make the file whole, and the
// recount then runs.
TEST(IndeksuPilnums, AStockRecountOverAnIndexMissingRowsRefusesUntilABackupAndRestore) {
    QTemporaryDir dir;
    const QString cels = dir.filePath(QStringLiteral("firma.fdb"));
    ASSERT_TRUE(QFile::copy(testlib::templateDatabase(), cels));
    QFile::setPermissions(cels, QFile::ReadOwner | QFile::WriteOwner);
    testlib::IsinatIndeksus(
        cels,
        [](db::Connection& c) {
            for (int i = 1; i <= 20; ++i)
                krajums(c, 1000 + i, 1 + i % 3, i);
        },
        [](db::Connection& c) { krajums(c, 2000, 2, 5); });
    // the engine's validation sees what the kills left, and nothing else
    const auto v = testlib::validacija(cels);
    EXPECT_GT(v.count(QStringLiteral("index page errors")) ? v.at(QStringLiteral("index page errors")) : 0,
              0);
    {
        auto c = db::Connection::attach(fails(cels));
        const std::vector<NepilnsIndekss> n = NepilniIndeksi(*c, KrajumaTabulas());
        ASSERT_FALSE(n.empty());
        for (const NepilnsIndekss& i : n) {
            EXPECT_EQ(i.tabula, QStringLiteral("O_TEKATLIK")) << i.indekss.toStdString();
            EXPECT_EQ(i.rindas, 21);
            EXPECT_EQ(i.indeksa, 20) << i.indekss.toStdString();
        }
        const QString pirms = krajumaSkaitli(*c);
        EXPECT_EQ(pirms, QStringLiteral("21/215"));
        const auto atteikums = [&](const std::function<void()>& darbs, const char* kas) {
            try {
                darbs();
                ADD_FAILURE() << kas << " ran over the short index";
            } catch (const IndeksiNepilni& e) {
                for (const char* vards : {"O_TEKATLIK", "gbak -b", "gbak -c", "After a crash"})
                    EXPECT_TRUE(e.message().contains(QLatin1String(vards)))
                        << kas << ": " << e.message().toStdString();
            }
        };
        atteikums([&] { PrarekinatTekAtlikumus(*c, c->shared()); }, "the recount");
        atteikums([&] { TekAtlikOptimizacija(*c, c->shared(), {}, nullptr, true, false); },
                  "the optimisation");
        c->shared().rollback();
        EXPECT_EQ(krajumaSkaitli(*c), pirms);
    }
    const QString kopija = dir.filePath(QStringLiteral("firma.fbk")),
                  jauns = dir.filePath(QStringLiteral("jauns.fdb"));
    ASSERT_TRUE(gbak({QStringLiteral("-b"), QStringLiteral("-g"), cels, kopija}));
    ASSERT_TRUE(gbak({QStringLiteral("-c"), kopija, jauns}));
    EXPECT_TRUE(testlib::validacija(jauns).empty());
    auto c = db::Connection::attach(fails(jauns));
    EXPECT_TRUE(NepilniIndeksi(*c, KrajumaTabulas()).empty());
    EXPECT_EQ(krajumaSkaitli(*c), QStringLiteral("21/215"));
    PrarekinatTekAtlikumus(*c, c->shared());
    c->shared().commit();
    // the template has no documents: the recount leaves no stock
    EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")), 0);
}

// Every index kind the reduction's tables hold (several columns, descending, over an expression, its first
// column NULL in every row) reads whole on a whole file.
TEST(IndeksuPilnums, EveryIndexOfAWholeFileReachesEveryRow) {
    testlib::TestDatabase t;
    auto& c = t.conn();
    for (int i = 1; i <= 5; ++i)
        krajums(c, 10 + i, i, i);
    {
        auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
        db::Query q(
            c,
            QStringLiteral("INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS) "
                           "VALUES (11, 2024, 1, 'F', 1, 2)"),
            tr.get());
        q.exec();
    }
    QStringList visas = KrajumaTabulas();
    visas << QStringLiteral("O_PAVADZ") << QStringLiteral("O_PAVOUT") << QStringLiteral("O_ATGPAV");
    EXPECT_TRUE(NepilniIndeksi(c, visas).empty());
}
