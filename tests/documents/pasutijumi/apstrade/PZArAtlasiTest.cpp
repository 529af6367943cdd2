/*
 * Tests turning chosen order lines into a waybill on a test database, and the list those lines are
 * picked from. A typical test builds orders through the ApstradesVide fixture, commits, sets the
 * client's PIRCEJS flag and calls veidot(). It then compares the quantity on the waybill, the
 * handled quantity left on each order line and the messages given. PIRCEJS 'T' leads to a sales
 * waybill in O_PAVOUT, 'F' to a receiving one in O_PAVADZ. The tests that move stock end with
 * krajumsSaskan().
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/pasutijumi/apstrade/ApstradesVide.h"
#include "tests/testlib/AizturetsAtlikums.h"

#include "documents/pasutijumi/apstrade/PZArAtlasiDati.h"
#include "platform/core/Error.h"

namespace {

class PZArAtlasi : public ApstradesVide {
protected:
    // Gives the key of the waybill written or found again, 0 when there is none. A klients of 0
    // stands for k1, because a default argument cannot name a non-static member. The date is
    // fixed, so calls that differ only in their lines address the same waybill.
    int veidot(const std::vector<int>& rindas, int klients = 0, const QString& nr = "W1",
               const QString& serija = {}) {
        zinas.clear();
        PZArAtlasiGalva g;
        g.klients = klients ? klients : k1;
        g.agents = agents;
        g.numurs = nr;
        g.serija = serija;
        g.datums = QDate(2026, 12, 17);
        return VeidotPZArAtlasi(c(), d.LietotajaDati(), d.FirmasDati(), g, rindas,
                                [this](const QString& z) { zinas << z; });
    }
    // Each entry reads "order number:remainder", the remainder being approved less handled
    // quantity. An empty nr does not filter by number; the department is always nodA.
    QStringList saraksts(int klients = 0, const QString& nr = {}) {
        QStringList r;
        for (const PZAtlasesRinda& x : PZArAtlasiSaraksts(c(), klients ? klients : k1, nodA, nr))
            r << QStringLiteral("%1:%2").arg(x.nrPavadz).arg(x.daudzums);
        return r;
    }
    // Reads O_PRCOUT, so it fits the key of a sales waybill; receiving lines are kept in O_PRECE.
    double pardots(int pav) {
        return skaitlis("SELECT SUM(DAUDZUMS) FROM O_PRCOUT WHERE ISPAVOUT=:H", {{"H", pav}});
    }
    // Holds the messages of the last veidot() call alone, since each call clears it first.
    QStringList zinas;
};

TEST_F(PZArAtlasi, SalesLinesTakeTheStockAndStayListedWithTheirRemainder) {
    const int r1 = rinda(pasutijums("A1", QDate(2026, 12, 3)), pb, 5, 2, 0, 21, 5);    // B: 3 in stock
    const int r2 = rinda(pasutijums("A2", QDate(2026, 12, 3)), ps, 4, 2, 0, 21, 4, 0); // a service
    const int r3 = rinda(pasutijums("A3", QDate(2026, 12, 3)), pa, 5, 2, 0, 21, 2, 3); // -1 remainder
    commit();
    // The remainders are 5 - 0, 4 - 0 and 2 - 3; a negative one is listed too.
    EXPECT_EQ(saraksts(), QStringList({"A1:5", "A2:4", "A3:-1"}));
    EXPECT_EQ(saraksts(k1, "A2"), QStringList({"A2:4"}));
    // The filter compares the whole number: "A" does not find A1.
    EXPECT_EQ(saraksts(k1, "A"), QStringList());
    izpildit("UPDATE N_KLIENT SET PIRCEJS='T' WHERE ISN=:K", {{"K", k1}});
    const int pav = veidot({r1, r2, r3});
    ASSERT_GT(pav, 0);
    // 3 of B, which is all the stock has, plus 4 of the service, which needs no stock. The line at
    // -1 adds nothing and keeps its handled 3.
    EXPECT_DOUBLE_EQ(pardots(pav), 7);
    EXPECT_DOUBLE_EQ(atkr(r1), 3);
    EXPECT_DOUBLE_EQ(atkr(r2), 4);
    EXPECT_DOUBLE_EQ(atkr(r3), 3);
    EXPECT_EQ(zinas.size(), 1); // the line without a remainder is named
    // A1 stays with 5 - 3 = 2; A2 has reached 0 and drops out.
    EXPECT_EQ(saraksts(), QStringList({"A1:2", "A3:-1"}));
    // more stock later: the same number, date, series and department find the waybill again
    sanemt(pb, nodA, 5, QDate(2026, 12, 2));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    EXPECT_EQ(veidot({r1}), pav);
    // The 2 left over are unloaded by this call: 3 + 2 = 5.
    EXPECT_DOUBLE_EQ(atkr(r1), 5);
    const int citaSerija = veidot({r1, r3}, 0, "W1", "S");
    EXPECT_EQ(citaSerija, 0); // nothing left to unload: no waybill
    // Approving 6 against 5 handled opens the line again with 1 piece, so the new series has
    // something to write.
    izpildit("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ = 6 WHERE ISN=:I", {{"I", r1}});
    EXPECT_NE(veidot({r1}, 0, "W1", "S"), pav); // another series: another waybill
    krajumsSaskan();
}

// Another workstation holds the stock row of the second line's goods: the waybill and the lines'
// handled quantities are undone whole and written again after a pause, once; held through every
// attempt, nothing is written and the goods are named.
TEST_F(PZArAtlasi, AHeldStockRowWritesTheWaybillAgainWhole) {
    const int r1 = rinda(pasutijums("H1", QDate(2026, 12, 3)), pa, 2, 2, 0, 21, 2);
    const int r2 = rinda(pasutijums("H2", QDate(2026, 12, 3)), pb, 2, 2, 0, 21, 2);
    izpildit("UPDATE N_KLIENT SET PIRCEJS='T' WHERE ISN=:K", {{"K", k1}});
    commit();
    const int pavadzimes = int(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"));
    {
        // The inner block ends this holder before the next one takes the same stock row.
        testlib::AizturetsAtlikums turets(tdb.connect(), pb, nodA, 0);
        testlib::AtteicasAizturetam([&] { veidot({r1, r2}); }, pb);
        // Pauses fall only between attempts, so n attempts make n - 1 pauses.
        EXPECT_EQ(turets.pauzes(), rakstitaji::KonfliktaMeginajumi - 1);
        EXPECT_EQ(int(skaitlis("SELECT COUNT(*) FROM O_PAVOUT")), pavadzimes);
        // The goods of r1 are not held and its line comes first, so 0 here shows that its write
        // was undone along with the rest.
        EXPECT_DOUBLE_EQ(atkr(r1), 0);
        EXPECT_DOUBLE_EQ(atkr(r2), 0);
    }
    testlib::AizturetsAtlikums turets(tdb.connect(), pb, nodA);
    const int pav = veidot({r1, r2});
    ASSERT_GT(pav, 0);
    EXPECT_EQ(turets.pauzes(), 1);
    EXPECT_DOUBLE_EQ(pardots(pav), 4);
    EXPECT_DOUBLE_EQ(atkr(r1), 2);
    EXPECT_DOUBLE_EQ(atkr(r2), 2);
    krajumsSaskan();
}

// Goods on two order lines: the second takes what the first left of the stock.
TEST_F(PZArAtlasi, TheSameGoodsAgainTakesWhatTheLineBeforeLeft) {
    const int r1 = rinda(pasutijums("B1", QDate(2026, 12, 3)), pb, 2, 2, 0, 21, 2); // B: 3 in stock
    const int r2 = rinda(pasutijums("B2", QDate(2026, 12, 3)), pb, 2, 2, 0, 21, 2);
    commit();
    izpildit("UPDATE N_KLIENT SET PIRCEJS='T' WHERE ISN=:K", {{"K", k1}});
    const int pav = veidot({r1, r2});
    ASSERT_GT(pav, 0);
    // The first line takes 2 of the 3 and the second gets 1 of its 2. Measuring both against the
    // opening stock would give 4.
    EXPECT_DOUBLE_EQ(pardots(pav), 3);
    EXPECT_DOUBLE_EQ(atkr(r1), 2);
    EXPECT_DOUBLE_EQ(atkr(r2), 1);
    krajumsSaskan();
}

TEST_F(PZArAtlasi, ReceivingLinesInFullWithTheRateAndTheirApprovedQuantityAsUnloaded) {
    izpildit("UPDATE N_KLIENT SET PIRCEJS='F', KONSIGN=10 WHERE ISN=:K", {{"K", k1}});
    const int h = pasutijums("S1", QDate(2026, 12, 3));
    const int r1 = rinda(h, pa, 8, 2, 0, 21, 6, 1);
    const int r2 = rinda(h, pb, 3, 5, 0, 21, 3, 0);
    izpildit("UPDATE O_PASPRC SET VALUTA='USD' WHERE ISN=:I", {{"I", r2}}); // no rate: the order price
    commit();
    const int pav = veidot({r1, r2});
    ASSERT_GT(pav, 0);
    // Approved less handled gives 6 - 1 = 5 and 3 - 0 = 3; the ordered quantities would give 11.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT SUM(DAUDZUMS) FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", pav}}), 8);
    EXPECT_DOUBLE_EQ(
        skaitlis("SELECT CENA FROM O_PRECE WHERE ISPAVADZ=:H AND ISPRECE=:P", {{"H", pav}, {"P", pb}}), 5);
    // KONSIGN counts days from the waybill's date: 17 December + 10 = 27 December.
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT APM_LIDZ FROM O_PAVADZ WHERE ISN=:H", {{"H", pav}}),
              QDate(2026, 12, 27));
    EXPECT_DOUBLE_EQ(atkr(r1), 6);
    EXPECT_DOUBLE_EQ(atkr(r2), 3);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 0);
    krajumsSaskan();
}

TEST_F(PZArAtlasi, NoNumberOrALockedDateWritesNothing) {
    const int r = rinda(pasutijums("A1", QDate(2026, 12, 3)), pa, 5, 2, 0, 21, 5);
    commit();
    // A number made of a blank counts as not entered.
    EXPECT_EQ(veidot({r}, 0, " "), 0);
    EXPECT_EQ(zinas, QStringList({"Nav ievadīts pavadzīmes numurs !!!"}));
    // Locks the very date that veidot() puts on the waybill.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('17.12.2026', 'T')");
    EXPECT_EQ(veidot({r}), 0);
    EXPECT_EQ(zinas, QStringList({"Datums ir bloķēts, datus ievadīt nedrīkst !!!"}));
    EXPECT_DOUBLE_EQ(atkr(r), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ") + skaitlis("SELECT COUNT(*) FROM O_PAVOUT"),
              2); // the stock
}

TEST_F(PZArAtlasi, PriceAndGoodsReplacements) {
    // Both goods share ARTIKULS2, and the new one has ART-A in ARTIKULS4, which makes it similar
    // to the goods of line r. The differing ARTIKULS3 is what the replacement by third article
    // looks for.
    izpildit("UPDATE N_KLPREC SET ARTIKULS2='X2', ARTIKULS3='OLD', GNOS='Vecā' WHERE ISN=:P", {{"P", pa}});
    const int jauna = prece("ZZ");
    izpildit(
        "UPDATE N_KLPREC SET ARTIKULS4='ART-A', ARTIKULS2='X2', ARTIKULS3='NEW', GNOS='Jaunā' WHERE ISN=:P",
        {{"P", jauna}});
    const int r = rinda(pasutijums("A1", QDate(2026, 12, 3)), pa, 5, 2, 0, 21, 5);
    const int tuksa = rinda(pasutijums("A2", QDate(2026, 12, 3)), prece(""), 1, 2, 0, 21, 1);
    commit();
    // The price is typed text with a decimal comma; text that is no number throws.
    MainitRindasCenu(c(), d.LietotajaDati(), r, "3,25");
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA FROM O_PASPRC WHERE ISN=:I", {{"I", r}}), 3.25);
    EXPECT_THROW(MainitRindasCenu(c(), d.LietotajaDati(), r, "abc"), core::Error);
    const auto l = LidzigasPreces(c(), r, nodA);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].isn, jauna);
    EXPECT_EQ(l[0].teksts,
              QStringLiteral("          NEW (%1) Atl=  0.00                          Jaunā").arg(jauna, 7));
    EXPECT_TRUE(LidzigasPreces(c(), tuksa, nodA).empty()); // empty articles match nothing
    // Returns the number of lines changed: r has similar goods whose third article is NEW, tuksa
    // has none and is passed over.
    EXPECT_EQ(MainitPecTresaArtikula(c(), d.LietotajaDati(), {r, tuksa}, "NEW"), 1);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT ISPRECE FROM O_PASPRC WHERE ISN=:I", {{"I", r}}), jauna);
    MainitRindasPreci(c(), d.LietotajaDati(), r, pa);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT ISPRECE FROM O_PASPRC WHERE ISN=:I", {{"I", r}}), pa);
}

} // namespace
