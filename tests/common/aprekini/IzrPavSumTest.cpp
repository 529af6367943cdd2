/*
 * The sums of an issued waybill, as TIzrPavSum reads them from the database, are compared with the
 * same sums worked out here from the lines. A second test checks PavadzimesPap3Summa, which values
 * the sold lines at the additional price 3 of a receiving. Both tests insert a header in O_PAVOUT
 * first and then its lines with rinda.
 */
#include "common/aprekini/IzrPavSum.h"
#include "platform/core/Rounding.h"
#include "tests/testlib/BibliotekasVide.h"

class IzrPavSumTest : public BibliotekasVide {
protected:
    // piecenoj is a percentage on the price, negative for a discount and positive for a markup.
    // iepCena is the purchase price by which the line is matched to a receiving.
    void rinda(int pav, int p, double daudz, double cena, double piecenoj, double nodoklis,
               double iepCena = 0) {
        ievietot(
            QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, "
                           "IEP_CENA) VALUES (:H, :P, :Q, :C, :A, :N, :I)"),
            {{"H", pav},
             {"P", p},
             {"Q", daudz},
             {"C", cena},
             {"A", piecenoj},
             {"N", nodoklis},
             {"I", iepCena}});
    }
    // Makes a receiving and then sets price 3 on its lines through the header key that sanemt
    // returns.
    int sanemtPap3(int p, int n, const QDate& d, double cena, double atlaide, double pap3) {
        const int h = sanemt(p, n, 1, d, "F", cena, atlaide);
        izpildit(QStringLiteral("UPDATE O_PRECE SET CENA_PAP3 = :C WHERE ISPAVADZ = :H"),
                 {{"C", pap3}, {"H", h}});
        return h;
    }
};

TEST_F(IzrPavSumTest, TotalsEqualTheLines) {
    // Key 0 has no waybill, and all the sums are then 0.
    TIzrPavSum nulle(c(), 0);
    EXPECT_EQ(nulle.BEZPVN + nulle.PVN + nulle.ATLAIDE + nulle.ATLAIDARPVN, 0);
    EXPECT_EQ(nulle.Noapalot(), 0);

    const int p = prece(), n = nodala();
    const int h = ievietot(
        QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS) VALUES (:N, '10.05.2024')"), {{"N", n}});
    // A discounted line, a plain one, a discounted return with a negative quantity, and a markup
    // without VAT.
    struct {
        double daudz, cena, piecenoj, nodoklis;
    } rindas[] = {{3, 1.115, -10, 21}, {2, 4.005, 0, 12}, {-1, 2.5, -5, 21}, {7, 0.333, 15, 0}};
    double bez = 0, pvn = 0, atl = 0, atlPvn = 0;
    for (const auto& r : rindas) {
        rinda(h, p, r.daudz, r.cena, r.piecenoj, r.nodoklis);
        const double s = r.cena * r.daudz * (1 + r.piecenoj / 100);
        bez += s;
        pvn += s * r.nodoklis / 100;
        // A markup is not a negative discount, so it adds nothing here. The first line adds 3 *
        // 1.115 * 10 / 100 = 0.3345, or 0.404745 with VAT.
        if (r.piecenoj < 0) {
            atl += -r.cena * r.daudz * r.piecenoj / 100;
            atlPvn += -r.cena * r.daudz * r.piecenoj / 100 * (1 + r.nodoklis / 100);
        }
    }
    TIzrPavSum s(c(), h);
    // The total is rounded once, not line by line: the lines add up to 11.32615, so 11.33, while
    // lines rounded first would give 3.01 + 8.01 - 2.38 + 2.68 = 11.32.
    EXPECT_EQ(core::moneyCents(s.BEZPVN), core::moneyCents(bez));
    EXPECT_EQ(core::moneyCents(s.PVN), core::moneyCents(pvn));
    EXPECT_EQ(core::moneyCents(s.ATLAIDE), core::moneyCents(atl));
    EXPECT_EQ(core::moneyCents(s.ATLAIDARPVN), core::moneyCents(atlPvn));
    EXPECT_DOUBLE_EQ(s.Noapalot(), s.ATLAIDARPVN);
    EXPECT_DOUBLE_EQ(s.BEZPVN, core::roundMoney(s.BEZPVN)); // held rounded
}

TEST_F(IzrPavSumTest, AdditionalPrice3FromMatchingOrLatestReceiving) {
    const int p = prece(), p2 = prece(), p3 = prece(), n = nodala();
    sanemtPap3(p, n, QDate(2024, 1, 1), 2.5, -6.24, 3); // 2.344 after the discount
    sanemtPap3(p, n, QDate(2024, 2, 1), 2.34, 0, 4);    // also 2.34: the newest line counts
    // Newer than the two matching receivings but at another price, so its 5 is not used.
    sanemtPap3(p, n, QDate(2024, 3, 1), 9, 0, 5);
    sanemtPap3(p2, n, QDate(2024, 4, 1), 1, 0, 6);    // on the sales date
    sanemtPap3(p2, n, QDate(2024, 4, 2), 1, 0, 60);   // after it: ignored
    sanemtPap3(p3, n, QDate(2024, 1, 1), 7.77, 0, 0); // matches, but no price 3
    sanemtPap3(p3, n, QDate(2024, 1, 2), 1, 0, 2);
    const int h = ievietot(
        QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS) VALUES (:N, '01.04.2024')"), {{"N", n}});
    EXPECT_DOUBLE_EQ(TIzrPavSum(c(), h).PavadzimesPap3Summa(), 0); // no lines
    // 2.344 matches the receivings at 2.34 once rounded to cents, and the newer of them gives
    // price 3 = 4.
    rinda(h, p, 2, 5, 0, 21, 2.344);
    // No receiving costs 100, so the latest one up to the sales date is taken, with price 3 = 6.
    rinda(h, p2, 3, 5, 0, 21, 100);
    rinda(h, p2, -1, 5, 0, 21, 100); // a return lowers the sum
    // The matching receiving has price 3 = 0, so the latest one that has a price is used instead,
    // giving 2.
    rinda(h, p3, 1, 5, 0, 21, 7.77);
    for (int i = 0; i < 3; ++i) // the same rows every time
        EXPECT_DOUBLE_EQ(TIzrPavSum(c(), h).PavadzimesPap3Summa(), 2 * 4 + 3 * 6 - 6 + 2);
}
