// Multi-row writers keep all of their rows or none: an error half-way, or a workstation killed
// half-way, leaves the database as it was.
#include "common/data/Lietotajs.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/numbering/Apmaksa.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/SaveScope.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/Validacija.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>

namespace {

// Every row of a table, in key order, as text: what a workstation sees of it.
QStringList saglTabula(db::Connection& c, const QString& tabula) {
    db::Query q(c, QStringLiteral("SELECT * FROM %1 ORDER BY ISN").arg(tabula));
    QStringList rindas;
    for (q.open(); !q.eof(); q.next()) {
        QStringList v;
        for (int i = 0; i < q.fieldCount(); ++i)
            v << q.field(i).asString();
        rindas << v.join(QLatin1Char('|'));
    }
    return rindas;
}

// The n-th row written (inserted or updated) into the table from now on fails, or, with
// `apturet`, first spins long enough for the test to kill the process writing it. The
// generator counts outside every transaction, so another connection sees how far the writer got.
void saglKludainaRinda(db::Connection& c, const QString& tabula, int n, bool apturet = false) {
    c.executeImmediate(QStringLiteral("CREATE GENERATOR ZV_RINDAS"));
    c.executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_IEVADITA 'ievadīta kļūda'"));
    c.shared().commit();
    c.executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_KLUDA FOR %1 BEFORE INSERT OR UPDATE POSITION 32000 AS "
                       "DECLARE I INTEGER = 0; BEGIN IF (GEN_ID(ZV_RINDAS, 1) = %2) THEN BEGIN %3 "
                       "EXCEPTION ZV_IEVADITA; END END")
            .arg(tabula)
            .arg(n)
            .arg(apturet ? QStringLiteral("WHILE (I < 2000000000) DO I = I + 1;") : QString()));
    c.shared().commit();
}

int saglRindasRakstitas(db::Connection& c) {
    return db::scalar<int>(c, QStringLiteral("SELECT GEN_ID(ZV_RINDAS, 0) FROM RDB$DATABASE"));
}

} // namespace

class SaglabasanaTest : public BibliotekasVide {
protected:
    // Waybills whose header sums disagree with their lines.
    QList<int> nesaskanotas(int skaits) {
        const int p = prece(), n = nodala();
        QList<int> r;
        for (int i = 0; i < skaits; ++i)
            r << pardot(p, n, 2 + i, QDate(2024, 3, 1), "F", 10);
        izpildit(QStringLiteral("UPDATE O_PAVOUT SET BEZPVNSUMMA = 1"));
        commit();
        return r;
    }
    // What a workstation sees of the tables a writer touches.
    QList<QStringList> redz(db::Connection& cits, const QStringList& tabulas) {
        QList<QStringList> r;
        for (const QString& t : tabulas)
            r << saglTabula(cits, t);
        return r;
    }
    // Runs a writer that fails half-way: a second workstation sees the tables as before, and
    // nothing is left pending for the next save to make permanent.
    void neviensNoRakstitajiem(const QStringList& tabulas, const std::function<void()>& rakstit) {
        auto cits = tdb.connect();
        const auto pirms = redz(*cits, tabulas);
        rakstit();
        EXPECT_EQ(redz(*cits, tabulas), pirms);
        db::SaveScope nakama(c());
        izpildit(QStringLiteral("UPDATE N_ISI SET ISIORGNOS = 'cits'"));
        nakama.commit();
        EXPECT_EQ(redz(*cits, tabulas), pirms);
        EXPECT_EQ(redz(c(), tabulas), pirms);
    }
};

TEST_F(SaglabasanaTest, HeaderSumRecomputeFailingHalfWay) {
    nesaskanotas(4);
    saglKludainaRinda(c(), QStringLiteral("O_PAVOUT"), 3);
    neviensNoRakstitajiem({"O_PAVOUT"},
                          [this] { EXPECT_THROW(SaskanotPavadzimesSummas(c(), 0), db::Error); });
    // without the fault every header is mended
    c().executeImmediate(QStringLiteral("DROP TRIGGER ZV_KLUDA"));
    commit();
    SaskanotPavadzimesSummas(c(), 0);
    auto cits = tdb.connect();
    EXPECT_EQ(db::scalar<int>(*cits, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE BEZPVNSUMMA = 1")),
              0);
}

TEST_F(SaglabasanaTest, PaymentFailingAtItsLink) {
    const int pz = pardot(prece(), nodala(), 3, QDate(2024, 3, 1), "F", 10);
    commit();
    saglKludainaRinda(c(), QStringLiteral("O_APMPAV"), 1);
    neviensNoRakstitajiem({"O_APMAKS", "O_APMPAV", "O_PAVOUT"}, [&] {
        ApmaksaPavadzimi(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, pz);
        EXPECT_EQ(zinas.shown.filter(QStringLiteral("Apmaksu izdarīt neizdevās")).size(), 1);
    });
}

TEST_F(SaglabasanaTest, StockRebuildFailingHalfWay) {
    const int n = nodala();
    for (int i = 0; i < 6; ++i)
        sanemt(prece(), n, 5 + i, QDate(2024, 1, 2));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    izpildit(QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS + 1"));
    commit();
    saglKludainaRinda(c(), QStringLiteral("O_TEKATLIK"), 4);
    neviensNoRakstitajiem({"O_TEKATLIK"}, [this] {
        EXPECT_THROW(PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS()), db::Error);
    });
}

// A document saved with a number of its range: a refused line is undone alone (a savepoint)
// while the document goes on; a document refused as a whole gives its number and range back.
TEST_F(SaglabasanaTest, RefusedLineAloneAndRefusedDocumentWithItsNumber) {
    const int p = prece(), n = nodala();
    izpildit(QStringLiteral("INSERT INTO O_PAVOUT (NR_PAVADZ) VALUES ('41')"));
    commit();
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_RINDA 'rinda atteikta'"));
    commit();
    c().executeImmediate(QStringLiteral("CREATE TRIGGER ZV_RINDA FOR O_PRCOUT BEFORE INSERT AS BEGIN IF "
                                        "(NEW.DAUDZUMS < 0) THEN EXCEPTION ZV_RINDA; END"));
    commit();
    auto cits = tdb.connect();
    const auto saglabat = [&](const QList<double>& daudzumi, bool pabeigt) {
        db::SaveScope dokuments(c());
        int atbilde = 0;
        const QString nr = NakamaisPZNumurs(c(), 1, QString(), atbilde);
        const int h = ievietot(QStringLiteral("INSERT INTO O_PAVOUT (NR_PAVADZ, ISNODALA) VALUES (:N, :D)"),
                               {{"N", nr}, {"D", n}});
        int atteiktas = 0;
        for (double q : daudzumi) {
            try {
                db::SaveScope rinda(c());
                ievietot(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, "
                                        "NODOKLIS) VALUES (:H, :P, :Q, 10, 0, 21)"),
                         {{"H", h}, {"P", p}, {"Q", q}});
                rinda.commit();
            } catch (const db::Error&) {
                ++atteiktas;
            }
        }
        EXPECT_EQ(atteiktas, 1);
        if (pabeigt) dokuments.commit();
        return nr;
    };
    EXPECT_EQ(saglabat({1, -1, 2}, false), "42"); // the whole document refused
    EXPECT_EQ(db::scalar<int>(*cits, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), 1);
    {
        // the range's lock went with it: another workstation may take a number now
        db::SaveScope s(*cits);
        db::Query u(*cits, QStringLiteral("UPDATE O_PZ_NUMURI SET EDITDAT = CAST('NOW' AS TIMESTAMP) WHERE "
                                          "VEIDS = 1 AND SERIJA = ''"));
        EXPECT_NO_THROW(u.exec());
        EXPECT_EQ(u.rowsAffected(), 1);
    }
    EXPECT_EQ(saglabat({1, -1, 2}, true), "42");
    EXPECT_EQ(db::scalar<int>(*cits, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")), 2);
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(*cits, QStringLiteral("SELECT BEZPVNSUMMA FROM O_PAVOUT WHERE NR_PAVADZ = '42'")),
        30);
}

namespace {
const char* const saglBernaDb = "ZV_SAGLABA_BERNS_DB";
const char* const saglBernaDarbs = "ZV_SAGLABA_BERNS_DARBS";

// Run only in the child process of the tests below: a workstation that starts a long save.
class SaglabasanasBerns : public BernaDarbstacija {
public:
    SaglabasanasBerns() : BernaDarbstacija(saglBernaDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        if (qEnvironmentVariable(saglBernaDarbs) == QLatin1String("atlikumi"))
            PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        else
            SaskanotPavadzimesSummas(*d.ZOVADE_DB, 0);
    }
};

const bool saglBernsRegistrets =
    RegistretBernu<SaglabasanasBerns>(saglBernaDb, "SaglabasanasBerns", "Rakstit");
} // namespace

class NogalinataDarbstacija : public SaglabasanaTest {
protected:
    // A child process runs the writer until it reaches the n-th row of the table, and is killed
    // there. Nothing of its save remains, and the file passes the engine's full validation.
    void nogalinatPuscela(const char* darbs, const QString& tabula, int rinda, const QStringList& tabulas) {
        saglKludainaRinda(c(), tabula, rinda, true);
        auto cits = tdb.connect();
        const auto pirms = redz(*cits, tabulas);
        testlib::NogalinamsBerns berns(QStringLiteral("SaglabasanasBerns.*"),
                                       {{QString::fromLatin1(saglBernaDb), tdb.path()},
                                        {QString::fromLatin1(saglBernaDarbs), QString::fromLatin1(darbs)}});
        ASSERT_TRUE(berns.nogalinatKad([&] { return saglRindasRakstitas(*cits) >= rinda; }))
            << berns.izvade();

        auto jauns = tdb.connect();
        EXPECT_EQ(redz(*jauns, tabulas), pirms);
        jauns.reset();
        cits.reset();
        d.Atvienot();
        // the rebuild writes many pages: a kill inside it leaves only what the engine's page order allows
        EXPECT_EQ(testlib::PecNogalinasanasTikaiAtlautais(tdb.path()), "");
    }
};

TEST_F(NogalinataDarbstacija, DuringAStockRebuild) {
    const int n = nodala();
    for (int i = 0; i < 300; ++i)
        sanemt(prece(), n, 1 + i % 7, QDate(2024, 1, 2));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    izpildit(QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS + 1"));
    commit();
    nogalinatPuscela("atlikumi", QStringLiteral("O_TEKATLIK"), 200, {"O_TEKATLIK"});
}

TEST_F(NogalinataDarbstacija, DuringAHeaderSumRecompute) {
    nesaskanotas(60);
    nogalinatPuscela("summas", QStringLiteral("O_PAVOUT"), 40, {"O_PAVOUT"});
}
