/*
 * Checks the spreading of extra costs over the marked lines of a waybill and the reverse task,
 * purchase prices worked out from a total. SaglabatUnSadalitIzmaksas compares the given costs with
 * those stored in the header and spreads just the difference, in proportion to the lines' purchase
 * sums, so a repeated save changes nothing. IepCenasNoSummas divides a typed sum by sale value
 * instead. Locks and bad input must be refused before anything is written. Currency conversion,
 * percentages and the cost names are covered as well.
 */
#include "documents/sanemsana/PieskIzmaksas.h"
#include "SanemsanaVide.h"

namespace {

class PieskIzmaksasT : public SanemsanaVide {
protected:
    // A line with VAT 0, so its purchase sum with VAT is price × quantity × (1 + discount/100).
    int bezPvn(int h, double daudz, double cena, double atlaide = 0) {
        // A discount is stored as a negative percentage: price 50 with -10 counts as 45, so 2
        // units make 90.
        const int r = rinda(h, preceX, daudz, cena);
        izpildit("UPDATE O_PRECE SET NODOKLIS = 0, ATLAIDE = :A WHERE ISN = :I", {{"A", atlaide}, {"I", r}});
        return r;
    }
    double kol(const char* k, int isn) {
        // A column name cannot be a query parameter, so it is put into the text; the callers pass
        // constants.
        return skaitlis(QString("SELECT %1 FROM O_PRECE WHERE ISN = :I").arg(k), {{"I", isn}});
    }
};

TEST_F(PieskIzmaksasT, ChangeSpreadByPurchaseSumsWithAndWithoutDiscountOnlyOnce) {
    const int h = galva("D-1", QDate(2024, 3, 5));
    const int r1 = bezPvn(h, 3, 100);     // 300
    const int r2 = bezPvn(h, 4, 25);      // 100
    const int r3 = bezPvn(h, 2, 50, -10); // 90 with discount
    const int nulle = bezPvn(h, 0, 50);   // marked, quantity 0
    const int nav = bezPvn(h, 1, 1000);   // not marked
    commit();
    PieskIzmaksas izm = LasitPieskIzmaksas(c(), h);
    // The base is 300 + 100 = 400. The first line takes 75, or 25 a unit, and goes from 100 to
    // 125; the second takes 25, or 6.25 a unit, and goes from 25 to 31.25.
    izm.trans2 = 100;
    ASSERT_EQ(SaglabatUnSadalitIzmaksas(d, c(), h, izm, {r1, r2, nulle}, false).nr, 0);
    EXPECT_DOUBLE_EQ(kol("CENA", r1), 125);
    EXPECT_DOUBLE_EQ(kol("CENA", r2), 31.25);
    EXPECT_DOUBLE_EQ(kol("CITASIZM_TAJA_SK", r1), 75);
    EXPECT_DOUBLE_EQ(kol("CITASIZM_TAJA_SK", r2), 25);
    // A line with quantity 0 has no purchase sum, so it takes no share and keeps its price
    // although it is marked.
    EXPECT_DOUBLE_EQ(kol("CENA", nulle), 50);
    EXPECT_DOUBLE_EQ(kol("CITASIZM_TAJA_SK", nulle), 0);
    EXPECT_DOUBLE_EQ(kol("CENA", nav), 1000);
    EXPECT_EQ(skaitlis("SELECT TRANS2_IZM FROM O_PAVADZ WHERE ISN = :H", {{"H", h}}), 100);

    // saved again unchanged: nothing more is spread
    ASSERT_EQ(SaglabatUnSadalitIzmaksas(d, c(), h, izm, {r1, r2}, false).nr, 0);
    EXPECT_DOUBLE_EQ(kol("CENA", r1), 125);

    // a discounted line: its discounted price takes the whole 90, its cost price 100
    izm.muitas = 90;
    ASSERT_EQ(SaglabatUnSadalitIzmaksas(d, c(), h, izm, {r3}, false).nr, 0);
    EXPECT_DOUBLE_EQ(kol("CENA", r3), 100);
    EXPECT_DOUBLE_EQ(kol("CITASIZM_TAJA_SK", r3), 100);

    // lowering a cost takes the decrease off the marked lines
    izm.muitas = 0;
    ASSERT_EQ(SaglabatUnSadalitIzmaksas(d, c(), h, izm, {r3}, false).nr, 0);
    // The way back passes through division by 0.9, so the result is compared with a tolerance.
    EXPECT_NEAR(kol("CENA", r3), 50, 1e-9);
}

TEST_F(PieskIzmaksasT, SharesAreWholeCentsAddingUpExactlyAndRaiseTheThirdPriceWhenAsked) {
    const int h = galva("D-2", QDate(2024, 3, 5));
    const QList<int> r = {bezPvn(h, 1, 10), bezPvn(h, 1, 10), bezPvn(h, 1, 10)};
    commit();
    PieskIzmaksas izm;
    izm.bank = 100;
    ASSERT_EQ(SaglabatUnSadalitIzmaksas(d, c(), h, izm, r, true).nr, 0);
    QStringList dalas;
    for (int isn : r)
        dalas << QString::number(kol("CITASIZM_TAJA_SK", isn));
    // 100 / 3 does not come out in cents: three shares of 33.33 leave one cent, which goes to the
    // first line so that the sum is exactly 100.
    EXPECT_EQ(dalas.join(' '), "33.34 33.33 33.33");
    EXPECT_NEAR(skaitlis("SELECT SUM(CITASIZM_TAJA_SK) FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", h}}), 100,
                1e-9);
    // The last argument true also adds the share per unit to the third additional price; with
    // quantity 1 that is the whole 33.34.
    EXPECT_NEAR(kol("CENA_PAP3", r[0]), 33.34, 1e-9);
}

TEST_F(PieskIzmaksasT, LockedWaybillOrDateRefusedWithNothingWritten) {
    const int h = galva("D-3", QDate(2024, 3, 5), 0, 0, "PZ_BLOK='T'");
    const int r1 = bezPvn(h, 1, 10);
    const int h2 = galva("D-4", QDate(2024, 3, 9));
    const int r2 = bezPvn(h2, 2, 10);
    // With a sale price present, the missing-price refusal is ruled out, so the error below comes
    // from the blocked day.
    izpildit("UPDATE O_PRECE SET PARD_CENA = 20 WHERE ISN = :I", {{"I", r2}});
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2024, 3, 9)}});
    commit();
    PieskIzmaksas izm;
    izm.trans2 = 10;
    EXPECT_EQ(SaglabatUnSadalitIzmaksas(d, c(), h, izm, {r1}, false).teksts,
              "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!");
    EXPECT_EQ(SaglabatUnSadalitIzmaksas(d, c(), h2, izm, {r2}, false).teksts,
              "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    EXPECT_EQ(IepCenasNoSummas(d, c(), h2, {r2}, "100").nr, 2);
    // The header costs are checked too: a refusal must come before the header is saved, not just
    // before the lines change.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE TRANS2_IZM <> 0"), 0);
    EXPECT_DOUBLE_EQ(kol("CENA", r1), 10);
    EXPECT_DOUBLE_EQ(kol("CENA", r2), 10);
}

TEST_F(PieskIzmaksasT, CurrencyAmountsPercentageAndCostNames) {
    ievietot("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', :D, 0.9)",
             {{"D", QDate(2024, 3, 1)}});
    // This local date hides the fixture's member d, hence this->d in the calls below.
    const QDate d(2024, 3, 5);
    // The rate multiplies on the way in, 100 × 0.9 = 90, and divides on the way out, 90 / 0.9 =
    // 100.
    EXPECT_EQ(IzmaksaNoValutas(this->d, "100", "USD", d).value_or(-1), 90);
    EXPECT_EQ(IzmaksaValutaTeksts(this->d, 90, "USD", d), "100");
    EXPECT_FALSE(IzmaksaNoValutas(this->d, "abc", "USD", d));
    EXPECT_FALSE(IzmaksaNoValutas(this->d, "100", "", d));
    EXPECT_FALSE(IzmaksaNoValutas(this->d, "100", "GBP", d)); // no rate: 1, the cost stays
    EXPECT_EQ(IzmaksaValutaTeksts(this->d, 90, "GBP", d), "");
    const int h = galva("D-5", d, 0, 0, "KOPSUMMA=1210");
    // 5 % of the waybill total 1210 is 60.5; text that is not a number gives no value.
    EXPECT_EQ(TransportsNoProcentiem(c(), h, "5").value_or(-1), 60.5);
    EXPECT_FALSE(TransportsNoProcentiem(c(), h, "x"));

    SaglabatCitoIzmaksuNosaukumus(c(), this->d.LietotajaDati(), {"", "", ""});
    EXPECT_EQ(CitoIzmaksuNosaukumi(c()).join('|'), "||");
    SaglabatCitoIzmaksuNosaukumus(c(), this->d.LietotajaDati(), {"Apdrošināšana", "", "Muita 2"});
    // Names keep their positions: an empty one in the middle stays empty and the third does not
    // move up.
    EXPECT_EQ(CitoIzmaksuNosaukumi(c()).join('|'), "Apdrošināšana||Muita 2");
}

TEST_F(PieskIzmaksasT, PurchasePricesFromASumWithItsThreeMessages) {
    const int h = galva("D-6", QDate(2024, 3, 5));
    const int r1 = bezPvn(h, 2, 1);
    const int r2 = bezPvn(h, 4, 1);
    const int r3 = bezPvn(h, 1, 7);
    izpildit("UPDATE O_PRECE SET PARD_CENA = 0 WHERE ISPAVADZ = :H", {{"H", h}});
    commit();
    // The three refusals are reached one by one: no marked lines, a sum that is not a number, and
    // marked lines without any sale value to divide by.
    EXPECT_EQ(IepCenasNoSummas(d, c(), h, {}, "500").atslega, "btParrekIepSummuClick1");
    EXPECT_EQ(IepCenasNoSummas(d, c(), h, {r1}, " x ").fokuss, "edIepSumma");
    EXPECT_EQ(IepCenasNoSummas(d, c(), h, {r1, r2}, "500").atslega, "btParrekIepSummuClick3");
    izpildit("UPDATE O_PRECE SET PARD_CENA = 300 WHERE ISN = :I", {{"I", r1}});
    izpildit("UPDATE O_PRECE SET PARD_CENA = 100 WHERE ISN = :I", {{"I", r2}});
    // Spaces around the sum are accepted. The sale values are 2 × 300 = 600 and 4 × 100 = 400, so
    // 500 splits into 300 and 200, which makes 150 and 50 per unit.
    ASSERT_EQ(IepCenasNoSummas(d, c(), h, {r1, r2}, " 500 ").nr, 0);
    EXPECT_DOUBLE_EQ(kol("CENA", r1), 150);
    EXPECT_DOUBLE_EQ(kol("CENA", r2), 50);
    EXPECT_DOUBLE_EQ(kol("CENA", r3), 7);
    EXPECT_EQ(
        skaitlis("SELECT SUM(CENA * DAUDZUMS) FROM O_PRECE WHERE ISN IN (:A, :B)", {{"A", r1}, {"B", r2}}),
        500);
    // Each repriced line leaves one entry in the operation log.
    EXPECT_EQ(operacijas("Iep.C.no p", r1) + operacijas("Iep.C.no p", r2), 2);
}

} // namespace
