/*
 * Sells whole received waybills through PardotVisuPavadzimi() and checks the sale lines, the link
 * on the waybill and the stock left behind. SetUp() builds one waybill with four kinds of line:
 * goods short of stock, goods with more than enough, a service, and goods with none. The cases
 * vary the price kind, the buyer, the user's rights and a competing connection. Each case compares
 * the stock that the sale wrote with a full recomputation, so a stock row that was forgotten shows
 * up there.
 */
#include "documents/sanemsana/PardotVisu.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Query.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"

namespace {

class PardotVisuT : public SanemsanaVide {
protected:
    void SetUp() override {
        SanemsanaVide::SetUp();
        aktuRakstitajs();
        // Runs before S1 and Z1 exist, so it reaches only the goods already there; S1 gets its own
        // rate and service flag below.
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21, PARDCENA3 = 12.10");
        pakalpojums = prece("S1");
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21, PAKALPOJ = 'T' WHERE ISN = :I", {{"I", pakalpojums}});
        nav = prece("Z1");
        // X 10 received, 6 taken back: 4 in stock; Y 10 + 2; Z 5 - 5; the service has no stock
        h = galva("PARDODAMA-PAVAD", QDate(2024, 3, 5));
        rinda(h, preceX, 10, 8);
        // Must run before the other lines are added: it updates by waybill, and at this point X is
        // the only line to get the discount.
        izpildit("UPDATE O_PRECE SET ATLAIDE = -10, PARD_CENA = 24.2 WHERE ISPAVADZ = :H", {{"H", h}});
        rinda(h, preceY, 10, 5);
        rinda(h, pakalpojums, 3, 2);
        rinda(h, nav, 5, 1);
        const int cita = galva("CITA", QDate(2024, 3, 6));
        rinda(cita, preceX, -6);
        rinda(cita, preceY, 2);
        rinda(cita, nav, -5);
        commit();
        // The sale limits quantities by the current stock, so the lines inserted above have to be
        // counted into it first.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    }
    // kol goes into the SELECT as text, so it may be a column or an expression such as
    // SUM(DAUDZUMS), which is needed when goods could have several sale lines.
    double pardots(int prece, const char* kol) {
        return skaitlis(QString("SELECT %1 FROM O_PRCOUT WHERE ISPRECE = :P").arg(kol), {{"P", prece}});
    }
    void atlikumiSaskan() {
        // Taken first, because the recomputation replaces the figures that the sale wrote.
        const QString pec = tekAtlikumi();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(pec, tekAtlikumi());
    }
    int pakalpojums = 0, nav = 0, h = 0;
};

// X sells 4 of 10 because 4 are left, Y sells its 10 although 12 are in stock, the service sells
// all 3 without stock, and Z has 0 and gets no line: three lines in all. The price is the purchase
// price after the discount, 8 * 0.9 = 7.2.
TEST_F(PardotVisuT, QuantitiesLimitedByStockServicesInFullAtPurchasePrice) {
    const PardotVisuRezultats r =
        PardotVisuPavadzimi(c(), d.LietotajaDati(), d.FirmasDati(), h, pircejs, PardotIepCenas, {});
    ASSERT_EQ(r.kluda.nr, 0) << r.kluda.teksts.toStdString();
    EXPECT_EQ(r.rindas, 3);
    EXPECT_DOUBLE_EQ(pardots(preceX, "DAUDZUMS"), 4);
    EXPECT_DOUBLE_EQ(pardots(preceY, "DAUDZUMS"), 10);
    EXPECT_DOUBLE_EQ(pardots(pakalpojums, "DAUDZUMS"), 3);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPRECE = :P", {{"P", nav}}), 0);
    EXPECT_NEAR(pardots(preceX, "CENA"), 7.2, 1e-9);
    EXPECT_NEAR(pardots(preceX, "IEP_CENA"), 7.2, 1e-9);
    EXPECT_DOUBLE_EQ(pardots(preceX, "NODOKLIS"), 21);
    EXPECT_EQ(skaitlis("SELECT ISPAVOUT FROM O_PAVADZ WHERE ISN = :H", {{"H", h}}), r.pavout);
    EXPECT_EQ(
        db::scalarValue(c(), "SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :P", {{"P", r.pavout}}).toString(),
        "PARDODAMA-PAVAD");
    EXPECT_EQ(skaitlis("SELECT ISNODALA FROM O_PAVOUT WHERE ISN = :P", {{"P", r.pavout}}), nodA);
    atlikumiSaskan();
    // sold once only
    EXPECT_EQ(PardotVisuPavadzimi(c(), d.LietotajaDati(), d.FirmasDati(), h, pircejs, 1, {}).kluda.teksts,
              "Visa pavadzīme jau ir izrakstīta vai pārvietota !!!");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 1);
}

// Goods on two lines: the second sells only what the first left in stock.
TEST_F(PardotVisuT, TheSameGoodsAgainSellsWhatTheLineBeforeLeft) {
    const int divas = galva("DIVAS", QDate(2024, 3, 7));
    rinda(divas, preceX, 5);
    rinda(divas, preceX, 5);
    rinda(galva("ATPAKAL", QDate(2024, 3, 8)), preceX, -9); // X: 4 + 10 - 9
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const PardotVisuRezultats r =
        PardotVisuPavadzimi(c(), d.LietotajaDati(), d.FirmasDati(), divas, pircejs, PardotIepCenas, {});
    ASSERT_EQ(r.kluda.nr, 0) << r.kluda.teksts.toStdString();
    // X has 5 in stock: the first line takes them and the second finds 0. Were the stock read once
    // for both lines, each would sell 5 and the sum would be 10.
    EXPECT_EQ(r.rindas, 1);
    EXPECT_DOUBLE_EQ(pardots(preceX, "SUM(DAUDZUMS)"), 5);
    atlikumiSaskan();
}

TEST_F(PardotVisuT, PriceByNumberWithoutVatAndABuyerWithoutVat) {
    izpildit("UPDATE N_KLIENT SET NAVAPGRNOD = 'T' WHERE ISN = :K", {{"K", pircejs}});
    const PardotVisuRezultats r =
        PardotVisuPavadzimi(c(), d.LietotajaDati(), d.FirmasDati(), h, pircejs, 3, {});
    ASSERT_EQ(r.kluda.nr, 0);
    // Price 3 includes VAT, so 12.10 / 1.21 = 10. The 21 % comes out of the price even though this
    // buyer's line then carries a rate of 0.
    EXPECT_NEAR(pardots(preceY, "CENA"), 10, 1e-9);
    EXPECT_DOUBLE_EQ(pardots(preceY, "NODOKLIS"), 0);
    atlikumiSaskan();
}

TEST_F(PardotVisuT, RefusalsWriteNothingAndLeaveTheWaybillUnlinked) {
    const int tuksa = galva("TUKSA", QDate(2024, 3, 5));
    rinda(tuksa, nav, 0);
    commit();
    struct Gadijums {
        const char* lietotajs;
        const char* tiesibas;
        int pavadzime, pircejs;
        QString nodalas;
        bool slegts;
        const char* teksts;
    };
    // The list names nodB alone, which leaves the waybill's department nodA outside it.
    const QString citaNodala = QString("%1,%1").arg(nodB);
    // The two JANIS rows differ only in the third right letter: with F the sale is refused for
    // lack of rights, with T the call gets as far as the blocked client. ADMIN passes that check
    // with no letters at all.
    const Gadijums gadijumi[] = {
        {"ADMIN", "", h, 0, {}, false, "Nav izvēlēts klients !!!"},
        {"JANIS", "18_TTFF", h, pircejs, {}, false, "Jums nav tiesību izrakstīt pavadzīmes !!!"},
        {"JANIS",
         "18_TTTF",
         h,
         bloketais,
         {},
         false,
         "Uz doto klientu nav tiesības izrakstīt pavadzīmes (klients bloķēts) !!!"},
        {"ADMIN", "", h, pircejs, citaNodala, false, "Jums ir aizliegts strādāt ar šo nodaļu !!!"},
        {"ADMIN", "", h, pircejs, {}, true, "Datums ir bloķēts, izrakstīšanu izdarīt nedrīkst !!!"},
        {"ADMIN",
         "",
         tuksa,
         pircejs,
         {},
         false,
         "Nevienai pavadzīmes precei nav atlikuma, pavadzīme netika izrakstīta !!!"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.teksts);
        d.LietotajaVards = g.lietotajs;
        d.LietotajaTiesibas = g.tiesibas;
        if (g.slegts) {
            // The closed day is today and not the waybill's 5 March 2024, because the sale is
            // dated on the day it is made.
            ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate::currentDate()}});
            commit();
        }
        EXPECT_EQ(
            PardotVisuPavadzimi(c(), d.LietotajaDati(), d.FirmasDati(), g.pavadzime, g.pircejs, 1, g.nodalas)
                .kluda.teksts,
            g.teksts);
        // Opens the day again, or the next case would stop on it instead of on its own reason.
        izpildit("DELETE FROM O_DIENAS");
        commit();
    }
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE ISPAVOUT > 0"), 0);
    atlikumiSaskan();
}

// Another workstation changes the stock row of X while the sale writes it: the whole sale is
// undone before the pause, holds nothing while it waits, and is read and written again from its
// start, so it sells the stock that is left and not what it had read before.
TEST_F(PardotVisuT, ALockedStockRowSellsTheWholeWaybillAgainFromItsStart) {
    const int otra = galva("OTRA", QDate(2024, 3, 6));
    // The second connection can see the OTRA header, to which its return line refers, only once it
    // is committed.
    commit();
    const auto cits = tdb.connect();
    // Changes a stock row without committing, so the row stays locked until commitRetaining() runs
    // in the pause.
    auto mainit = [&](int prece, double par) {
        db::Query q(*cits, QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS + :D WHERE ISPRECE = :P "
                                          "AND ISNODALA = :N"));
        q.setParams({{"D", par}, {"P", prece}, {"N", nodA}});
        q.exec();
    };
    // the other workstation returns 3 of X to its supplier: 4 read by the sale, 1 left once it commits
    mainit(preceX, -3);
    db::Query atpakal(*cits,
                      QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, "
                                     "NODOKLIS, PARD_CENA, VALUTA, VAL_KURSS) VALUES (:H, :P, -3, 10, "
                                     "0, 21, 15, 'EUR', 1)"));
    atpakal.setParams({{"H", otra}, {"P", preceX}});
    atpakal.exec();
    QList<int> pauzes;
    // Pauze() is shared state and its replacement refers to locals of this test, so the saved
    // function is put back on both ways out, also when the sale throws.
    const auto pauze = rakstitaji::Pauze();
    rakstitaji::Pauze() = [&](int ms) {
        pauzes << ms;
        // nothing of the undone attempt is held: Y's row is free for the other workstation
        mainit(preceY, 0);
        // Commits the 3 returned pieces, so the second attempt reads 4 - 3 = 1 of X and no longer
        // meets the lock.
        cits->shared().commitRetaining();
    };
    PardotVisuRezultats r;
    try {
        r = PardotVisuPavadzimi(c(), d.LietotajaDati(), d.FirmasDati(), h, pircejs, PardotIepCenas, {});
    } catch (...) {
        rakstitaji::Pauze() = pauze;
        throw;
    }
    rakstitaji::Pauze() = pauze;
    ASSERT_EQ(r.kluda.nr, 0) << r.kluda.teksts.toStdString();
    ASSERT_EQ(pauzes.size(), 1);
    EXPECT_LT(pauzes[0], 500);
    EXPECT_EQ(r.rindas, 3);
    EXPECT_DOUBLE_EQ(pardots(preceX, "DAUDZUMS"), 1);
    EXPECT_DOUBLE_EQ(pardots(preceY, "DAUDZUMS"), 10);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRCOUT"), 3);
    atlikumiSaskan();
}

} // namespace
