#include "common/numbering/PavadzimjuNumuri.h"
#include "common/data/Klasifikatori.h"
#include "common/data/Lietotajs.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Modal.h"
#include "sesija/Operacijas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <optional>

class PZNumuriTest : public BibliotekasVide {
protected:
    // The question about a duplicate number, scripted: answered with `atbilde`.
    PZNumuraJautajums jautat() {
        return [this] {
            ++jautats;
            return atbilde;
        };
    }
    int izr(const QString& nr, const QString& serija = {}) {
        return ievietot(QStringLiteral("INSERT INTO O_PAVOUT (NR_PAVADZ, PZ_SERIJA) VALUES (:N, :S)"),
                        {{"N", nr}, {"S", serija}});
    }
    int atg(const QString& nr, int noKa, const QString& serija = {}) {
        return ievietot(
            QStringLiteral("INSERT INTO O_ATGPAV (NR_PAVADZ, FROM_WHAT, PZ_SERIJA) VALUES (:N, :W, :S)"),
            {{"N", nr}, {"W", noKa}, {"S", serija}});
    }
    // Logs in as a user exempt from the lock after printing.
    void brivaisLietotajs() {
        testlib::lietotajaRinda(c(), QStringLiteral("BRĪVAIS"), {{"NEBLOKPECIZDR", "T"}});
        commit();
        d.LietotajaVards = QStringLiteral("BRĪVAIS");
        d.LietotajaTiesibas = QStringLiteral("18_TTTT");
    }
    int jautats = 0;
    PZNumuraIzvele atbilde = PZNumuraIzvele::NeSaglabat;
};

TEST_F(PZNumuriTest, ClashesBySeriesKindAndOwnKey) {
    const int pz = izr("125", "X");
    atg("126", 1);
    atg("127", 2);
    atg("128", 2, "S");
    struct {
        const char* nr;
        const char* serija;
        int sava, veids;
        bool sadursme;
    } gadijumi[] = {
        {"125", "", 0, 1, true},    // sales of any series
        {"125", "X", pz, 1, false}, // itself
        {"125", "X", pz, 2, true},  // a return's own key does not leave out the sales waybill
        {"126", "", 0, 1, true},    // return to the supplier
        {"127", "", 0, 1, false},   // a buyer's return without series
        {"128", "S", 0, 1, true},   // any return of the series
        {"125", "S", 0, 1, false},  {"999", "", 0, 2, false},
    };
    for (const auto& g : gadijumi) {
        jautats = 0;
        QString nr = QString::fromLatin1(g.nr);
        const int r = PZNumursUnikals(c(), nr, QString::fromLatin1(g.serija), g.sava, g.veids, jautat());
        EXPECT_EQ(jautats, g.sadursme ? 1 : 0) << g.nr << " " << g.serija;
        EXPECT_EQ(r, g.sadursme ? -10 : 0) << g.nr;
        EXPECT_EQ(nr, QString::fromLatin1(g.nr));
    }
    atbilde = PZNumuraIzvele::Paturet; // keep the duplicate
    QString nr = QStringLiteral("125");
    EXPECT_EQ(PZNumursUnikals(c(), nr, QString(), 0, 1, jautat()), 0);
    EXPECT_EQ(nr, QStringLiteral("125"));
    // no one to ask: the duplicate is refused
    EXPECT_EQ(PZNumursUnikals(c(), nr, QString(), 0, 1, {}), -10);
}

TEST_F(PZNumuriTest, NextNumberOverSalesAndReturns) {
    atbilde = PZNumuraIzvele::Nakamais;
    struct {
        QStringList izr, atg;
        QString numurs;
        int rez;
    } gadijumi[] = {
        {{"129", "130"}, {"140", "2"}, "141", 0}, {{"130"}, {"90"}, "131", 0}, {{"99", "100"}, {}, "101", 0},
        {{"A77", "5"}, {"57"}, "58", 0},          {{"A77"}, {"B1"}, "0", -10},
    };
    for (const auto& g : gadijumi) {
        izpildit(QStringLiteral("DELETE FROM O_PAVOUT"));
        izpildit(QStringLiteral("DELETE FROM O_ATGPAV"));
        for (const QString& n : g.izr)
            izr(n);
        for (const QString& n : g.atg)
            atg(n, 1);
        atg("5000", 2); // a buyer's return is outside the range
        QString nr = g.izr.first();
        EXPECT_EQ(PZNumursUnikals(c(), nr, QString(), 0, 1, jautat()), g.rez) << g.numurs.toStdString();
        EXPECT_EQ(nr, g.numurs);
    }
    // with a series only that series counts
    izpildit(QStringLiteral("DELETE FROM O_PAVOUT"));
    izr("7", "S");
    izr("900");
    QString nr = QStringLiteral("7");
    EXPECT_EQ(PZNumursUnikals(c(), nr, QStringLiteral("S"), 0, 1, jautat()), 0);
    EXPECT_EQ(nr, QStringLiteral("8"));
}

TEST_F(PZNumuriTest, AFailingRangeRowIsItsOwnErrorNotABusyRange) {
    izpildit(QStringLiteral("DELETE FROM O_PZ_NUMURI"));
    izpildit(QStringLiteral("CREATE EXCEPTION PZ_TESTS 'diapazona rinda atteikta'"));
    izpildit(QStringLiteral("CREATE TRIGGER PZ_TESTS_BI FOR O_PZ_NUMURI BEFORE INSERT AS BEGIN "
                            "EXCEPTION PZ_TESTS; END"));
    commit();
    QElapsedTimer t;
    t.start();
    int atb = 0;
    try {
        NakamaisPZNumurs(c(), 1, QStringLiteral("X"), atb);
        ADD_FAILURE() << "the refused range row was not reported";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("diapazona rinda atteikta")))
            << e.message().toStdString();
    }
    EXPECT_LT(t.elapsed(), 5000); // not the 20 s wait for another workstation
}

// A range another workstation holds is never waited for inside the caller's save, which holds what it
// wrote: inside a retry of the whole unit the lock conflict goes up to that retry, in another save the
// clerk hears at once; outside a save it is asked for again until the holder commits.
TEST_F(PZNumuriTest, AHeldRangeIsNeverWaitedForInsideTheSave) {
    izr("41");
    izpildit(QStringLiteral("INSERT INTO O_PZ_NUMURI (ISN, VEIDS, SERIJA) VALUES (1, 1, '')"));
    commit();
    auto cits = tdb.connect();
    db::Query l(*cits, QStringLiteral("UPDATE O_PZ_NUMURI SET EDITDAT = CAST('NOW' AS TIMESTAMP) WHERE "
                                      "VEIDS = 1 AND SERIJA = ''"));
    l.exec();
    int atbilde = 0;
    for (const bool atkartojama : {true, false}) {
        SCOPED_TRACE(atkartojama ? "inside a retry" : "with no retry around it");
        QElapsedTimer t;
        t.start();
        db::SaveScope save(c());
        izr("50");
        try {
            std::optional<db::RetryScope> r;
            if (atkartojama) r.emplace();
            NakamaisPZNumurs(c(), 1, QString(), atbilde);
            ADD_FAILURE() << "the held range gave a number";
        } catch (const NumuruDiapazonsAiznemts& e) {
            EXPECT_FALSE(atkartojama);
            EXPECT_EQ(e.message(), QStringLiteral("Pavadzīmes numuru šobrīd piešķir cita darba vieta, "
                                                  "mēģiniet saglabāt vēlreiz !!!"));
        } catch (const db::Error& e) {
            EXPECT_TRUE(atkartojama);
            EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
        }
        EXPECT_LT(t.elapsed(), 2000); // not a wait with the save's rows held
    }
    // outside any save nothing is held: the range is asked for again after a pause
    int pauzes = 0;
    const auto bija = db::pause();
    db::pause() = [&](int) {
        if (++pauzes == 2) cits->shared().commitRetaining();
    };
    EXPECT_EQ(NakamaisPZNumurs(c(), 1, QString(), atbilde), QStringLiteral("42"));
    db::pause() = bija;
    EXPECT_EQ(pauzes, 2);
    EXPECT_EQ(atbilde, 0);
}

TEST_F(PZNumuriTest, TransferNumbers) {
    const int t = ievietot(QStringLiteral("INSERT INTO O_PARPAV (NR_PAVADZ, PZ_SERIJA) VALUES ('99', 'P')"));
    ievietot(QStringLiteral("INSERT INTO O_PARPAV (NR_PAVADZ, PZ_SERIJA) VALUES ('100', 'P')"));
    ievietot(QStringLiteral("INSERT INTO O_PARPAV (NR_PAVADZ, PZ_SERIJA) VALUES ('500', 'Q')"));
    QString nr = QStringLiteral("99");
    EXPECT_EQ(ParvPZNumursParbaudit(c(), nr, QStringLiteral("P"), t, jautat()), 0);
    EXPECT_EQ(jautats, 0);
    atbilde = PZNumuraIzvele::Nakamais;
    EXPECT_EQ(ParvPZNumursParbaudit(c(), nr, QStringLiteral("P"), 0, jautat()), 0);
    EXPECT_EQ(nr, QStringLiteral("101"));
}

TEST_F(PZNumuriTest, SumCheckAndRepair) {
    const int n = nodala();
    const int pz = pardot(prece(), n, 10, QDate(2024, 1, 1), "F", 10); // 100.00 without VAT
    EXPECT_DOUBLE_EQ(skaitlis(QStringLiteral("SELECT BEZPVNSUMMA FROM O_PAVOUT WHERE ISN = :I"), {{"I", pz}}),
                     100);
    const auto bez = [&](double v) {
        izpildit(QStringLiteral("UPDATE O_PAVOUT SET BEZPVNSUMMA = :V WHERE ISN = :I"),
                 {{"V", v}, {"I", pz}});
    };
    bez(100.04);
    EXPECT_NO_THROW(CheckIzrUDF(c(), pz));
    bez(99.95);
    EXPECT_NO_THROW(CheckIzrUDF(c(), pz));
    bez(100.06);
    try {
        CheckIzrUDF(c(), pz);
        ADD_FAILURE() << "a mismatch must be refused";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Pavadzīmes summas neatbilstība !!!\n Lūdzu pārstartēt serveri "
                                              "un veikt korekciju šajā pavadzīmē"));
    }
    EXPECT_TRUE(zinas.shown.isEmpty());          // data code shows nothing itself
    EXPECT_NO_THROW(CheckIzrUDF(c(), izr("1"))); // no lines

    SaskanotPavadzimesSummas(c(), 0);
    EXPECT_DOUBLE_EQ(skaitlis(QStringLiteral("SELECT BEZPVNSUMMA FROM O_PAVOUT WHERE ISN = :I"), {{"I", pz}}),
                     100);

    // the repair compares whole cents: 1.02 against 1.00 (binary 0.0200000000000000178) is no mismatch
    const int maza = pardot(prece(), n, 1, QDate(2024, 1, 1), "F", 1);
    const auto bezMaza = [&](double v) {
        izpildit(QStringLiteral("UPDATE O_PAVOUT SET BEZPVNSUMMA = :V WHERE ISN = :I"),
                 {{"V", v}, {"I", maza}});
        SaskanotPavadzimesSummas(c(), maza);
        return skaitlis(QStringLiteral("SELECT BEZPVNSUMMA FROM O_PAVOUT WHERE ISN = :I"), {{"I", maza}});
    };
    EXPECT_EQ(bezMaza(1.02), 1.02);
    EXPECT_EQ(bezMaza(1.03), 1.00);

    ievietot(QStringLiteral("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.12.2023', 2)"));
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET PAVADZ_VAL = 'USD' WHERE ISN = :I"), {{"I", pz}});
    EXPECT_DOUBLE_EQ(PavadzimesSummaValuta(c(), pz), 60.5);
}

TEST_F(PZNumuriTest, PostingAccountsFromTheDepartmentMap) {
    const int n = nodala();
    ievietot(QStringLiteral(
                 "INSERT INTO O_IZRKONTI (ISNODALA, PARD_18_D, PARD_18_K, PARD_18_PVN, PARD_12_D, "
                 "PARD_12_K, PARD_12_PVN, PARD_5_D, PARD_5_K, PARD_5_PVN, PARD_0_D, PARD_0_K) VALUES (:N, "
                 "'231', '611', '5721', '2312', '6112', '57212', '2315', '6115', '57215', '2310', '6110')"),
             {{"N", n}});
    const auto konti = [&](int pz) {
        db::Query q(
            c(),
            QStringLiteral("SELECT PREC_DEB, PREC_KRED, PRPVN_DEB, PRPVN_KRED FROM O_PAVOUT WHERE ISN = :I"));
        q.setParam(u"I", pz);
        q.open();
        return QStringList{q.field(0).asString(), q.field(1).asString(), q.field(2).asString(),
                           q.field(3).asString()};
    };
    const int p = prece();
    const int a = pardot(p, n, 1, QDate(2024, 1, 1));
    izpildit(QStringLiteral("UPDATE O_PRCOUT SET NODOKLIS = 22 WHERE ISPAVOUT = :I"), {{"I", a}});
    IeliekNodalasKontejumus(c(), a);
    EXPECT_EQ(konti(a), QStringList({"231", "611", "231", "5721"}));

    const int b = pardot(p, n, 1, QDate(2024, 1, 1));
    ievietot(QStringLiteral(
                 "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:H, :P, 1, 1, "
                 "12)"),
             {{"H", b}, {"P", p}});
    IeliekNodalasKontejumus(c(), b);
    EXPECT_EQ(konti(b), QStringList({"", "", "", ""}));

    const int k = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, NAVAPGRNOD2) VALUES ('K', 'T')"));
    const int e = pardot(p, n, 1, QDate(2024, 1, 1));
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET ISKLIENT = :K WHERE ISN = :I"), {{"K", k}, {"I", e}});
    IeliekNodalasKontejumus(c(), e);
    EXPECT_EQ(konti(e), QStringList({"2310", "6110", "", ""}));
    // filled accounts are left alone
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET PREC_DEB = 'X', PREC_KRED = 'Y' WHERE ISN = :I"),
             {{"I", a}});
    izpildit(QStringLiteral("UPDATE O_PRCOUT SET NODOKLIS = 5 WHERE ISPAVOUT = :I"), {{"I", a}});
    IeliekNodalasKontejumus(c(), a);
    EXPECT_EQ(konti(a)[0], QStringLiteral("X"));
}

TEST_F(PZNumuriTest, LockUnbookedLineAndOrderDate) {
    const int pz = izr("5");
    brivaisLietotajs();
    BloketPavadzimi(c(), d.LietotajaDati(), pz);
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN = :I"), {{"I", pz}}),
        QString());
    d.LietotajaVards = QStringLiteral("ADMIN");
    BloketPavadzimi(c(), d.LietotajaDati(), pz);
    auto cits = tdb.connect();
    EXPECT_EQ(db::scalar<QString>(*cits, QStringLiteral("SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN = :I"),
                                  {{"I", pz}}),
              QStringLiteral("T"));

    d.LietotajaVards = QStringLiteral("LIETOTAJS_AR_DIVDESMIT5");
    IerakstitNeiegajusoRindu(c(), d.LietotajaVards, pz, QStringLiteral("K1"), QStringLiteral("4750"), 2, 1.5,
                             QStringLiteral("OPTIMA"));
    EXPECT_EQ(db::scalar<QString>(*cits, QStringLiteral("SELECT IEVKODS FROM O_NEIEGAJA WHERE ISPAVOUT = :I"),
                                  {{"I", pz}}),
              QStringLiteral("LIETOTAJS_AR_DIVDESM"));

    ievietot(
        QStringLiteral("INSERT INTO O_PASPAV (ISKLIENT, NR_PAVADZ, DATUMS) VALUES (3, 'P-1', '05.05.2024')"));
    EXPECT_EQ(PasutijumaDatums(c(), QStringLiteral("P-1"), 3).date(), QDate(2024, 5, 5));
    EXPECT_EQ(PasutijumaDatums(c(), QStringLiteral("P-1"), 4), db::zeroDateTime());
}

// After printing: a form that locks always locks an exempt user too (but never one who may only look),
// and in a transaction of its own
// it commits nothing pending in the shared one.
TEST_F(PZNumuriTest, PrintLockInOwnTransaction) {
    const int pz = izr("6");
    // a user who may only look at the sales waybills locks none, not even with a form that always locks
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("18_TFFF");
    BloketPavadzimi(c(), d.LietotajaDati(), pz, false, true);
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN = :I"), {{"I", pz}}),
        QString());
    brivaisLietotajs();
    izpildit(QStringLiteral("INSERT INTO N_KLGRUP (GNOS) VALUES ('Nepabeigta')"));
    BloketPavadzimi(c(), d.LietotajaDati(), pz, false, true);
    auto cits = tdb.connect();
    EXPECT_EQ(db::scalar<QString>(*cits, QStringLiteral("SELECT PZ_BLOK FROM O_PAVOUT WHERE ISN = :I"),
                                  {{"I", pz}}),
              QStringLiteral("T"));
    EXPECT_EQ(
        db::scalar<int>(*cits, QStringLiteral("SELECT COUNT(*) FROM N_KLGRUP WHERE GNOS = 'Nepabeigta'")), 0);
}

// With no data module at all, another workstation's connection numbers, logs, locks and keeps an
// unbooked line on its own connection in the name of the user it hands in. The numbering row and the
// log row are committed at once, beside its unfinished work; the rest once it commits.
TEST_F(PZNumuriTest, ASecondConnectionWorksWithoutTheDataModule) {
    const int pz = izr("41", QStringLiteral("OTRA"));
    commit();
    auto cits = tdb.connect();
    Lietotajs otra;
    otra.LietotajaVards = QStringLiteral("OTRA");
    otra.LietotajaTiesibas = QStringLiteral("18_TTTT");
    const auto redz = [this](const QString& sql) { return db::scalar<QString>(c(), sql); };

    int atbilde = -1;
    EXPECT_EQ(NakamaisPZNumurs(*cits, 1, QStringLiteral("OTRA"), atbilde), QStringLiteral("42"));
    EXPECT_EQ(atbilde, 0);
    EXPECT_EQ(redz("SELECT COUNT(*) FROM O_PZ_NUMURI WHERE VEIDS = 1 AND SERIJA = 'OTRA'"), "1");
    InsertOperacija(*cits, otra.LietotajaVards, QStringLiteral("J"), QStringLiteral("42"),
                    QStringLiteral("O_PAVOUT"), QDate(2024, 5, 6), pz, {});
    EXPECT_EQ(redz("SELECT COUNT(*) FROM O_OPERACIJAS WHERE IEVKODS = 'OTRA' AND NUMURS = '42'"), "1");
    db::Query nr(*cits, QStringLiteral("UPDATE O_PAVOUT SET NR_PAVADZ = '42' WHERE ISN = :I"));
    nr.setParam(u"I", pz);
    nr.exec();
    EXPECT_EQ(redz(QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = %1").arg(pz)), "41");

    BloketPavadzimi(*cits, otra, pz, false);
    IerakstitNeiegajusoRindu(*cits, otra.LietotajaVards, pz, QStringLiteral("K1"), QStringLiteral("4750"), 1,
                             2, QStringLiteral("OPTIMA"));
    EXPECT_EQ(redz(QStringLiteral("SELECT NR_PAVADZ || PZ_BLOK FROM O_PAVOUT WHERE ISN = %1").arg(pz)),
              "42T");
    EXPECT_EQ(redz(QStringLiteral("SELECT IEVKODS FROM O_NEIEGAJA WHERE ISPAVOUT = %1").arg(pz)), "OTRA");
}

// The number taken as the last step of a save: while the waybill's lines are written the range is
// free, so another workstation numbers its waybill meanwhile; the last step takes the number after
// it, writes it to the header and to the log rows written before it was known, and keeps the range
// locked until the save commits.
TEST_F(PZNumuriTest, ANumberTakenLastLocksTheRangeOnlyUntilTheCommit) {
    izr("41");
    izpildit(QStringLiteral("INSERT INTO O_PZ_NUMURI (ISN, VEIDS, SERIJA) VALUES (1, 1, '')"));
    commit();
    auto cits = tdb.connect();
    auto citsNumure = [&](const char* nr) {
        db::Query l(*cits, QStringLiteral("UPDATE O_PZ_NUMURI SET EDITDAT = CAST('NOW' AS TIMESTAMP) WHERE "
                                          "VEIDS = 1 AND SERIJA = ''"));
        l.exec();
        db::Query q(*cits, QStringLiteral("INSERT INTO O_PAVOUT (NR_PAVADZ) VALUES (:N)"));
        q.setParam(u"N", QString::fromLatin1(nr));
        q.exec();
        cits->shared().commitRetaining();
    };
    const QDate diena(2024, 3, 10);
    db::SaveScope save(c());
    const int h = izr(QString());
    const int l = ievietot(
        QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS) VALUES (:H, 1, 1)"), {{"H", h}});
    InsertOperacijaIB(d, QStringLiteral("J"), QString(), QStringLiteral("O_PAVOUT"), diena, h, QString());
    InsertOperacijaIB(d, QStringLiteral("J"), QString(), QStringLiteral("O_PRCOUT"), diena, l, QString());
    citsNumure("42");
    int atbilde = -1;
    EXPECT_EQ(PieskirtPZNumuruPedejo(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, h, QString(),
                                     atbilde),
              QStringLiteral("43"));
    EXPECT_EQ(atbilde, 0);
    try {
        citsNumure("44");
        ADD_FAILURE() << "the range was free before the save committed";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.isLockConflict());
        cits->shared().rollbackRetaining();
    }
    save.commit();
    citsNumure("44");
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :H"), {{"H", h}}),
        QStringLiteral("43"));
    EXPECT_EQ(
        skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE NUMURS = '43' AND ((BAZE = "
                                "'O_PAVOUT' AND ISN_BAZE = :H) OR (BAZE = 'O_PRCOUT' AND ISN_BAZE = :L))"),
                 {{"H", h}, {"L", l}}),
        2);
}

namespace {
const char* const bernaDb = "ZV_NUMURU_BERNS_DB";
const char* const bernaParole = "ZV_NUMURU_BERNS_PAROLE";

// Run only in the two child processes of the test below: takes numbers and saves waybills.
class PZNumuruBerns : public BernaDarbstacija {
public:
    PZNumuruBerns() : BernaDarbstacija(bernaDb, bernaParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        for (int i = 0; i < 200;) {
            // as a saver's retry does: the range held by the other is the whole unit undone and
            // written again after a pause that holds nothing
            try {
                const db::RetryScope atkartojama;
                db::SaveScope save(*d.ZOVADE_DB);
                int atbilde = 0;
                const QString nr = NakamaisPZNumurs(*d.ZOVADE_DB, 1, QStringLiteral("S"), atbilde);
                ASSERT_EQ(atbilde, 0);
                db::Query q(*d.ZOVADE_DB,
                            QStringLiteral("INSERT INTO O_PAVOUT (NR_PAVADZ, PZ_SERIJA) VALUES (:N, 'S')"));
                q.setParam(u"N", nr);
                q.exec();
                save.commit();
                ++i;
            } catch (const db::Error& e) {
                if (!e.isLockConflict()) throw;
                QThread::msleep(1 + QRandomGenerator::global()->bounded(20));
            }
        }
    }
};

const bool pzBernsRegistrets = RegistretBernu<PZNumuruBerns>(bernaDb, "PZNumuriBerns", "TakeNumbers");
} // namespace

namespace {
// Two child processes take 200 numbers each of series "S" on the database at `cels`;
// afterwards the series holds 1001..1400 once each.
void divasDarbstacijas(db::Connection& c, const QString& cels, const QString& parole) {
    QProcess a, b;
    for (QProcess* p : {&a, &b}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(bernaDb), cels);
        env.insert(QString::fromLatin1(bernaParole), parole);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=PZNumuriBerns.*")});
    }
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    db::Query q(
        c, QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE PZ_SERIJA = 'S' AND NR_PAVADZ <> '1000'"));
    QSet<int> numuri;
    int skaits = 0;
    for (q.open(); !q.eof(); q.next(), ++skaits)
        numuri.insert(q.field(0).asInt());
    EXPECT_EQ(skaits, 400);
    ASSERT_EQ(numuri.size(), 400);
    for (int i = 1001; i <= 1400; ++i)
        EXPECT_TRUE(numuri.contains(i)) << i;
}
} // namespace

// Two workstations taking numbers of one series at the same time get distinct, gapless numbers.
TEST_F(PZNumuriTest, TwoProcessesTakeDistinctGaplessNumbers) {
    izr("1000", "S");
    izr("5000", "T");
    commit();
    divasDarbstacijas(c(), tdb.path(), {});
}

// The same through the database server, as workstations of a firm work.
TEST(PZNumuriServeris, TwoWorkstationsTakeDistinctGaplessNumbers) {
    testlib::ServerDatabase serveris(QStringLiteral("numuri"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    {
        auto c = db::Connection::attach(p);
        db::Query q(*c, QStringLiteral("INSERT INTO O_PAVOUT (NR_PAVADZ, PZ_SERIJA) VALUES ('1000', 'S')"));
        q.exec();
        c->shared().commit();
        divasDarbstacijas(*c, p.database, p.password);
        c->shared().commit();
        // both started on a database without settings at the same moment: one settings row each
        EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM N_ISI")), 1);
        EXPECT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM N_ISI2")), 1);
        EXPECT_EQ(db::scalar<QString>(*c, QStringLiteral("SELECT ISICENA16NOS FROM N_ISI")), "16. cena");
    }
}
