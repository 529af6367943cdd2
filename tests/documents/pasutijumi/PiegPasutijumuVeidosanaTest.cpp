/*
 * Creates orders to suppliers and checks what was written: from a single order, from several
 * orders split by supplier, as a summary of several orders, and by adding lines to an order from a
 * list of goods. The source orders are built with veids and rinda, committed, and handed over by
 * key. The fixture's pasutijums then reads an order back as one line of text, so client, number,
 * kind, quantities, price and currency are compared together. The ways of creating orders differ
 * in the quantity they take, ordered or confirmed, and in where the price comes from, and the test
 * data keeps these values apart.
 */
#include "documents/pasutijumi/PiegPasutijumuVeidosana.h"
#include "tests/documents/pasutijumi/PavadzimesNoPasutijumaVide.h"
#include "tests/testlib/CitsLietotajs.h"

namespace {

// The pasutijums declared here hides the base class's function of that name, which creates orders.
// veids still reaches the base version, because its call is resolved in the base class.
class PiegPasutijumi : public PZNoPasutijumaVide {
protected:
    // "client|number|article qty@price currency ..." of each order written
    QString pasutijums(int h) {
        // The third part is the order kind, so "57|1" reads as number 57, kind 1.
        QString t =
            teksts("SELECT ISKLIENT || '|' || TRIM(NR_PAVADZ) || '|' || PIEGADPIRCEJS FROM O_PASPAV WHERE "
                   "ISN=:H",
                   {{"H", h}});
        db::Query l(
            c(),
            "SELECT P.ARTIKULS, L.DAUDZUMS, L.APSTIPRIN_DAUDZ, L.CENA, L.VALUTA, L.ATLAIDE FROM O_PASPRC "
            "L JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISPASPAV=:H ORDER BY L.ISN");
        l.setParam(u"H", h);
        // Each line adds article, ordered/confirmed quantity and price, as in "ART-A 4/4@1 USD";
        // the currency and its space are left out when the field is blank.
        for (l.open(); !l.eof(); l.next())
            t +=
                QStringLiteral(" %1 %2/%3@%4%5")
                    .arg(l.field(0).asString())
                    .arg(l.field(1).asDouble())
                    .arg(l.field(2).asDouble())
                    .arg(l.field(3).asDouble())
                    .arg(l.field(4).asString().trimmed().isEmpty() ? QString() : " " + l.field(4).asString());
        return t;
    }
};

// The source line has 4 ordered but 1 confirmed, a price of 99 and a discount of 5. The new order
// takes the ordered 4 as both quantities, the receipt price 1 and no discount.
TEST_F(PiegPasutijumi, FromTheCurrentOrderWithCurrency) {
    const int h = veids(2, "B-1");
    rinda(h, pa, 4, 99, 5, 21, 1); // receipt price of A is 1: the latest purchase price, no discount
    commit();
    // written in the name of the user handed in, not of whoever else is signed in
    Lietotajs anna =
        testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("ANNA"), QStringLiteral("17_TTTF"));
    const int n = VeidotPasutijumuPiegadatajam(c(), anna, h, "USD", 57);
    ASSERT_GT(n, 0);
    EXPECT_EQ(pasutijums(n), QStringLiteral("%1|57|1 ART-A 4/4@1 USD").arg(k1));
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT IEVKODS FROM O_PASPAV WHERE ISN=:H", {{"H", n}}), "ANNA");
    EXPECT_EQ(skaitlis("SELECT ATLAIDE FROM O_PASPRC WHERE ISPASPAV=:H", {{"H", n}}), 0);
    EXPECT_TRUE(ValutuKodi(c()).isEmpty());
    ievietot("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 1)", {{"D", QDate(2026, 1, 1)}});
    ievietot("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('EUR', :D, 1)", {{"D", QDate(2026, 1, 1)}});
    ievietot("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 2)", {{"D", QDate(2026, 2, 1)}});
    // USD has two dated rates and was entered first, yet each code comes once and in alphabetical
    // order.
    EXPECT_EQ(ValutuKodi(c()), QStringList({"EUR", "USD"}));
}

// A carries both a new purchase price (3) and a net price (2.5), B only a net price (7), so the
// price in the result tells which source was used.
TEST_F(PiegPasutijumi, PerSupplierAndSummary) {
    const int s1 = k2, s2 = k3;
    izpildit("UPDATE N_KLPREC SET ISPRKLIENT=:S, NEWIEPCENA=3, NET_CENA=2.5 WHERE ISN=:P",
             {{"S", s1}, {"P", pa}});
    izpildit("UPDATE N_KLPREC SET ISPRKLIENT=:S, NET_CENA=7 WHERE ISN=:P", {{"S", s2}, {"P", pb}});
    const int a = veids(2, "N1"), b = veids(2, "N2");
    rinda(a, pa, 2, 10, 0, 21, 1);
    rinda(b, pa, 3, 10, 0, 21, 3);
    rinda(b, pb, 1, 10, 0, 21, 1);
    commit();
    EXPECT_TRUE(PrecesBezPiegadataja(c(), {a, b}).isEmpty());
    // the ordered quantities summed per supplier; B has no new purchase price: its latest receipt
    // stopped at the second supplier's line, the run keeps the first supplier's order alone
    const int bija = int(skaitlis("SELECT COUNT(*) FROM O_PASPAV"));
    // Stops the run at its second step, when the first supplier's order is already written.
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    const PiegadatajuPasutijumuIznakums s =
        PasutijumiPiegadatajiemNoIezimetajiem(c(), d.LietotajaDati(), {a, b}, stop);
    EXPECT_TRUE(s.partraukts);
    ASSERT_EQ(s.jaunie.size(), 1u);
    EXPECT_EQ(pasutijums(s.jaunie[0]), QStringLiteral("%1|AUTO|1 ART-A 5/5@3").arg(s1));
    // Exactly one more order than before: the interrupted supplier leaves no empty header behind.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPAV"), bija + 1);

    // The same source orders can be used again: the full run makes a new order for the first
    // supplier too. A comes to 2 + 3 = 5 at the new purchase price 3. B falls back to its receipt
    // price 1, not to its net price 7.
    std::vector<int> r = PasutijumiPiegadatajiemNoIezimetajiem(c(), d.LietotajaDati(), {a, b}).jaunie;
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(pasutijums(r[0]), QStringLiteral("%1|AUTO|1 ART-A 5/5@3").arg(s1));
    EXPECT_EQ(pasutijums(r[1]), QStringLiteral("%1|AUTO|1 ART-B 1/1@1").arg(s2));

    // confirmed quantities, one line per source order number
    r = SummariePasutijumi(c(), d.LietotajaDati(), {a, b}).jaunie;
    ASSERT_EQ(r.size(), 2u);
    // The confirmed 1 and 3 stay on separate lines at the net price 2.5. A is on both orders and
    // the number uses the first, N1; B is only on N2, hence KOP-N2.
    EXPECT_EQ(pasutijums(r[0]), QStringLiteral("%1|KOP-N1|1 ART-A 1/1@2.5 ART-A 3/3@2.5").arg(s1));
    EXPECT_EQ(pasutijums(r[1]), QStringLiteral("%1|KOP-N2|1 ART-B 1/1@7").arg(s2));

    // goods without a supplier: each its own order of client 1, and the summary refuses them all
    rinda(a, ps, 1, 1, 0, 21, 1);
    commit();
    EXPECT_EQ(PrecesBezPiegadataja(c(), {a, b}), QStringList{"ART-S P"});
    r = PasutijumiPiegadatajiemNoIezimetajiem(c(), d.LietotajaDati(), {a}).jaunie;
    ASSERT_EQ(r.size(), 2u);
    // The order without a supplier comes before the supplier's own, and its price is 0.
    EXPECT_EQ(pasutijums(r[0]), "1|AUTO|1 ART-S 1/1@0");
}

} // namespace

namespace {

// Adds goods to an existing order from entries of goods key, quantity and price with tax, then
// checks that a locked date blocks the same call.
TEST_F(PiegPasutijumi, LinesFromTheGoodsList) {
    izpildit("UPDATE N_KLPREC SET NODOKLIS=21");
    const int h = veids(2, "L-1");
    izpildit("UPDATE O_PASPAV SET PIECENOJ=-5 WHERE ISN=:H", {{"H", h}});
    commit();
    QString zina;
    // Five entries give two lines: the zero quantity and the zero goods key are left out, and B
    // gets no line from its second entry either. The tax of 21 is taken off the prices: 12.1 /
    // 1.21 = 10 and 1.21 / 1.21 = 1.
    ASSERT_TRUE(PasutijumsNoSaraksta(
        c(), d.LietotajaDati(), h, {{pa, 2, 12.1}, {pb, 0, 5}, {ps, 1, 1.21}, {0, 9, 9}, {pb, 4, 1}}, zina));
    EXPECT_EQ(pasutijums(h), QStringLiteral("%1|L-1|2 ART-A 2/2@10 ART-S 1/1@1").arg(k1));
    // The header's PIECENOJ of -5 is copied to both lines as their discount, so the smallest and
    // the largest add up to -10.
    EXPECT_EQ(skaitlis("SELECT MIN(ATLAIDE) + MAX(ATLAIDE) FROM O_PASPRC WHERE ISPASPAV=:H", {{"H", h}}),
              -10);
    // a locked order date adds nothing
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2026, 12, 10)}});
    commit();
    EXPECT_FALSE(PasutijumsNoSaraksta(c(), d.LietotajaDati(), h, {{pb, 1, 1}}, zina));
    EXPECT_EQ(zina, "Datums ir bloķēts, izrakstīt nedrīkst !!!");
    // Still the two lines from the first call: the refused one returned false, set the message and
    // wrote nothing.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV=:H", {{"H", h}}), 2);
}

} // namespace
