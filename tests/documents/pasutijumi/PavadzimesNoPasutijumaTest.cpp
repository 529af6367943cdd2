/*
 * Turns orders into waybills and checks the result: MakeSanemPZ writes receipts, MakeParvPZ
 * transfers between departments and MakeAtgrPZ returns. A test sets up the order and its settings
 * by SQL, commits, and passes the order's key to a maker. A result above 0 is the key of the new
 * document; 0 is a refusal, with the reason collected in zinas through the zinot callback. The
 * tests then read the written header and lines back from the tables, and atkr shows how much of an
 * order line now counts as shipped. The order kind given to veids goes with the maker: 1 for
 * receipts, 3 for transfers, 4 for returns.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/pasutijumi/PavadzimesNoPasutijumaVide.h"

namespace {

using PZNoPasutijuma = PZNoPasutijumaVide;

// Covers one receipt from three order lines: one partly shipped in a currency with a rate, one in
// a currency without a rate, and one with nothing left to ship. A second run on the same order
// follows.
TEST_F(PZNoPasutijuma, ReceivingAtTodaysRateWithFurtherPrices) {
    izpildit("UPDATE N_ISI2 SET FILL2IEPCENA='T'");
    izpildit("UPDATE N_KLPREC SET PARDCENA7=1.5 WHERE ISN=:P", {{"P", pb}});
    // a rate dated today counts whatever the date mode; the order's delivery term dates the waybill
    ievietot("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 2)",
             {{"D", QDate::currentDate()}});
    // Tomorrow's rate is a decoy: if the newest row won instead of the one valid today, the price
    // of 10 would become 50 and not 20.
    ievietot("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 5)",
             {{"D", QDate::currentDate().addDays(1)}});
    const int h = veids(1, "S-1");
    // The term differs from the order's own date, 10.12.2026 by default in veids, so the check on
    // DAT_SANEM can tell which of the two was taken.
    izpildit("UPDATE O_PASPAV SET DAT_PIEGADE=:D WHERE ISN=:H", {{"D", QDate(2026, 12, 20)}, {"H", h}});
    const int r1 = atverta(h, pb, 5, 2);
    const int r2 = atverta(h, pa, 1, 0, "F", 7);
    // Ordered 2 and shipped 2, so this line must not reach the receipt.
    const int r3 = atverta(h, pa, 2, 2);
    izpildit("UPDATE O_PASPRC SET VALUTA='USD' WHERE ISN=:R", {{"R", r1}});
    // No rate is entered for GBP here, so the line is expected with rate 1 and its price of 7
    // unchanged.
    izpildit("UPDATE O_PASPRC SET VALUTA='GBP' WHERE ISN=:R", {{"R", r2}});
    const int apm =
        ievietot("INSERT INTO O_APMAKS (ISKLIENT, APMAKS_SUM, SANEM_IZR) VALUES (:K, 5, 1)", {{"K", k1}});
    ievietot("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, PASUTIJUMS) VALUES (:A, :H, 5, 'T')",
             {{"A", apm}, {"H", h}});
    commit();
    // The 4 is the date mode that takes the delivery term; the second run below passes 1 and gets
    // today's date.
    const int g = MakeSanemPZ(c(), d.LietotajaDati(), d.FirmasDati(), h, 4, zinot);
    ASSERT_GT(g, 0) << zinas.join("\n").toStdString();
    db::Query l(
        c(), "SELECT ISPRECE, DAUDZUMS, CENA, VAL_KURSS, CENA_PAP2, CENA_PAP3 FROM O_PRECE WHERE ISPAVADZ=:H "
             "ORDER BY ISN");
    l.setParam(u"H", g);
    QStringList rindas;
    for (l.open(); !l.eof(); l.next())
        rindas << QStringLiteral("%1:%2@%3 k%4 %5/%6")
                      .arg(l.field(0).asInt() == pb ? "B" : "A")
                      .arg(l.field(1).asDouble())
                      .arg(l.field(2).asDouble())
                      .arg(l.field(3).asDouble())
                      .arg(l.field(4).asDouble())
                      .arg(l.field(5).asDouble());
    // B has 5 - 2 = 3 left to receive at 10 * 2 = 20. A has 1 left at 7 * 1 = 7. The third order
    // line is absent.
    EXPECT_EQ(rindas, QStringList({"B:3@20 k2 30/30", "A:1@7 k1 0/0"}));
    EXPECT_EQ(teksts("SELECT CAST(DAT_SANEM AS DATE) FROM O_PAVADZ WHERE ISN=:H", {{"H", g}}), "20.12.2026");
    EXPECT_EQ(teksts("SELECT NR_PAVADZ || ' ' || PASUT_NR FROM O_PAVADZ WHERE ISN=:H", {{"H", g}}),
              "S-1 S-1");
    // The shipped quantity rises to the full order: 2 + 3 = 5 and 0 + 1 = 1, while the line that
    // was already complete stays at 2 and is not counted twice.
    EXPECT_EQ(atkr(r1), 5);
    EXPECT_EQ(atkr(r2), 1);
    EXPECT_EQ(atkr(r3), 2);
    EXPECT_EQ(teksts("SELECT CAST(DAT_PIEGADE AS DATE) FROM O_PASPRC WHERE ISN=:R", {{"R", r1}}),
              "20.12.2026");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMPAV WHERE ISPAVADZ=:G AND PASUTIJUMS=''", {{"G", g}}), 1);
    krajumsSaskan();

    // fully shipped now: a header without lines, and nothing left to move
    const int otrs = MakeSanemPZ(c(), d.LietotajaDati(), d.FirmasDati(), h, 1, zinot);
    ASSERT_GT(otrs, 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", otrs}}), 0);
    EXPECT_EQ(teksts("SELECT CAST(DAT_SANEM AS DATE) FROM O_PAVADZ WHERE ISN=:H", {{"H", otrs}}),
              QDate::currentDate().toString("dd.MM.yyyy"));
}

// Runs the same order line through two transfers, so the second starts from the shipped quantity
// the first one left. The price rule and the numbering change between the runs.
TEST_F(PZNoPasutijuma, TransferPricesCounterAndStockLimit) {
    izpildit("UPDATE N_KLPREC SET PARDCENA1=12.1, NODOKLIS=21 WHERE ISN=:P", {{"P", pb}});
    const int h = veids(3, "T-1");
    izpildit("UPDATE O_PASPAV SET ISNODALAUZ=:B WHERE ISN=:H", {{"B", nodB}, {"H", h}});
    // Ordered and confirmed 10 at a price of 20 with a discount of -10 percent, which gives the 18
    // expected as PARD_CENA: 20 * 0.9.
    const int r = rinda(h, pb, 10, 20, -10, 21, 10);
    commit();
    // mode 1 without the counter's key: number 0, nothing stored
    int g = MakeParvPZ(c(), d.LietotajaDati(), d.FirmasDati(), h, ParvPZParametri{}, zinot);
    ASSERT_GT(g, 0) << zinas.join("\n").toStdString();
    EXPECT_EQ(
        teksts("SELECT NR_PAVADZ || ' ' || PASUT_NR || ' ' || ISNODALANO || '>' || ISNODALAUZ FROM O_PARPAV "
               "WHERE ISN=:G",
               {{"G", g}}),
        QStringLiteral("0 T-1 %1>%2").arg(nodA).arg(nodB));
    // The numbers are compared as the database prints them when joined to text, so the trailing
    // zeros belong to the expected value.
    EXPECT_EQ(teksts("SELECT DAUDZUMS || ' ' || PARD_CENA || ' ' || CENA FROM O_PARPRC WHERE ISPARVPAV=:G",
                     {{"G", g}}),
              "3.000000000000000 18.00000000000000 0.000000000000000");
    EXPECT_EQ(atkr(r), 3); // 3 in stock of 10 open
    // glabatais answers "-" when the key or the value is absent, so this shows that the run did
    // not create the counter.
    EXPECT_EQ(glabatais("ParvOrder", "TekPZNr"), "-");
    krajumsSaskan();

    // mode 2 with the key at 41: the goods' prices, number 41 and 42 stored
    reg::RegKey k;
    k.openKey(reg::root() + "\\ParvOrder", true);
    k.writeInteger("TekPZNr", 41);
    // The first transfer took all 3 pieces from department A, so another 2 must arrive before
    // there is anything to move. The receipt is committed before the recalculation, which is
    // handed GalvenaisSavienojums(d) and not c().
    sanemt(pb, nodA, 2, QDate(2026, 12, 2));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    ParvPZParametri p;
    p.rezims = 2;
    g = MakeParvPZ(c(), d.LietotajaDati(), d.FirmasDati(), h, p, zinot);
    ASSERT_GT(g, 0);
    EXPECT_EQ(teksts("SELECT NR_PAVADZ FROM O_PARPAV WHERE ISN=:G", {{"G", g}}), "41");
    EXPECT_EQ(glabatais("ParvOrder", "TekPZNr"), "42");
    // 12.1 / 1.21 = 10, from PARDCENA1 and the tax of 21 set at the start; the order's own price
    // of 20 plays no part in CENA.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA FROM O_PARPRC WHERE ISPARVPAV=:G", {{"G", g}}),
                     10); // 12.1 without VAT
    // 3 from the first transfer and 2 from this one; 5 of the 10 stay open.
    EXPECT_EQ(atkr(r), 5);
    krajumsSaskan();
}

// Goods on two order lines: the second moves what the first left of the stock.
TEST_F(PZNoPasutijuma, TransferOfTheSameGoodsAgainMovesWhatTheLineBeforeLeft) {
    const int h = veids(3, "T-2");
    izpildit("UPDATE O_PASPAV SET ISNODALAUZ=:B WHERE ISN=:H", {{"B", nodB}, {"H", h}});
    const int r1 = rinda(h, pb, 2, 20, 0, 21, 2), r2 = rinda(h, pb, 2, 20, 0, 21, 2); // B: 3 in stock
    commit();
    const int g = MakeParvPZ(c(), d.LietotajaDati(), d.FirmasDati(), h, ParvPZParametri{}, zinot);
    ASSERT_GT(g, 0) << zinas.join("\n").toStdString();
    // 2 + 1 out of 3 in stock. If each line looked at the untouched stock, both would move 2 and
    // the sum would be 4.
    EXPECT_EQ(skaitlis("SELECT SUM(DAUDZUMS) FROM O_PARPRC WHERE ISPARVPAV=:G", {{"G", g}}), 3);
    EXPECT_EQ(atkr(r1), 2);
    EXPECT_EQ(atkr(r2), 1);
    krajumsSaskan();
}

// Five pieces at 1 and five later ones at 3 make the two methods differ: the average is (5 * 1 + 5
// * 3) / 10 = 2, while the newest receipt alone gives 3.
TEST_F(PZNoPasutijuma, TransferCostFifoOrAverage) {
    const int pc = prece("ART-C");
    sanemt(pc, nodA, 5, QDate(2026, 12, 1), "F", 1);
    sanemt(pc, nodA, 5, QDate(2026, 12, 5), "F", 3);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    struct Gadijums {
        int isififo;
        double cena;
    };
    // first in, first out values the stock on its newest receipts; the average blends both
    for (const Gadijums& g : {Gadijums{1, 3}, Gadijums{0, 2}}) {
        SCOPED_TRACE(g.isififo);
        izpildit("UPDATE N_ISI SET ISIFIFO=:F", {{"F", g.isififo}});
        const int h = veids(3, "T");
        izpildit("UPDATE O_PASPAV SET ISNODALAUZ=:B WHERE ISN=:H", {{"B", nodB}, {"H", h}});
        rinda(h, pc, 2, 20, 0, 21, 2);
        commit();
        ParvPZParametri p;
        // Asks for the purchase cost in CENA; with the default parameters the transfer test above
        // finds 0 there.
        p.iepirkumaCena = true;
        const int pz = MakeParvPZ(c(), d.LietotajaDati(), d.FirmasDati(), h, p, zinot);
        ASSERT_GT(pz, 0);
        EXPECT_NEAR(skaitlis("SELECT CENA FROM O_PARPRC WHERE ISPARVPAV=:G", {{"G", pz}}), g.cena, 1e-9);
    }
}

// The stock rows move as the save's last step: a line the database refuses is still left out alone, moving
// no stock, and its order line stays open; the receipt's and the return's other lines are written.
TEST_F(PZNoPasutijuma, ARefusedLineMovesNoStockAndStaysOpenOnTheOrder) {
    // the refused line's attempts without their pauses
    struct BezPauzem {
        // Keeps the shared pause function and puts it back in the destructor, so it is restored
        // even when a failed ASSERT leaves the test early. Otherwise later tests in the same
        // process would run without pauses.
        std::function<void(int)> bija = rakstitaji::Pauze();
        BezPauzem() {
            rakstitaji::Pauze() = [](int) {};
        }
        ~BezPauzem() { rakstitaji::Pauze() = bija; }
    } bezPauzem;
    c().executeImmediate("CREATE EXCEPTION ZV_E_RINDA 'ievadīta kļūda'");
    commit();
    // Both line tables refuse goods B alone, so A on the same document shows that the other lines
    // survive. Position 32000 makes the trigger fire after the before-insert triggers with lower
    // positions.
    for (const char* tabula : {"O_PRECE", "O_ATGPRC"})
        c().executeImmediate(QStringLiteral("CREATE TRIGGER ZV_T_%1 FOR %1 BEFORE INSERT POSITION 32000 AS "
                                            "BEGIN IF (NEW.ISPRECE = %2) THEN EXCEPTION ZV_E_RINDA; END")
                                 .arg(QLatin1String(tabula))
                                 .arg(pb));
    commit();
    // Sums the stock over all rows of the goods, so the checks compare totals and not one
    // department's row.
    const auto atlikums = [&](int p) {
        return skaitlis("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P", {{"P", p}});
    };
    const int sanem = veids(1, "S-9");
    const int sa = atverta(sanem, pa, 2), sb = atverta(sanem, pb, 1);
    const int atgr = veids(4, "R-9");
    const int ra = rinda(atgr, pa, 1, 5, 0, 21, 0), rb = rinda(atgr, pb, 1, 5, 0, 21, 0);
    commit();
    const double a = atlikums(pa), b = atlikums(pb);

    const int g = MakeSanemPZ(c(), d.LietotajaDati(), d.FirmasDati(), sanem, 1, zinot);
    ASSERT_GT(g, 0) << zinas.join("\n").toStdString();
    // The maker still returns a key although one line failed: the document holds A alone, A's
    // stock grows by 2, and B's order line keeps 0 shipped.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :G", {{"G", g}}), 1);
    EXPECT_EQ(atlikums(pa), a + 2);
    EXPECT_EQ(atlikums(pb), b);
    EXPECT_EQ(atkr(sa), 2);
    EXPECT_EQ(atkr(sb), 0);

    const int r = MakeAtgrPZ(c(), d.LietotajaDati(), atgr, zinot);
    ASSERT_GT(r, 0) << zinas.join("\n").toStdString();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = :R", {{"R", r}}), 1);
    EXPECT_EQ(atlikums(pa), a + 2 + 1); // taken back from the buyer
    EXPECT_EQ(atlikums(pb), b);
    EXPECT_EQ(atkr(ra), 1);
    EXPECT_EQ(atkr(rb), 0);
    krajumsSaskan();
}

// Runs once for each of two clients, of which only k2 is marked PIEGADAT; that mark decides
// whether FROM_WHAT is 1 or 2.
TEST_F(PZNoPasutijuma, ReturnDirectionSignAndNoSecondRun) {
    izpildit("UPDATE N_KLIENT SET PIEGADAT='T' WHERE ISN=:K", {{"K", k2}});
    for (int klients : {k1, k2}) {
        const int h = veids(4, "R", klients);
        const int r1 = rinda(h, pa, -3, 5, 0, 21, 0);
        const int r2 = rinda(h, pb, 2, 5, 0, 21, 0);
        commit();
        const int g = MakeAtgrPZ(c(), d.LietotajaDati(), h, zinot);
        ASSERT_GT(g, 0) << zinas.join("\n").toStdString();
        EXPECT_EQ(skaitlis("SELECT FROM_WHAT FROM O_ATGPAV WHERE ISN=:G", {{"G", g}}), klients == k2 ? 1 : 2);
        EXPECT_EQ(teksts("SELECT CAST(DATUMS AS DATE) FROM O_ATGPAV WHERE ISN=:G", {{"G", g}}), "10.12.2026");
        // The order lines hold -3 and 2, and the return stores 3 + 2 = 5: the sign is dropped on
        // the document but kept in the shipped quantity, which ends at -3.
        EXPECT_EQ(skaitlis("SELECT SUM(DAUDZUMS) FROM O_ATGPRC WHERE ISATGPAV=:G", {{"G", g}}), 5);
        EXPECT_EQ(atkr(r1), -3);
        EXPECT_EQ(atkr(r2), 2);
        zinas.clear();
        // A repeat for the same order is refused. Both clients' orders carry the number "R" and
        // the second client's first run succeeds, so the check cannot go by the number alone.
        EXPECT_EQ(MakeAtgrPZ(c(), d.LietotajaDati(), h, zinot), 0);
        EXPECT_EQ(zinas, QStringList{"No šī pasūtījuma atgriešana jau ir izveidota !!!"});
    }
    krajumsSaskan();

    // a locked order date; an order without lines gives a bare header
    const int h = veids(4, "R2");
    // Locks 10.12.2026, the date veids gives the order by default.
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2026, 12, 10)}});
    commit();
    zinas.clear();
    EXPECT_EQ(MakeAtgrPZ(c(), d.LietotajaDati(), h, zinot), 0);
    EXPECT_EQ(zinas, QStringList{"Datums ir bloķēts, atgriešanu izdarīt nedrīkst !!!"});
    izpildit("DELETE FROM O_DIENAS");
    commit();
    // With the lock gone the same order goes through, so the refused attempt left nothing behind
    // that would count as an existing return.
    const int g = MakeAtgrPZ(c(), d.LietotajaDati(), h, zinot);
    EXPECT_GT(g, 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV=:G", {{"G", g}}), 0);
}

} // namespace
