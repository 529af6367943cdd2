#include "common/aprekini/VidSvPasizm.h"
#include "common/stock/Atlikumi.h"
#include "sesija/Atlikumi.h"
#include "tests/testlib/BibliotekasVide.h"

class VidSvPasizmTest : public BibliotekasVide {
protected:
    static QDateTime dd(int m, int d) { return QDateTime(QDate(2024, m, d), QTime(0, 0)); }
};

TEST_F(VidSvPasizmTest, AverageAroundTheDateWithAndWithoutCache) {
    const int p = prece(), n = nodala(), n2 = nodala();
    sanemt(p, n, 10, QDate(2024, 1, 1), "F", 4);
    const int s = pardot(p, n, 2, QDate(2024, 1, 5));
    izpildit(QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 4 WHERE ISPAVOUT = :H"), {{"H", s}});
    sanemt(p, n, 8, QDate(2024, 1, 10), "F", 7);
    parvietot(p, n2, n, 4, QDate(2024, 1, 15), "F", 10);
    parvietot(p, n2, n, 9, QDate(2024, 1, 15), "F", 0); // no price: left out of the sums
    atgriezt(p, n, 2, 1, QDate(2024, 1, 15), "F", 0);   // likewise
    parvietot(p, n, n2, 5, QDate(2024, 1, 20), "F", 6); // a transfer out sets the last price
    pardot(p, n, 3, QDate(2024, 1, 22));                // no cost: changes only the stock
    sanemt(p, n, 5, QDate(2024, 1, 25), "F", 10, -10);  // 9 after its discount

    // on 24.01, the day before the receipt after the transfer out, the stock is
    // 10 - 2 + 8 + 4 + 9 + 1 - 5 - 3 = 22 (unpriced movements still move the stock)
    struct {
        QDateTime x;
        bool tajaPasa;
        double rez;
    } gadijumi[] = {
        {dd(1, 5), false, 4},                         // the sale on the date is no last price
        {dd(1, 8), false, 4},                         // last price, no movement since
        {dd(1, 15), true, (8 * 4 + 56) / 16.0},       // the transfer in on the date left out
        {dd(1, 15), false, (8 * 4 + 56 + 40) / 20.0}, // unpriced transfer and return left out
        {dd(1, 26), false, (6 * 22 + 45) / 27.0},
    };
    TVidSvPasizm v(c());
    for (bool kese : {false, true})
        for (const auto& g : gadijumi)
            EXPECT_NEAR(v.VidejaSvertaPasizmaksa(p, n, kese, g.tajaPasa, g.x), g.rez, 1e-9)
                << g.x.toString().toStdString() << " " << kese;
    EXPECT_EQ(v.AtlSarakstuSkaits, 2); // the stock dates 05.01 and 24.01
    EXPECT_DOUBLE_EQ(TVidSvPasizm(c()).VidejaSvertaPasizmaksa(prece(), n, false, false, dd(2, 1)), 0);
}

TEST_F(VidSvPasizmTest, StockListsAgreeWithTheStockProcedureAndAFullCacheGoesOn) {
    const int p = prece(), n = nodala(), n2 = nodala();
    sanemt(p, n, 10, QDate(2024, 1, 1));
    sanemt(p, n, 3, QDate(2024, 1, 3), "T");
    pardot(p, n, 4, QDate(2024, 1, 4));
    parvietot(p, n, n2, 2, QDate(2024, 1, 6));
    akts(p, n, 6, QDate(2024, 1, 8));
    atgriezt(p, n, 1, 1, QDate(2024, 1, 9));
    TVidSvPasizm v(c());
    v.IzmantotAtlSarakstus = true;
    for (int d = 0; d < 12; ++d)
        for (int nod : {n, n2})
            EXPECT_DOUBLE_EQ(v.AtlikumsUzDatumu(p, nod, dd(1, 1).addDays(d)),
                             ZovadeAtlikumsProc(this->d, p, nod, QDate(2024, 1, 1).addDays(d)))
                << d << " " << nod;
    EXPECT_EQ(v.AtlikumsUzDatumu(p, n, QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0);

    for (int d = 0; d < TVidSvPasizm::MaxSaraksti + 5; ++d)
        v.AtlikumsUzDatumu(p, n, dd(2, 1).addDays(d));
    EXPECT_EQ(v.AtlSarakstuSkaits, TVidSvPasizm::MaxSaraksti);
    EXPECT_DOUBLE_EQ(v.AtlikumsUzDatumu(p, n, dd(1, 9)), ZovadeAtlikumsProc(d, p, n, QDate(2024, 1, 9)));
}
