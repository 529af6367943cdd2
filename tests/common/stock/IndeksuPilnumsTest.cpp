#include "common/data/IndeksuPilnums.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Cancelled.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/IsaisIndekss.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/Validacija.h"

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

QString krajumaSkaitli(db::Connection& c) {
    return db::scalar<QString>(c, QStringLiteral("SELECT COUNT(*) || '/' || CAST(SUM(ATLIKUMS) AS INTEGER) "
                                                 "FROM O_TEKATLIK X PLAN (X NATURAL)"));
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
        auto c = db::Connection::attach(testlib::FailaParametri(cels));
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
    ASSERT_TRUE(testlib::Gbak({QStringLiteral("-b"), QStringLiteral("-g"), cels, kopija}));
    ASSERT_TRUE(testlib::Gbak({QStringLiteral("-c"), kopija, jauns}));
    EXPECT_TRUE(testlib::validacija(jauns).empty());
    auto c = db::Connection::attach(testlib::FailaParametri(jauns));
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

// Each index is counted a range of its key at a time, a line with the rows counted so far and a Stop
// check between two ranges: Stop is heeded inside one index's count, and a whole run's last line of each
// index gives all its rows.
TEST(IndeksuPilnums, AnIndexIsCountedRangeByRangeWithProgressAndStopBetween) {
    testlib::TestDatabase t;
    auto& c = t.conn();
    for (int i = 1; i <= 60; ++i)
        krajums(c, 1000 + i, 1 + i % 3, i);
    struct Rindas : ui::IProgress {
        QStringList visas;
        QString apturetPie;
        void setRange(int) override {}
        void step(int) override {}
        void line(const QString& teksts, bool) override { visas << teksts; }
        bool cancelled() const override {
            return !apturetPie.isEmpty() && !visas.isEmpty() && visas.last().startsWith(apturetPie);
        }
    };
    const QString prece = QStringLiteral("Pārbaudu indeksus: O_TEKATLIK, O_TEKATLIK_PRECE: ");
    Rindas visa;
    EXPECT_TRUE(NepilniIndeksi(c, {QStringLiteral("O_TEKATLIK")}, &visa).empty());
    const QStringList precei = visa.visas.filter(prece);
    // the goods keys 1001–1060 take several ranges however fast each is: a line comes before the
    // index's rows are all counted
    ASSERT_FALSE(precei.isEmpty()) << visa.visas.join(u'\n').toStdString();
    EXPECT_LT(precei.first().section(u' ', -1).toInt(), 60) << visa.visas.join(u'\n').toStdString();
    EXPECT_EQ(precei.last(), prece + QStringLiteral("60"));
    const QStringList nodalai = visa.visas.filter(QStringLiteral("O_TEKATLIK_ISNODALA: "));
    ASSERT_FALSE(nodalai.isEmpty());
    EXPECT_TRUE(nodalai.last().endsWith(QLatin1String(": 60"))) << nodalai.last().toStdString();

    Rindas apturet;
    apturet.apturetPie = prece;
    EXPECT_THROW(NepilniIndeksi(c, {QStringLiteral("O_TEKATLIK")}, &apturet), core::Cancelled);
    ASSERT_FALSE(apturet.visas.isEmpty());
    EXPECT_TRUE(apturet.visas.last().startsWith(prece)) << apturet.visas.last().toStdString();
    EXPECT_NE(apturet.visas.last(), prece + QStringLiteral("60")) << "stopped only after the whole index";
}

// A key value that thousands of rows share (a reduction's opening rows all carry its day) is counted by
// ranges of the primary key, a line and a Stop check between two, as a text key is: Stop is heeded
// inside that one value, and a row the indexes miss there is still found.
TEST(IndeksuPilnums, OneKeyValueOfManyRowsIsCountedByRangesOfThePrimaryKey) {
    constexpr int rindas = 12000;
    const auto vienaNodala = [](db::Connection& c) {
        auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
        c.executeImmediate(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO "
                "O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (1000 + :I, 7, 'F', 1); "
                "I = I + 1; END END")
                .arg(rindas),
            tr.get());
    };
    struct Rindas : ui::IProgress {
        QStringList visas;
        QString apturetPie;
        void setRange(int) override {}
        void step(int) override {}
        void line(const QString& teksts, bool) override { visas << teksts; }
        bool cancelled() const override {
            return !apturetPie.isEmpty() && !visas.isEmpty() && visas.last().startsWith(apturetPie);
        }
    };
    const QString nodala = QStringLiteral("Pārbaudu indeksus: O_TEKATLIK, O_TEKATLIK_ISNODALA: ");
    {
        testlib::TestDatabase t;
        vienaNodala(t.conn());
        Rindas visa;
        EXPECT_TRUE(NepilniIndeksi(t.conn(), {QStringLiteral("O_TEKATLIK")}, &visa).empty());
        const QStringList l = visa.visas.filter(nodala);
        ASSERT_GE(l.size(), 3) << visa.visas.join(u'\n').toStdString();
        EXPECT_GT(l.first().section(u' ', -1).toInt(), 0);
        EXPECT_LT(l.first().section(u' ', -1).toInt(), rindas / 2) << "the one value read in one statement";
        EXPECT_EQ(l.last(), nodala + QString::number(rindas));

        Rindas apturet;
        apturet.apturetPie = nodala;
        EXPECT_THROW(NepilniIndeksi(t.conn(), {QStringLiteral("O_TEKATLIK")}, &apturet), core::Cancelled);
        ASSERT_FALSE(apturet.visas.isEmpty());
        EXPECT_LT(apturet.visas.last().section(u' ', -1).toInt(), rindas)
            << apturet.visas.last().toStdString();
    }
    QTemporaryDir dir;
    const QString cels = dir.filePath(QStringLiteral("firma.fdb"));
    ASSERT_TRUE(QFile::copy(testlib::templateDatabase(), cels));
    QFile::setPermissions(cels, QFile::ReadOwner | QFile::WriteOwner);
    testlib::IsinatIndeksus(cels, vienaNodala, [](db::Connection& c) { krajums(c, 999, 7, 5); });
    auto c = db::Connection::attach(testlib::FailaParametri(cels));
    Rindas visa;
    const std::vector<NepilnsIndekss> n = NepilniIndeksi(*c, {QStringLiteral("O_TEKATLIK")}, &visa);
    ASSERT_GE(visa.visas.filter(nodala).size(), 3) << "the missing row's value counted in one statement";
    bool atrasts = false;
    for (const NepilnsIndekss& i : n) {
        EXPECT_EQ(i.rindas, rindas + 1) << i.indekss.toStdString();
        EXPECT_EQ(i.indeksa, rindas) << i.indekss.toStdString();
        atrasts = atrasts || i.indekss == QLatin1String("O_TEKATLIK_ISNODALA");
    }
    EXPECT_TRUE(atrasts);
}
