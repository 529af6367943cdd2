/*
 * Checks the document sums the database computes itself against amounts worked out by hand or
 * recomputed in C++. A test inserts a header, keeps the key that RETURNING ISN gives back, and
 * binds it as the parent key of the lines it adds. The sums are then read from the stored header,
 * from the result of a procedure, or from both. Nothing on the C++ side writes a total, so a
 * changed rounding or VAT rule in the schema shows up here as a differing number.
 */
#include "SchemaFixture.h"
#include <cmath>

// Header totals follow the lines through the line triggers.
TEST_F(SchemaDb, ReceivingTotalsFollowTheLines) {
    qint64 h = insert("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM) VALUES (1, '01.03.2024') RETURNING ISN");
    // The discount is a signed percentage: 10 * 2 * 0.9 = 18 without VAT, and 21 % of that is
    // 3.78.
    exec("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, PARD_CENA, VALUTA, "
         "VAL_KURSS) "
         "VALUES (:H, 1, 10, 2, -10, 21, 3.63, 'USD', 2)",
         {{"H", h}});
    exec("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, VAL_KURSS) VALUES (:H, 2, 3, "
         "1.005, 12, 0)",
         {{"H", h}});
    db::Query q(c(), "SELECT * FROM O_PAVADZ WHERE ISN = :H");
    q.setParam(u"H", h);
    q.open();
    // The lines add up to 21.015 and the header holds 21.02, so the stored sum is rounded to
    // cents.
    EXPECT_DOUBLE_EQ(q.field(u"BEZPVNSUMMA").asDouble(), 21.02); // 18 + 3.015
    EXPECT_DOUBLE_EQ(q.field(u"PVNSUMMA").asDouble(), 4.14);     // 3.78 + 0.3618
    EXPECT_DOUBLE_EQ(q.field(u"KOPSUMMA").asDouble(), 25.16);
    // PARD_CENA already contains VAT: 10 * 3.63 = 36.3, of which 36.3 * 21 / 121 = 6.3 is tax. The
    // second line has no sale price and adds nothing.
    EXPECT_DOUBLE_EQ(q.field(u"PARDKOPSUMMA").asDouble(), 36.3);
    EXPECT_DOUBLE_EQ(q.field(u"PARDPVNSUMMA").asDouble(), 6.3);
    EXPECT_DOUBLE_EQ(q.field(u"PARDBEZPVNSUMMA").asDouble(), 30);
    // Each line is divided by its own rate, 18 / 2 and 3.015 / 1, and the sum keeps its third
    // decimal, unlike the totals above.
    EXPECT_NEAR(q.field(u"VALUTBEZPVNSUM").asDouble(), 9 + 3.015, 1e-9); // rate 0 counts as 1
    q.close();

    // Deleting must recompute the header too: only the first line is left, 18 + 3.78 = 21.78.
    exec("DELETE FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE = 2", {{"H", h}});
    EXPECT_DOUBLE_EQ(num("SELECT KOPSUMMA FROM O_PAVADZ WHERE ISN = :H", {{"H", h}}), 21.78);
}

// The sums that the sales checks compare must agree with what the procedure stores.
TEST_F(SchemaDb, SalesTotalsSatisfyTheWaybillSumChecks) {
    qint64 h = insert("INSERT INTO O_PAVOUT (ISNODALA, DATUMS, CITAS_IZM, CITAS2_IZM, CITAS_18) "
                      "VALUES (1, '01.03.2024', 5, 1.25, 1.05) RETURNING ISN");
    // The four cases are a discount with a further -2 % skonto, a plain line at 12 %, a markup
    // whose price has three decimals, and a negative quantity. skonto is a db::Value so that NULL
    // and 0.0 are both written and must count alike.
    struct Line {
        double cena, qty, piecenoj, nodoklis;
        db::Value skonto;
    } lines[] = {
        {10, 3, -10, 21, -2.0}, {4.99, 7, 0, 12, nullptr}, {1.333, 3, 5, 21, 0.0}, {2, -1, 0, 21, nullptr}};
    for (const Line& l : lines)
        exec("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, PIECENOJ, NODOKLIS, SKONTO_ATL, "
             "IEP_CENA) "
             "VALUES (:H, 1, :C, :Q, :P, :N, :S, 1)",
             {{"H", h}, {"C", l.cena}, {"Q", l.qty}, {"P", l.piecenoj}, {"N", l.nodoklis}, {"S", l.skonto}});

    // value without VAT as the checks compute it
    double lineSum = 0, baseSum = 0, vat = 0;
    for (const Line& l : lines) {
        // A negative piecenoj lowers the price and a positive one raises it: 10 * 3 * 0.9 = 27,
        // and 1.333 * 3 * 1.05 = 4.19895.
        double base = l.cena * l.qty * (1 + l.piecenoj / 100);
        double s = l.skonto.isNull() ? 0 : l.skonto.toDouble();
        baseSum += base;
        // The skonto applies after the discount, 27 * 0.98 = 26.46. baseSum stays without it
        // because the second check below removes SKONTO_SUM from the header.
        lineSum += base * (1 + s / 100);
        vat += base * (1 + s / 100) * l.nodoklis / 100;
    }
    db::Query q(c(), "SELECT * FROM O_PAVOUT WHERE ISN = :H");
    q.setParam(u"H", h);
    q.open();
    const double bez = q.field(u"BEZPVNSUMMA").asDouble();
    // the check run before printing: lines + other costs within 0.05
    EXPECT_LE(std::abs(std::round(lineSum * 100) / 100 + 5 + 1.25 - bez), 0.05);
    // the repair run: header minus other costs and discount against the lines without it, within 0.02
    EXPECT_LE(std::abs(bez - 5 - 1.25 - q.field(u"SKONTO_SUM").asDouble() - std::round(baseSum * 100) / 100),
              0.02);
    // CITAS_18 is added to the header's VAT after the lines' VAT is rounded: 10.21 + 1.05 = 11.26.
    EXPECT_NEAR(q.field(u"PVNSUMMA").asDouble(), std::round(vat * 100) / 100 + 1.05, 1e-9);
    EXPECT_NEAR(q.field(u"KOPSUMMA").asDouble(), bez + q.field(u"PVNSUMMA").asDouble(), 1e-9);
    // Purchase value at price 1 is the net quantity, 3 + 7 + 3 - 1 = 12.
    EXPECT_DOUBLE_EQ(q.field(u"IEPBEZPVNSUMMA").asDouble(), 12);

    auto r = db::execProcedure(c(), "IZRPAVSUM", {{"ISN", h}});
    // The procedure returns the lines alone, unrounded and without the other costs, which come
    // back in fields of their own.
    EXPECT_NEAR(r.value(u"BEZPVN").toDouble(), lineSum, 1e-9);
    EXPECT_NEAR(r.value(u"PVN").toDouble(), vat, 1e-9);
    // Only the discounted line counts here; the 5 % markup of the third line does not reduce the
    // sum.
    EXPECT_NEAR(r.value(u"ATLAIDE").toDouble(), 3.0, 1e-9); // 10 * 3 * 10 %
    EXPECT_NEAR(r.value(u"ATLAIDARPVN").toDouble(), 3.63, 1e-9);
    EXPECT_NEAR(r.value(u"SKONTOBEZPVN").toDouble(), -0.54, 1e-9); // 27 * -2 %
    EXPECT_NEAR(r.value(u"CITAS_IZM").toDouble(), 6.25, 1e-9);
    EXPECT_NEAR(r.value(u"CITAS_18").toDouble(), 1.05, 1e-9);

    // changing the other costs and running the procedure by name updates the header
    exec("UPDATE O_PAVOUT SET CITAS_IZM = 0 WHERE ISN = :H", {{"H", h}});
    exec("EXECUTE PROCEDURE UPD_O_PAVOUT_SUM :H", {{"H", h}});
    // CITAS2_IZM is still 1.25, so the total falls by exactly the 5 that was cleared.
    EXPECT_NEAR(num("SELECT BEZPVNSUMMA FROM O_PAVOUT WHERE ISN = :H", {{"H", h}}), bez - 5, 1e-9);
}

// A sum over no lines must count as 0 rather than turn the total into NULL, and the other costs
// bring no VAT with them.
TEST_F(SchemaDb, WaybillWithoutLinesHasOnlyItsOtherCosts) {
    qint64 h = insert(
        "INSERT INTO O_PAVOUT (ISNODALA, DATUMS, CITAS_IZM) VALUES (1, '01.03.2024', 2) RETURNING ISN");
    db::execProcedure(c(), "UPD_O_PAVOUT_SUM", {{"ISPAVOUT", h}});
    EXPECT_DOUBLE_EQ(num("SELECT BEZPVNSUMMA FROM O_PAVOUT WHERE ISN = :H", {{"H", h}}), 2);
    EXPECT_DOUBLE_EQ(num("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN = :H", {{"H", h}}), 2);
}

TEST_F(SchemaDb, OrderAndTransferTotalsFollowTheirLines) {
    qint64 o = insert("INSERT INTO O_PASPAV (ISNODALA, DATUMS) VALUES (1, '01.03.2024') RETURNING ISN");
    exec("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) VALUES (:H, 1, 4, 2.5, "
         "-20, 21)",
         {{"H", o}});
    // 4 * 2.5 * 0.8 = 8, and with 21 % VAT 9.68.
    EXPECT_DOUBLE_EQ(num("SELECT BEZPVNSUMMA FROM O_PASPAV WHERE ISN = :H", {{"H", o}}), 8);
    EXPECT_DOUBLE_EQ(num("SELECT KOPSUMMA FROM O_PASPAV WHERE ISN = :H", {{"H", o}}), 9.68);

    qint64 t = insert(
        "INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS) VALUES (1, 2, '01.03.2024') RETURNING ISN");
    exec("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS) VALUES (:H, 1, 2, "
         "3, 5, 21)",
         {{"H", t}});
    db::Query q(c(), "SELECT * FROM O_PARPAV WHERE ISN = :H");
    q.setParam(u"H", t);
    q.open();
    // A transfer is valued twice: at PARD_CENA, here without VAT, 2 * 5 = 10, and at the purchase
    // price CENA, 2 * 3 = 6.
    EXPECT_DOUBLE_EQ(q.field(u"BEZPVNSUMMA").asDouble(), 10);
    EXPECT_DOUBLE_EQ(q.field(u"KOPSUMMA").asDouble(), 12.1);
    EXPECT_DOUBLE_EQ(q.field(u"IEPBEZPVNSUMMA").asDouble(), 6);
    EXPECT_DOUBLE_EQ(q.field(u"IEPPVNSUMMA").asDouble(), 1.26);
    q.close();

    // a line moved to another order updates both orders
    qint64 o2 = insert("INSERT INTO O_PASPAV (ISNODALA, DATUMS) VALUES (1, '01.03.2024') RETURNING ISN");
    // The update changes the parent key, so the order the line leaves must drop to 0 as well as
    // the new one gaining 9.68.
    exec("UPDATE O_PASPRC SET ISPASPAV = :B WHERE ISPASPAV = :A", {{"A", o}, {"B", o2}});
    EXPECT_DOUBLE_EQ(num("SELECT KOPSUMMA FROM O_PASPAV WHERE ISN = :H", {{"H", o}}), 0);
    EXPECT_DOUBLE_EQ(num("SELECT KOPSUMMA FROM O_PASPAV WHERE ISN = :H", {{"H", o2}}), 9.68);
}

TEST_F(SchemaDb, RepricingActTotalIsTheChangeOfTheSaleValue) {
    // This goods row supplies the 12 % for the second act line, which is inserted without
    // NODOKLIS.
    exec("INSERT INTO N_KLPREC (ISN, NODOKLIS) VALUES (5, 12)");
    qint64 a = insert("INSERT INTO O_PARCPV (ISNODALA, DATUMS) VALUES (1, '01.03.2024') RETURNING ISN");
    exec("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, CENA_NO, CENA_UZ, DAUDZUMS, NODOKLIS) VALUES (:A, 1, "
         "2.42, 3.63, 10, 21)",
         {{"A", a}});
    exec("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, CENA_NO, CENA_UZ, DAUDZUMS) VALUES (:A, 5, 2.24, 1.12, 1)",
         {{"A", a}});
    auto r = db::execProcedure(c(), "PARCENPAVSUM", {{"ISN", a}});
    // Each line gives (new price - old price) * quantity, VAT included: 1.21 * 10 = 12.1 and -1.12
    // * 1. The tax inside is 12.1 * 21 / 121 = 2.1 and 1.12 * 12 / 112 = 0.12.
    EXPECT_NEAR(r.value(u"ARPVN").toDouble(), 12.1 - 1.12, 1e-9);
    EXPECT_NEAR(r.value(u"PVN").toDouble(), 2.1 - 0.12, 1e-9); // the second line at the goods' rate
    // A key with no act lines behind it must give 0.
    auto none = db::execProcedure(c(), "PARCENPAVSUM", {{"ISN", 999}});
    EXPECT_DOUBLE_EQ(none.value(u"ARPVN").toDouble(), 0);
}
