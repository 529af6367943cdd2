#include "common/data/Lietotajs.h"
#include "common/data/MainFormDati.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/SummasVelak.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "tests/common/rakstitaji/RakstitajuVide.h"
#include <algorithm>

class DokumentuSaglabasana : public RakstitajuVide {
protected:
    void SetUp() override {
        RakstitajuVide::SetUp();
        n = nodala();
        k = klients(QStringLiteral("K-1"));
        trisPreces();
        // every goods has a stock row, so a row another workstation holds is a real lock
        for (int p : {p1, p2, p3})
            sanemt(p, n, 10, QDate(2024, 3, 1));
        sakumaStavoklis(0);
        tresais = tdb.connect();
    }
    void TearDown() override {
        tresais.reset();
        RakstitajuVide::TearDown();
    }

    struct Rinda {
        int prece;
        double cena, daudzums, atlaide;
    };
    // Prices whose cents tie or carry, so that summing once and summing per line must agree exactly.
    std::vector<Rinda> paraugs() const {
        return {{p1, 2.675, 3, -10}, {p2, 0.125, 7, 0}, {p3, 1.005, 13, 5}, {p1, 4.99, 1, 0}};
    }
    // The header of a sales waybill moving stock.
    void galva(TO_prcoutTable& w, const QString& numurs) {
        w.ISKLIENT = k;
        w.ISNODALA = n;
        w.DATUMS = QDate(2024, 3, 10);
        w.NR_PAVADZ = numurs;
        w.KustetAtlikumu = true;
        w.O_PAVOUTInsert();
    }
    int pardot(const std::vector<Rinda>& r) {
        TO_prcoutTable w(c(), d.LietotajaDati());
        galva(w, QStringLiteral("R-1"));
        for (const Rinda& x : r) {
            w.ISPRECE = x.prece;
            w.CENA = x.cena;
            w.DAUDZUMS = x.daudzums;
            w.ATLAIDE = x.atlaide;
            w.O_PRCOUTInsert();
        }
        w.Saglabat();
        return w.ISPAVOUT;
    }
    // The stock row of the goods, held by `kas` until it commits.
    void aiznemt(db::Connection& kas, int prece) {
        db::Query q(kas, QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = :P"));
        q.setParam(u"P", prece);
        q.exec();
    }
    // Whether a workstation could change the goods' stock row now (nothing else holds it).
    bool brivs(int prece) {
        try {
            aiznemt(*tresais, prece);
            tresais->shared().rollbackRetaining();
            return true;
        } catch (const db::Error& e) {
            tresais->shared().rollbackRetaining();
            if (!e.isLockConflict()) throw;
            return false;
        }
    }
    int n = 0, k = 0;
    std::unique_ptr<db::Connection> tresais;
};

// The writers leave the header totals exactly as the line triggers would have, for sales and
// receiving waybills; after the save, and after a writer dropped unsaved, the triggers sum again.
TEST_F(DokumentuSaglabasana, TotalsOnceEqualTheTriggersTotals) {
    const int izr = pardot(paraugs());
    const int izrTiesi =
        ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, "
                                "CITAS_IZM, CITAS2_IZM, CITAS_18, CITAS2_18) VALUES (:K, :N, "
                                "'10.03.2024', 'R-1', 0, 0, 0, 0)"),
                 {{"K", k}, {"N", n}});
    int san = 0;
    {
        TO_preceTable w(c(), d.LietotajaDati(), d.FirmasDati());
        w.ISKLIENT = k;
        w.ISNODALA = n;
        w.DAT_SANEM = QDate(2024, 3, 10);
        w.O_PAVADZInsert();
        for (const Rinda& x : paraugs()) {
            w.ISPRECE = x.prece;
            w.CENA = x.cena;
            w.DAUDZUMS = x.daudzums;
            w.ATLAIDE = x.atlaide;
            w.O_PRECEInsert();
        }
        w.Saglabat();
        san = w.ISPAVADZ;
    }
    const int sanTiesi =
        ievietot(QStringLiteral("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM) VALUES "
                                "(:K, :N, '10.03.2024')"),
                 {{"K", k}, {"N", n}});
    // the same lines through the triggers, one recompute per line
    db::Query l(*cits,
                QStringLiteral("SELECT ISPRECE, CENA, DAUDZUMS, PIECENOJ, NODOKLIS, IEP_CENA, ISSERTIF "
                               "FROM O_PRCOUT WHERE ISPAVOUT = :H ORDER BY ISN"));
    commit();
    l.setParam(u"H", izr);
    for (l.open(); !l.eof(); l.next())
        izpildit(
            QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, PIECENOJ, NODOKLIS, "
                           "IEP_CENA, ISSERTIF) VALUES (:H, :P, :C, :D, :A, :N, :I, :S)"),
            {{"H", izrTiesi},
             {"P", l.field(0).value()},
             {"C", l.field(1).value()},
             {"D", l.field(2).value()},
             {"A", l.field(3).value()},
             {"N", l.field(4).value()},
             {"I", l.field(5).value()},
             {"S", l.field(6).value()}});
    db::Query s(*cits,
                QStringLiteral("SELECT ISPRECE, CENA, DAUDZUMS, ATLAIDE, NODOKLIS, PARD_CENA, VAL_KURSS "
                               "FROM O_PRECE WHERE ISPAVADZ = :H ORDER BY ISN"));
    s.setParam(u"H", san);
    for (s.open(); !s.eof(); s.next())
        izpildit(QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, DAUDZUMS, ATLAIDE, NODOKLIS, "
                                "PARD_CENA, VAL_KURSS) VALUES (:H, :P, :C, :D, :A, :N, :R, :V)"),
                 {{"H", sanTiesi},
                  {"P", s.field(0).value()},
                  {"C", s.field(1).value()},
                  {"D", s.field(2).value()},
                  {"A", s.field(3).value()},
                  {"N", s.field(4).value()},
                  {"R", s.field(5).value()},
                  {"V", s.field(6).value()}});
    const QString izrKol =
        QStringLiteral("SKONTO_SUM, BEZPVNSUMMA, PVNSUMMA, KOPSUMMA, IEPBEZPVNSUMMA, IEPPVNSUMMA");
    const QString sanKol = QStringLiteral("BEZPVNSUMMA, PVNSUMMA, KOPSUMMA, PARDKOPSUMMA, PARDPVNSUMMA, "
                                          "PARDBEZPVNSUMMA, VALUTBEZPVNSUM, VALUTARPVNSUM");
    auto kop = [&](const QString& kol, const QString& t, int isn) {
        return rindas(c(), QStringLiteral("SELECT %1 FROM %2 WHERE ISN = %3").arg(kol, t).arg(isn));
    };
    EXPECT_NE(kop(izrKol, "O_PAVOUT", izr).value(0).section(u'|', 3, 3), QStringLiteral("0"));
    EXPECT_EQ(kop(izrKol, "O_PAVOUT", izr), kop(izrKol, "O_PAVOUT", izrTiesi));
    EXPECT_EQ(kop(sanKol, "O_PAVADZ", san), kop(sanKol, "O_PAVADZ", sanTiesi));

    // a writer inside a caller's own deferral leaves it on; a writer dropped unsaved leaves it off
    auto velak = [&] {
        return db::scalarValue(c(), QStringLiteral("SELECT RDB$GET_CONTEXT('USER_TRANSACTION', "
                                                   "'ZOVADE_SUMMAS_VELAK') FROM RDB$DATABASE"))
            .isNull();
    };
    {
        rakstitaji::SummasVelak arejais(c());
        TO_prcoutTable w(c(), d.LietotajaDati());
        w.ISKLIENT = k;
        w.O_PAVOUTInsert();
        w.Saglabat();
        EXPECT_FALSE(velak());
    }
    EXPECT_TRUE(velak());
    {
        TO_prcoutTable w(c(), d.LietotajaDati());
        w.ISKLIENT = k;
        w.O_PAVOUTInsert();
        EXPECT_FALSE(velak());
    }
    EXPECT_TRUE(velak());
    auto kopsumma = [&](int isn) {
        return skaitlis(QStringLiteral("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN = :H"), {{"H", isn}});
    };
    izpildit(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS) VALUES (:H, :P, 1, 1)"),
             {{"H", izr}, {"P", p2}});
    EXPECT_DOUBLE_EQ(kopsumma(izr), kopsumma(izrTiesi) + 1);
    izpildit(QStringLiteral("DELETE FROM O_PRCOUT WHERE ISPAVOUT = :H AND CENA = 1"), {{"H", izr}});
    EXPECT_EQ(kop(izrKol, "O_PAVOUT", izr), kop(izrKol, "O_PAVOUT", izrTiesi));
}

// Another workstation holds a stock row the waybill needs: the whole waybill is undone before each
// pause, so it holds none of its rows while waiting, and is written again whole once the row is free.
TEST_F(DokumentuSaglabasana, AConflictWritesTheWholeDocumentAgainWithNothingHeld) {
    aiznemt(*cits, p1);
    pauzes.clear();
    rakstitaji::Pauze() = [&](int ms) {
        pauzes << ms;
        EXPECT_TRUE(brivs(p2)) << "a row of the undone attempt is still held";
        if (pauzes.size() == 2) cits->shared().commitRetaining();
    };
    int meginajumi = 0, isn = 0;
    rakstitaji::SaglabatAtkartojot(c(), [&] {
        ++meginajumi;
        isn = pardot({{p2, 1, 1, 0}, {p1, 1, 2, 0}, {p3, 1, 3, 0}});
    });
    EXPECT_EQ(meginajumi, 3);
    ASSERT_EQ(pauzes.size(), 2);
    for (int ms : pauzes)
        EXPECT_LT(ms, 500);
    EXPECT_EQ(skaits(*cits, "O_PRCOUT", QStringLiteral("ISPAVOUT = %1").arg(isn)), 3);
    EXPECT_EQ(skaits(*cits, "O_OPERACIJAS", QStringLiteral("TAUSTINS = 'E'")), 0);
    EXPECT_EQ(skaits(*cits, "O_OPERACIJAS", QStringLiteral("TAUSTINS = 'J' AND NUMURS = 'R-1'")), 4);
    atlikumiSaskan();
}

// Another workstation holds the sales numbering range when the waybill takes its number as its save's
// last step: the range is not waited for with the waybill's rows held; the whole unit is undone before
// each pause and written again once the range is free, through either retry.
TEST_F(DokumentuSaglabasana, AHeldNumberRangeWritesTheWholeDocumentAgainWithNothingHeld) {
    izpildit(QStringLiteral("INSERT INTO O_PZ_NUMURI (VEIDS, SERIJA) VALUES (1, '')"));
    commit();
    for (const bool dokuments : {true, false}) {
        SCOPED_TRACE(dokuments ? "the whole-document retry" : "a unit's retry");
        db::Query l(*cits, QStringLiteral("UPDATE O_PZ_NUMURI SET EDITDAT = CAST('NOW' AS TIMESTAMP) WHERE "
                                          "VEIDS = 1 AND SERIJA = ''"));
        l.exec();
        pauzes.clear();
        rakstitaji::Pauze() = [&](int ms) {
            pauzes << ms;
            EXPECT_TRUE(brivs(p1)) << "a stock row of the undone attempt is still held";
            if (pauzes.size() == 2) cits->shared().commitRetaining();
        };
        int meginajumi = 0, isn = 0;
        QString numurs;
        const auto rakstit = [&] {
            ++meginajumi;
            isn = pardot({{p1, 1, 1, 0}});
            int atbilde = 0;
            numurs = PieskirtPZNumuruPedejo(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, isn,
                                            QString(), atbilde);
        };
        if (dokuments)
            rakstitaji::SaglabatAtkartojot(c(), rakstit);
        else
            rakstitaji::AtkartotPecKonflikta(c(), [&] {
                db::SaveScope save(c());
                rakstit();
                save.commit();
            });
        EXPECT_EQ(meginajumi, 3);
        EXPECT_EQ(pauzes.size(), 2);
        EXPECT_EQ(db::scalar<QString>(*cits, QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :H"),
                                      {{"H", isn}}),
                  numurs);
        EXPECT_EQ(skaits(*cits, "O_PRCOUT", QStringLiteral("ISPAVOUT = %1").arg(isn)), 1);
    }
    EXPECT_EQ(skaits(*cits, "O_PAVOUT"), 2);
    atlikumiSaskan();
}

// The caller's unit moves goods C1's stock first and then meets A1's row held by another workstation,
// either at a waybill's save (its lines' stock moved last) or at a line that moves its stock as it is
// written (a line of the caller's own unit). Not retried, the unit is refused at once naming the goods,
// nothing of it kept; retried whole, it pauses only with all of it undone and is saved whole once the
// row is free. No pause is ever taken while C1's row is held.
TEST_F(DokumentuSaglabasana, AHeldRowIsNeverWaitedForInsideAnOpenSave) {
    TO_preceTable galva(c(), d.LietotajaDati(), d.FirmasDati());
    galva.ISKLIENT = k;
    galva.ISNODALA = n;
    galva.DAT_SANEM = QDate(2024, 3, 10);
    galva.NR_PAVADZ = QStringLiteral("S-1");
    galva.O_PAVADZInsert();
    galva.Saglabat();
    commit();
    const auto sanemtRindu = [&](int prece) {
        TO_preceTable w(c(), d.LietotajaDati(), d.FirmasDati());
        w.ISPAVADZ = galva.ISPAVADZ;
        w.SaucejaVieniba = true;
        w.ISPRECE = prece;
        w.CENA = 1;
        w.DAUDZUMS = 1;
        w.O_PRECEInsert();
    };
    const struct {
        const char* kur;
        std::function<void()> vieniba;
        int rindas;
    } veidi[] = {
        {"a waybill's save",
         [&] {
             pardot({{p3, 1, 1, 0}});
             pardot({{p2, 1, 1, 0}, {p1, 1, 2, 0}});
         },
         3},
        {"a line of the caller's unit",
         [&] {
             sanemtRindu(p3);
             sanemtRindu(p1);
         },
         2},
    };
    const QString saviSanemti = QStringLiteral("ISPAVADZ = %1").arg(galva.ISPAVADZ);
    for (const auto& v : veidi) {
        SCOPED_TRACE(v.kur);
        const auto rakstitas = [&](db::Connection& kas) {
            return skaits(kas, "O_PRCOUT") + skaits(kas, "O_PRECE", saviSanemti);
        };
        const int pirms = rakstitas(c());
        const QStringList atlikumiPirms = tekAtlikumi(c());
        aiznemt(*cits, p1);
        pauzes.clear();
        rakstitaji::Pauze() = [&](int ms) {
            pauzes << ms;
            EXPECT_TRUE(brivs(p3)) << "a pause taken while the unit holds a stock row";
            if (pauzes.size() == 2) cits->shared().commitRetaining();
        };
        try {
            db::SaveScope save(c());
            v.vieniba();
            save.commit();
            ADD_FAILURE() << "saved over a held row";
        } catch (const rakstitaji::Konflikts& e) {
            EXPECT_EQ(e.prece(), p1);
        }
        EXPECT_TRUE(pauzes.isEmpty());
        EXPECT_EQ(rakstitas(c()), pirms);
        EXPECT_EQ(tekAtlikumi(c()), atlikumiPirms);
        EXPECT_TRUE(brivs(p3)) << "the refused unit still holds a stock row";

        int meginajumi = 0;
        rakstitaji::AtkartotPecKonflikta(c(), [&] {
            ++meginajumi;
            db::SaveScope save(c());
            v.vieniba();
            save.commit();
        });
        EXPECT_EQ(meginajumi, 3);
        EXPECT_EQ(pauzes.size(), 2);
        EXPECT_EQ(rakstitas(*tresais), pirms + v.rindas);
        atlikumiSaskan();
    }

    // a line written with nothing else of its connection held still waits its own row out, undone
    aiznemt(*cits, p1);
    pauzes.clear();
    sanemtRindu(p1);
    EXPECT_EQ(pauzes.size(), 2);
    EXPECT_EQ(skaits(*tresais, "O_PRECE", saviSanemti), 3);
    atlikumiSaskan();
}

// A row that stays held fails the waybill whole, with a message naming the goods and not the
// engine's text, inside the whole-document retry (after its pauses, each with nothing held) and in a
// writer used on its own (at once: its save holds the header and lines) alike.
TEST_F(DokumentuSaglabasana, ALockThatStaysFailsTheDocumentNamingTheGoods) {
    aiznemt(*cits, p1);
    for (const bool atkartojot : {true, false}) {
        SCOPED_TRACE(atkartojot);
        pauzes.clear();
        try {
            if (atkartojot)
                rakstitaji::SaglabatAtkartojot(c(), [&] { pardot({{p2, 1, 1, 0}, {p1, 1, 2, 0}}); });
            else
                pardot({{p2, 1, 1, 0}, {p1, 1, 2, 0}});
            ADD_FAILURE() << "saved over a held row";
        } catch (const rakstitaji::Konflikts& e) {
            EXPECT_EQ(e.prece(), p1);
            EXPECT_TRUE(e.message().contains(QStringLiteral("\"A1 A1\""))) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QStringLiteral("conflict"), Qt::CaseInsensitive));
            EXPECT_FALSE(e.message().contains(QStringLiteral("deadlock"), Qt::CaseInsensitive));
        }
        EXPECT_EQ(pauzes.size(), atkartojot ? rakstitaji::KonfliktaMeginajumi - 1 : 0);
        EXPECT_TRUE(std::all_of(pauzes.begin(), pauzes.end(), [](int ms) { return ms < 500; }));
        EXPECT_EQ(skaits(c(), "O_PAVOUT"), 0);
        EXPECT_EQ(skaits(c(), "O_PRCOUT"), 0);
        EXPECT_EQ(skaits(c(), "O_OPERACIJAS"), 0);
        EXPECT_TRUE(brivs(p2)) << "the failed save still holds a stock row";
    }
}

// With the stock moved as the save's last step, two workstations whose waybills share goods write
// their lines at the same time: no line holds a stock row, so neither meets the other's lock, both
// waybills are saved whole (a sales waybill's lines in one block, a receiving waybill's one by one)
// and the stock equals its rebuild.
TEST_F(DokumentuSaglabasana, StockLastLetsTwoWorkstationsWriteSharedGoodsAtOnce) {
    TO_prcoutTable a(c(), d.LietotajaDati());
    galva(a, QStringLiteral("R-A"));
    for (const int p : {p3, p1, p2, p1}) {
        a.DAUDZUMS = 2;
        a.O_PRCOUTPievienot(rakstitaji::PrecePecIsn(c(), p));
    }
    a.O_PRCOUTIerakstit();
    for (const int p : {p1, p2, p3})
        EXPECT_TRUE(brivs(p)) << "a written line holds the stock row of goods " << p;

    TO_preceTable b(*cits, d.LietotajaDati(), d.FirmasDati());
    b.ISKLIENT = k;
    b.ISNODALA = n;
    b.DAT_SANEM = QDate(2024, 3, 10);
    b.NR_PAVADZ = QStringLiteral("S-B");
    b.O_PAVADZInsert();
    for (const int p : {p2, p1}) {
        b.ISPRECE = p;
        b.CENA = 1;
        b.DAUDZUMS = 5;
        b.O_PRECEInsert();
    }
    a.Saglabat();
    b.Saglabat();
    EXPECT_TRUE(pauzes.isEmpty());
    EXPECT_EQ(skaits(*tresais, "O_PRCOUT", QStringLiteral("ISPAVOUT = %1").arg(a.ISPAVOUT)), 4);
    EXPECT_EQ(skaits(*tresais, "O_PRECE", QStringLiteral("ISPAVADZ = %1").arg(b.ISPAVADZ)), 2);
    for (const auto& [p, atlikums] : {std::pair{p1, 11.0}, {p2, 13.0}, {p3, 8.0}})
        EXPECT_EQ(db::scalar<double>(*tresais,
                                     QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE "
                                                    "ISPRECE = :P"),
                                     {{"P", p}}),
                  atlikums)
            << p;
    atlikumiSaskan();
}

// The stock rows are moved in the order of the goods, whatever the order of the lines, so two saves
// never hold each other's rows crosswise: of two held rows the save meets the lower goods first.
TEST_F(DokumentuSaglabasana, StockLastMovesTheRowsInTheGoodsOrder) {
    aiznemt(*cits, p3);
    aiznemt(*cits, p1);
    try {
        rakstitaji::SaglabatAtkartojot(c(), [&] { pardot({{p3, 1, 1, 0}, {p2, 1, 1, 0}, {p1, 1, 1, 0}}); });
        ADD_FAILURE() << "saved over held rows";
    } catch (const rakstitaji::Konflikts& e) {
        EXPECT_EQ(e.prece(), p1) << "the rows were not moved in the goods order";
    }
    EXPECT_EQ(skaits(c(), "O_PAVOUT"), 0);
}

// A line refused by its data is still refused alone: the waybill is written once, without it, and the
// refused line moves no stock.
TEST_F(DokumentuSaglabasana, ALineRefusedByItsDataIsNotAConflict) {
    kludainas(QStringLiteral("O_PRCOUT"), rakstitaji::MeginajumuSkaits);
    pauzes.clear();
    int meginajumi = 0, isn = 0;
    rakstitaji::SaglabatAtkartojot(c(), [&] {
        ++meginajumi;
        isn = pardot({{p2, 1, 1, 0}, {p1, 1, 2, 0}});
    });
    EXPECT_EQ(meginajumi, 1);
    EXPECT_EQ(pauzes, QList<int>(rakstitaji::MeginajumuSkaits - 1, rakstitaji::MeginajumuPauze));
    EXPECT_EQ(skaits(*cits, "O_PRCOUT", QStringLiteral("ISPAVOUT = %1").arg(isn)), 1);
    EXPECT_EQ(skaits(*cits, "O_OPERACIJAS", QStringLiteral("TAUSTINS = 'E' AND ISPRECE = %1").arg(p2)), 1);
    atlikumiSaskan();
}
