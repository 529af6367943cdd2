/*
 * Checks how buyers' open lines are gathered into one order to a supplier for a row of the
 * delivery schedule. pirkums creates the buyers' lines, sagatavot runs the preparation for the
 * period 1 to 17 December, and apstipr and saite read back what it wrote on each line. A line that
 * has been taken carries a link to the supplier's order line, and this link keeps it out of later
 * runs. The tests also cover failure, a locked date and the separate mark for a delivery that is
 * not to be sent.
 */
#include "documents/pasutijumi/piegadatajiem/GrafikaSagatavosana.h"
#include "platform/db/Query.h"
#include "tests/documents/pasutijumi/piegadatajiem/PiegadatajuVide.h"

// Buyers' orders of December for goods of supplier 2, and a schedule row of that supplier.
class GrafikaSagatavosana : public PiegadatajuVide {
protected:
    // Each call makes an order of its own with one line and returns the line's ISN, so a test can
    // follow every share separately. The counter keeps the order numbers distinct.
    int pirkums(int prece, double daudz, int diena = 10, double cena = 2) {
        const int h = pasutijums("B" + QString::number(++skaits), QDate(2026, 12, diena), "PIEGADPIRCEJS=2");
        return rinda(h, prece, daudz, cena, 0, 21, daudz);
    }
    // tek is the next order number, passed by reference: a run that creates an order uses it and
    // raises it by one. The row's isn 77 turns up later in APMNOTEIKUMI of the new header.
    GrafikaRezultats sagatavot(int& tek) {
        GrafikaRinda g;
        g.isn = 77;
        g.klients = k2;
        g.nodala = nodA;
        g.datums = QDate(2026, 12, 18);
        return GrafikaPiegadatajaPasutijums(c(), d.LietotajaDati(), g, QDate(2026, 12, 1),
                                            QDate(2026, 12, 17), tek);
    }
    double apstipr(int l) {
        return skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:L", {{"L", l}});
    }
    // The tests read 0 as "not linked" and a positive number as "taken into a supplier's order".
    int saite(int l) { return int(skaitlis("SELECT ISPASPRC_SAIST FROM O_PASPRC WHERE ISN=:L", {{"L", l}})); }
    int skaits = 0;
};

// Pallets of 20 for 10 + 15 + 20: 60, shared 13, 20 and the rest 27; a goods item without pallets
// keeps its total and every share rounds (halves to even).
TEST_F(GrafikaSagatavosana, PalletRoundingWithSharesAddingUp) {
    // The rounding is set on the supplier and the pallet size on the goods, and both are needed:
    // 45 / 20 = 2.25 pallets, rounded up to 3, gives 60. py has no pallet size and stays at 4.
    izpildit("UPDATE N_KLIENT SET PASUT_ROUND=3 WHERE ISN=:K", {{"K", k2}});
    izpildit("UPDATE N_KLPREC SET SKPALETE=20 WHERE ISN=:P", {{"P", px}});
    // The local d hides the fixture's d inside this test only; sagatavot is a member function and
    // still uses the fixture's.
    const int a = pirkums(px, 15), b = pirkums(px, 10, 11, 4), d = pirkums(px, 20);
    const int y1 = pirkums(py, 2.5), y2 = pirkums(py, 1.5);
    const int vecs = pirkums(px, 5, 30); // after the period: not taken
    const int z = pirkums(pz, 5);        // another supplier's goods
    commit();
    int tek = 300;
    const GrafikaRezultats r = sagatavot(tek);
    ASSERT_TRUE(r.kluda.isEmpty()) << r.kluda.toStdString();
    EXPECT_EQ(r.rindas, 2);
    EXPECT_EQ(r.numurs, "300");
    EXPECT_EQ(tek, 301);
    db::Query q(
        c(),
        "SELECT ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, CENA FROM O_PASPRC WHERE ISPASPAV=:H ORDER BY ISPRECE");
    q.setParam(u"H", r.isn);
    q.open();
    EXPECT_EQ(q.field(0).asInt(), px);
    EXPECT_DOUBLE_EQ(q.field(1).asDouble(), 60);
    EXPECT_DOUBLE_EQ(q.field(2).asDouble(), 60);
    // The average is weighted by quantity: (30 + 40 + 40) / 45 = 2.444, not the plain mean of the
    // three prices.
    EXPECT_NEAR(q.field(3).asDouble(), (15 * 2 + 10 * 4 + 20 * 2) / 45.0, 1e-9); // the buyers' average
    q.next();
    EXPECT_DOUBLE_EQ(q.field(1).asDouble(), 4);
    q.close();
    // Each share is its part of 60: 10 / 45 gives 13.33, so 13, and 15 / 45 gives 20. The last
    // line takes 60 - 13 - 20 = 27, so the shares add up to the ordered total.
    EXPECT_DOUBLE_EQ(apstipr(b), 13);
    EXPECT_DOUBLE_EQ(apstipr(a), 20);
    EXPECT_DOUBLE_EQ(apstipr(d), 27);
    // 1.5 and 2.5 both round to 2 because halves go to the even number; the sum is still 4.
    EXPECT_DOUBLE_EQ(apstipr(y2), 2);
    EXPECT_DOUBLE_EQ(apstipr(y1), 2);
    EXPECT_GT(saite(a), 0);
    EXPECT_EQ(saite(vecs), 0);
    EXPECT_EQ(saite(z), 0);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT APMNOTEIKUMI FROM O_PASPAV WHERE ISN=:H", {{"H", r.isn}}),
              "77");
    // linked lines feed no second order
    const GrafikaRezultats otrs = sagatavot(tek);
    // The call uses the same goods and period, but the lines that matched are linked by now, so
    // nothing is left to order.
    EXPECT_EQ(otrs.rindas, 0);
}

// Runs one set of buyers' lines through a refused insert, a normal run and a locked day, checking
// each time what stays in the database.
TEST_F(GrafikaSagatavosana, ZeroTotalsLockedDateAndAFailingLine) {
    const int nulle = pirkums(px, 0);
    const int y = pirkums(py, 3);
    commit();
    int tek = 10;
    // a line the database refuses leaves no header and takes no number
    izpildit("CREATE EXCEPTION PIEG_TESTS 'refused'");
    // The trigger refuses only an unlinked line of 3 units of py under a header with PIEGADPIRCEJS
    // 1, the supplier's side. Buyers' lines are not affected, so the failure hits after the header
    // has been written.
    izpildit(
        QString(
            "CREATE TRIGGER PIEG_TESTS_BI FOR O_PASPRC BEFORE INSERT AS BEGIN IF (NEW.ISPRECE = %1 AND "
            "NEW.ISPASPRC_SAIST IS NULL AND NEW.DAUDZUMS = 3 AND EXISTS (SELECT 1 FROM O_PASPAV WHERE ISN = "
            "NEW.ISPASPAV AND PIEGADPIRCEJS = 1)) THEN EXCEPTION PIEG_TESTS; END")
            .arg(py));
    commit();
    const int pirms = pasutijumuSkaits();
    // The exception reaches the caller, and the header count, the number and the link all have to
    // be as they were before.
    EXPECT_ANY_THROW(sagatavot(tek));
    EXPECT_EQ(pasutijumuSkaits(), pirms);
    EXPECT_EQ(tek, 10);
    EXPECT_EQ(saite(y), 0);
    // With the trigger gone, the same lines can be ordered, which shows that the failed run left
    // them usable.
    izpildit("DROP TRIGGER PIEG_TESTS_BI");
    commit();

    const GrafikaRezultats r = sagatavot(tek);
    EXPECT_EQ(r.rindas, 1); // the goods whose quantities add up to 0 get no line
    EXPECT_EQ(saite(nulle), 0);
    EXPECT_GT(saite(y), 0);

    // The locked day is the schedule row's own date, 18.12.2026, not a day of the buyers' period.
    // The refusal comes back as text in kluda and no header is added.
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('18.12.2026', 'T')");
    commit();
    const int tagad = pasutijumuSkaits();
    EXPECT_EQ(sagatavot(tek).kluda, "Datums ir bloķēts, datus ievadīt nedrīkst !!!");
    EXPECT_EQ(pasutijumuSkaits(), tagad);
}

TEST_F(GrafikaSagatavosana, NotToSendMarkAndItsRefusal) {
    GrafikaRinda g;
    g.isn = 77;
    g.klients = k2;
    g.nodala = nodA;
    g.datums = QDate(2026, 12, 18);
    // This call takes no number argument: the header gets the fixed text "NESŪTĪT" as its number
    // and ATKR_FLAG 4 as its mark.
    const GrafikaRezultats r = GrafikaNesutit(c(), d.LietotajaDati(), g);
    ASSERT_TRUE(r.kluda.isEmpty());
    db::Query q(c(), "SELECT ATKR_FLAG, NR_PAVADZ, APMNOTEIKUMI, PIEGADPIRCEJS FROM O_PASPAV WHERE ISN=:H");
    q.setParam(u"H", r.isn);
    q.open();
    EXPECT_EQ(q.field(0).asInt(), 4);
    EXPECT_EQ(q.field(1).asString(), "NESŪTĪT");
    EXPECT_EQ(q.field(2).asString(), "77");
    EXPECT_EQ(q.field(3).asInt(), 1);
    q.close();
    const int pirms = pasutijumuSkaits();
    // A header for this schedule row already exists, so the second call is refused and the count
    // stays the same.
    EXPECT_EQ(GrafikaNesutit(c(), d.LietotajaDati(), g).kluda, "Pasūtījums jau izveidots !!!");
    EXPECT_EQ(pasutijumuSkaits(), pirms);
}
