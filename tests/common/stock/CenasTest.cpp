#include "common/stock/Cenas.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "sesija/Cenas.h"
#include "tests/testlib/BibliotekasVide.h"

class CenasTest : public BibliotekasVide {
protected:
    void kurss(const char* val, const QDate& d, double k) {
        ievietot(QStringLiteral("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES (:I, :D, :K)"),
                 {{"I", val}, {"D", d}, {"K", k}});
    }
};

TEST_F(CenasTest, RatesOnAndBetweenRateDates) {
    kurss("USD", QDate(2024, 3, 10), 1.1);
    kurss("USD", QDate(2024, 3, 20), 1.2);
    kurss("GBP", QDate(2024, 3, 1), 0);
    struct {
        const char* val;
        QDate d;
        double k;
    } gadijumi[] = {{"USD", QDate(2024, 3, 9), 1},    {"USD", QDate(2024, 3, 10), 1.1},
                    {"USD", QDate(2024, 3, 19), 1.1}, {"USD", QDate(2024, 3, 20), 1.2},
                    {"USD", QDate(2025, 1, 1), 1.2},  {"GBP", QDate(2024, 5, 1), 1},
                    {"SEK", QDate(2024, 5, 1), 1}};
    for (const auto& g : gadijumi)
        EXPECT_DOUBLE_EQ(ValutasKurss(this->d, QString::fromLatin1(g.val), g.d), g.k)
            << g.val << " " << g.d.toString().toStdString();
}

TEST_F(CenasTest, LastPurchasePriceReceiptAgainstTransfer) {
    const int p = prece(), n = nodala(), n2 = nodala();
    const QDate d(2024, 4, 1);
    sanemt(p, n, 1, d, "F", 10, -10);  // 9 with the discount
    parvietot(p, n2, n, 1, d, "F", 7); // same day: the receipt wins
    EXPECT_DOUBLE_EQ(PedejaIepirkumaCena(this->d, p, n, "CENA*(1+ATLAIDE/100)", "CENA", d), 9);
    parvietot(p, n2, n, 1, d.addDays(1), "F", 8);
    EXPECT_DOUBLE_EQ(PedejaIepirkumaCena(this->d, p, n, "CENA*(1+ATLAIDE/100)", "CENA", d.addDays(1)), 8);
    EXPECT_DOUBLE_EQ(PedejaIepirkumaCena(this->d, p, n, "CENA*(1+ATLAIDE/100)", QString(), d.addDays(1)), 9);
    EXPECT_DOUBLE_EQ(PedejaIepirkumaCena(this->d, p, n, "CENA*(1+ATLAIDE/100)", "CENA", d.addDays(-1)), 0);
    EXPECT_DOUBLE_EQ(PedejaIepirkumaCena(this->d, p, 0, "CENA", "CENA", d), 10);
    // text that is no known expression or column never reaches the statement
    EXPECT_THROW(PedejaIepirkumaCena(this->d, p, n, "CENA FROM RDB$DATABASE --", "CENA", d), core::Error);
    EXPECT_THROW(PedejaIepirkumaCena(this->d, p, n, "CENA", "1) UNION SELECT 1", d), core::Error);

    EXPECT_EQ(PedejaSanemsanasVertiba(this->d, p, n, "DAT_SANEM").date(), d);
    EXPECT_EQ(PedejaSanemsanasVertiba(this->d, p, n2, "DAT_SANEM"), db::zeroDateTime());
    EXPECT_THROW(PedejaSanemsanasVertiba(this->d, p, n, "DAT_SANEM; --"), core::Error);
}

// The goods twice on one document, or on two documents of one day: the newest line's price.
TEST_F(CenasTest, LastPurchasePriceOfTheNewestLine) {
    const int p = prece(), n = nodala(), n2 = nodala();
    const QDate d(2024, 4, 1);
    const auto otraRinda = [&](const char* tabula, const char* galva, int h, double cena) {
        izpildit(QStringLiteral("INSERT INTO %1 (%2, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:H, :P, 1, "
                                ":C, 21)")
                     .arg(QLatin1String(tabula), QLatin1String(galva)),
                 {{"H", h}, {"P", p}, {"C", cena}});
    };
    otraRinda("O_PRECE", "ISPAVADZ", sanemt(p, n, 1, d, "F", 3), 4);
    EXPECT_DOUBLE_EQ(PedejaIepirkumaCena(this->d, p, n, "CENA*(1+ATLAIDE/100)", "CENA", d), 4);
    sanemt(p, n2, 1, d, "F", 5); // another department's receipt of the day is newer still
    EXPECT_DOUBLE_EQ(PedejaIepirkumaCena(this->d, p, 0, "CENA*(1+ATLAIDE/100)", "CENA", d), 5);
    otraRinda("O_PARPRC", "ISPARVPAV", parvietot(p, n2, n, 1, d.addDays(1), "F", 7), 6);
    EXPECT_DOUBLE_EQ(PedejaIepirkumaCena(this->d, p, n, "CENA*(1+ATLAIDE/100)", "CENA", d.addDays(1)), 6);
}

TEST_F(CenasTest, NewestNonZeroPurchasePrice) {
    const int p = prece(), n = nodala(), n2 = nodala();
    sanemt(p, n, 1, QDate(2024, 1, 1), "F", 5);
    sanemt(p, n, 1, QDate(2024, 1, 5), "F", 0);
    parvietot(p, n2, n, 1, QDate(2024, 1, 3), "F", 6);
    EXPECT_NEAR(ZovadeCenaArPVN(this->d, p, n, 0, QDate(2024, 2, 1)), 6, 1e-9);
    EXPECT_NEAR(ZovadeCenaArPVN(this->d, p, n, 1, QDate(2024, 2, 1)), 6 * 1.21, 1e-9);
    EXPECT_NEAR(ZovadeCenaArPVN(this->d, p, 0, 0, QDate(2024, 2, 1)), 5, 1e-9); // transfers not counted
    EXPECT_DOUBLE_EQ(ZovadeCenaArPVN(this->d, p, n, 0, QDate(2023, 1, 1)), 0);

    sanemt(p, n, 1, QDate(2024, 1, 1), "F", 4, 25, 33);
    EXPECT_DOUBLE_EQ(SanemsanasCenaSertifikatam(this->d, p, 33), 5);
    EXPECT_DOUBLE_EQ(SanemsanasCenaSertifikatam(this->d, p, 34), 0);
}

// A receipt and a transfer in on one day: the receipt's price, as the last purchase price takes it;
// two lines of one receipt: the newer line's.
TEST_F(CenasTest, NewestNonZeroPurchasePriceOfOneDay) {
    const int p = prece(), n = nodala(), n2 = nodala();
    const QDate d(2024, 4, 1);
    parvietot(p, n2, n, 1, d, "F", 7);
    const int h = sanemt(p, n, 1, d, "F", 3);
    izpildit(
        QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:H, :P, 1, "
                       "4, 21)"),
        {{"H", h}, {"P", p}});
    parvietot(p, n2, n, 1, d, "F", 8);
    EXPECT_NEAR(ZovadeCenaArPVN(this->d, p, n, 0, d), 4, 1e-9);
    EXPECT_NEAR(ZovadeCenaArPVN(this->d, p, 0, 0, d), 4, 1e-9);
}

TEST_F(CenasTest, DepartmentAndSpecialPrices) {
    const int p = prece(QStringLiteral("4750000000017"));
    izpildit(QStringLiteral(
                 "UPDATE N_KLPREC SET PARDCENA1 = 1.5, PARDCENA3 = 3.5, ARTIKULS3 = 'X-3' WHERE ISN = :P"),
             {{"P", p}});
    const int n0 = nodala(0), n3 = nodala(3);
    EXPECT_DOUBLE_EQ(NodalasCena(this->d, QString(), p, n0, QDate(2024, 1, 1)), 1.5);
    EXPECT_DOUBLE_EQ(NodalasCena(this->d, QString(), p, 999999, QDate(2024, 1, 1)), 1.5);
    EXPECT_DOUBLE_EQ(NodalasCena(this->d, QString(), p, n3, QDate(2024, 1, 1)), 3.5);
    EXPECT_DOUBLE_EQ(NodalasCena(this->d, QStringLiteral("X-3"), 0, n3, QDate(2024, 1, 1)), 3.5);
    EXPECT_DOUBLE_EQ(NodalasCena(this->d, QStringLiteral("nav"), 0, n3, QDate(2024, 1, 1)), 0);

    d.PARDCENASAR = true;
    ievietot(QStringLiteral(
                 "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENAS_NR, CENA_1, FLAG, KLIENTNODALAFLAG, "
                 "DAT_NO, DAT_LIDZ) VALUES (:P, :N, 3, 2.75, 1, 2, '01.02.2024', '29.02.2024')"),
             {{"P", p}, {"N", n3}});
    EXPECT_DOUBLE_EQ(NodalasCena(this->d, QString(), p, n3, QDate(2024, 2, 1)), 2.75);
    EXPECT_DOUBLE_EQ(NodalasCena(this->d, QString(), p, n3, QDate(2024, 2, 29)), 2.75);
    EXPECT_DOUBLE_EQ(NodalasCena(this->d, QStringLiteral("4750000000017"), 0, n3, QDate(2024, 2, 10)), 2.75);
    EXPECT_DOUBLE_EQ(NodalasCena(this->d, QString(), p, n3, QDate(2024, 3, 1)),
                     0); // no special price: 0, not the list price
}

TEST_F(CenasTest, PriceFormulaTokens) {
    const int p = prece();
    izpildit(QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = 10, NODOKLIS = 21, PIECEN1 = 50, PIECEN2 = 20, "
                            "PARDCENA2 = 7, LOGISTIKA = 5, KATCVAL = 3, KATALVAL = 'USD' WHERE ISN = :P"),
             {{"P", p}});
    ievietot(QStringLiteral("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.01.2000', 2)"));
    EXPECT_DOUBLE_EQ(SpecialaCena(this->d, QStringLiteral("12"), p, 1, 30), 0);
    EXPECT_DOUBLE_EQ(SpecialaCena(this->d, QStringLiteral("<NULL>+<JIC>"), p, 1, 30), 0);
    // the markup of the price being computed comes from the argument, the others are stored
    EXPECT_NEAR(SpecialaCena(this->d, QStringLiteral("<JIC>*<PIEC_1>"), p, 1, 30), 13, 1e-9);
    EXPECT_NEAR(SpecialaCena(this->d, QStringLiteral("<JIC>*<PIEC_1>"), p, 2, 30), 15, 1e-9);
    EXPECT_NEAR(SpecialaCena(this->d, QStringLiteral("<PCENA2>+<PCENA2>*<LOGISTIKA>+<KCV>"), p, 1, 0),
                7 + 0.35 + 6, 1e-9);
    EXPECT_NEAR(SpecialaCena(this->d, QStringLiteral("<JIC>*<PIEC_1>*<PIEC_2>"), p, 1, 0), 12, 1e-9);
    // a purchase price row from the special prices wins over NEWIEPCENA
    ievietot(QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, CENA_1, FLAG, DAT_NO) VALUES (:P, 20, 4, "
                            "'01.01.2020')"),
             {{"P", p}});
    EXPECT_NEAR(SpecialaCena(this->d, QStringLiteral("<JIC>*(1+<PVN>/100)"), p, 1, 0), 24.2, 1e-9);
    EXPECT_THROW(SpecialaCena(this->d, QStringLiteral("<PCENA17>"), p, 1, 0), core::Error);
    EXPECT_THROW(SpecialaCena(this->d, QStringLiteral("<PIEC_x>"), p, 1, 0), core::Error);
    // a "<" that starts no token ends the passes instead of looping
    QStringList teikts;
    SpecialaCena(this->d, QStringLiteral("<NEZINAMS>+1"), p, 1, 0, [&](const QString& t) { teikts << t; });
    EXPECT_EQ(teikts.size(), 1);
    EXPECT_TRUE(zinas.shown.isEmpty());
    EXPECT_TRUE(VariantVienads(3, QStringLiteral("3")));
    EXPECT_TRUE(VariantVienads(3, 3.0));
    EXPECT_FALSE(VariantVienads(3, QStringLiteral("x")));
}

TEST_F(CenasTest, StockTakingPriceFromNewestInflows) {
    core::setDecimalSeparator(QLatin1Char('.'));
    const int p = prece(), n = nodala();
    akts(p, n, 10, QDate(2024, 1, 1), "F", 1.0);
    sanemt(p, n, 5, QDate(2024, 1, 10), "F", 2.0);
    sanemt(p, n, 5, QDate(2024, 1, 20), "F", 4.0);
    QStringList rindas;
    // the 8 newest units: 5 at 4 and 3 at 2
    EXPECT_NEAR(InventarizacijasCena(this->d, p, n, rindas, QDate(2024, 2, 1), 0, 8, 0), (20.0 + 6) / 8,
                1e-9);
    EXPECT_EQ(rindas, QStringList({"5.000*4.0000", "3.000*2.0000"}));
    // pass over 6: 4 at 2, then 2 at the act's 1
    EXPECT_NEAR(InventarizacijasCena(this->d, p, n, rindas, QDate(2024, 2, 1), 6, 6, 6), (8.0 + 2) / 6, 1e-9);
    EXPECT_EQ(rindas, QStringList({"4.000*2.0000", "2.000*1.0000"}));
    // inflows run out: the average of what was found holds for the rest
    EXPECT_NEAR(InventarizacijasCena(this->d, p, n, rindas, QDate(2024, 2, 1), 0, 40, 0), 40.0 / 20, 1e-9);
    EXPECT_EQ(rindas.last(), QStringLiteral("40.000*2.0000"));
    // a negative pass-over gives the last purchase price with the line quantity
    EXPECT_DOUBLE_EQ(InventarizacijasCena(this->d, p, n, rindas, QDate(2024, 2, 1), -5, 3, 0), 4);
    EXPECT_EQ(rindas, QStringList({"3.000*4.0000"}));
    // layers above 100000 a unit fall back to the last purchase price
    const int p2 = prece();
    akts(p2, n, 1, QDate(2024, 1, 1), "F", 500000);
    sanemt(p2, n, 1, QDate(2023, 1, 10), "F", 3);
    EXPECT_DOUBLE_EQ(InventarizacijasCena(this->d, p2, n, rindas, QDate(2024, 2, 1), 0, 1, 0), 3);
    EXPECT_EQ(rindas.last(), QStringLiteral("1.000*3.0000"));
}

// A receipt line written without its discount (an older import, the former demo firm) costs its
// price: the cost a transfer and a sales line take (and with it gross profit), the stock-taking
// valuation and the purchase price with VAT count the empty discount as 0, not the line as 0.
TEST_F(CenasTest, EmptyDiscountCostsThePrice) {
    const int p = prece(), n = nodala();
    const QDate d(2024, 5, 1);
    sanemt(p, n, 10, d, "F", 0.82);
    izpildit(QStringLiteral("UPDATE O_PRECE SET ATLAIDE = NULL WHERE ISPRECE = %1").arg(p));
    ASSERT_TRUE(db::scalarValue(c(), QStringLiteral("SELECT ATLAIDE FROM O_PRECE WHERE ISPRECE = %1").arg(p))
                    .isNull());
    const QDate pec = d.addDays(1);
    EXPECT_DOUBLE_EQ(PedejaIepirkumaCena(this->d, p, n, "CENA*(1+ATLAIDE/100)", "CENA", pec), 0.82);
    EXPECT_DOUBLE_EQ(PedejaIepirkumaCena(this->d, p, 0, "CENA*(1+ATLAIDE/100)*(1+NODOKLIS/100)", "CENA", pec),
                     0.82 * 1.21);
    EXPECT_NEAR(ZovadeCenaArPVN(this->d, p, n, 0, pec), 0.82, 1e-9);
    QStringList rindas;
    EXPECT_NEAR(InventarizacijasCena(this->d, p, n, rindas, pec, 0, 4, 0), 0.82, 1e-9);
    EXPECT_EQ(rindas, QStringList({"4.000*0.8200"}));
}

// The list valuation gives each item what the one-item call gives, goods by goods: no inflows at
// all, layers spanning the stock, returns both ways, receipts sharing a day, zero stock, goods opened
// by different acts, a pass-over, a negative pass-over and the same goods twice.
TEST_F(CenasTest, StockTakingPricesForAListAsPerItem) {
    core::setDecimalSeparator(QLatin1Char('.'));
    const int n = nodala(), cita = nodala();
    const auto atgrieztPircejs = [&](int p, double daudz, const QDate& d, double iepCena) {
        const int h = ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NELEGALIZ) VALUES "
                                              "(:N, :D, 'F')"),
                               {{"N", n}, {"D", d}});
        ievietot(
            QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS) "
                           "VALUES (:H, :P, :Q, 9, :C, 21)"),
            {{"H", h}, {"P", p}, {"Q", -daudz}, {"C", iepCena}});
    };
    const int bez = prece();
    const int slani = prece();
    akts(slani, n, 10, QDate(2024, 1, 1), "F", 1.0);
    sanemt(slani, n, 5, QDate(2024, 1, 10), "F", 2.0);
    sanemt(slani, n, 5, QDate(2024, 1, 20), "F", 4.0);
    sanemt(slani, cita, 50, QDate(2024, 1, 25), "F", 9.0); // another department
    sanemt(slani, n, 50, QDate(2024, 2, 2), "F", 9.0);     // after the day
    const int atgr = prece();
    sanemt(atgr, n, 10, QDate(2024, 1, 5), "F", 2.0);
    atgriezt(atgr, n, 2, 2, QDate(2024, 1, 12), "F", 3.0);
    atgrieztPircejs(atgr, 3, QDate(2024, 1, 15), 2.5);
    pardot(atgr, n, 4, QDate(2024, 1, 16)); // a sale takes nothing off the layers
    const int dienas = prece();
    sanemt(dienas, n, 4, QDate(2024, 1, 10), "F", 1.0);
    sanemt(dienas, n, 6, QDate(2024, 1, 10), "F", 2.0);
    const int nulle = prece();
    sanemt(nulle, n, 3, QDate(2024, 1, 10), "F", 2.5);
    const int aktsVelak = prece();
    sanemt(aktsVelak, n, 3, QDate(2024, 1, 10), "F", 7.0); // before its act: not a layer
    akts(aktsVelak, n, 4, QDate(2024, 1, 15), "F", 1.5);
    sanemt(aktsVelak, n, 2, QDate(2024, 1, 20), "F", 3.0);
    parvietot(aktsVelak, cita, n, 1, QDate(2024, 1, 25), "F", 4.0);
    const int tikaiCita = prece();
    sanemt(tikaiCita, cita, 2, QDate(2024, 1, 3), "F", 6.0); // only the other department's price

    const QDate d(2024, 2, 1);
    const struct {
        int prece;
        double P, Q, W, cena;
        QStringList rindas;
    } gadijumi[] = {
        {bez, 0, 5, 0, 0, {}},
        {slani, 0, 8, 0, 26.0 / 8, {"5.000*4.0000", "3.000*2.0000"}},
        {slani, 6, 6, 6, 10.0 / 6, {"4.000*2.0000", "2.000*1.0000"}},
        {slani, 0, 40, 0, 2, {"5.000*4.0000", "5.000*2.0000", "10.000*1.0000", "40.000*2.0000"}},
        {slani, -5, 3, 0, 4, {"3.000*4.0000"}},
        {atgr, 0, 6, 0, (7.5 + 6 + 2) / 6, {"3.000*2.5000", "2.000*3.0000", "1.000*2.0000"}},
        {dienas, 0, 5, 0, 1.6, {"5.000*1.6000"}},
        {nulle, 0, 0, 0, 2.5, {"0.000*2.5000"}},
        {aktsVelak, 0, 5, 0, 13.0 / 5, {"1.000*4.0000", "2.000*3.0000", "2.000*1.5000"}},
        {tikaiCita, 0, 2, 0, 6, {"2.000*6.0000"}},
    };
    // enough goods beside them that a long list reads whole departments, not goods by goods
    std::vector<std::pair<int, double>> citas;
    for (int k = 0; k < 300; ++k) {
        const int p = prece();
        sanemt(p, n, 1, QDate(2024, 1, 12), "F", 5.0);
        if (k % 2) akts(p, n, 3, QDate(2024, 1, 1), "F", 2.0);
        citas.emplace_back(p, k % 2 ? 3.5 : 5.0);
    }
    commit();
    std::vector<InventarizacijasPrece> saraksts;
    for (const auto& g : gadijumi)
        saraksts.push_back({g.prece, g.P, g.Q, g.W});
    for (const auto& [p, cena] : citas)
        saraksts.push_back({p, 0, 2, 0});
    const std::vector<InventarizacijasVertiba> visas = InventarizacijasCenas(this->d, n, d, saraksts);
    ASSERT_EQ(visas.size(), saraksts.size());
    for (size_t i = 0; i < citas.size(); ++i)
        EXPECT_DOUBLE_EQ(visas[std::size(gadijumi) + i].cena, citas[i].second) << i;
    for (size_t i = 0; i < std::size(gadijumi); ++i) {
        const auto& g = gadijumi[i];
        QStringList rindas;
        const double viena = InventarizacijasCena(this->d, g.prece, n, rindas, d, g.P, g.Q, g.W);
        EXPECT_NEAR(viena, g.cena, 1e-9) << i;
        EXPECT_EQ(rindas, g.rindas) << i;
        EXPECT_DOUBLE_EQ(visas[i].cena, viena) << i;
        EXPECT_EQ(visas[i].rindas, rindas) << i;
    }
    EXPECT_TRUE(InventarizacijasCenas(this->d, n, d, {}).empty());
    // one goods item after another reuses the prepared statements: the keys are bound
    QStringList rindas;
    InventarizacijasCena(this->d, citas[0].first, n, rindas, d, 0, 1, 0);
    const quint64 sagatavoti = c().preparedStatements();
    for (size_t i = 2; i < 8; i += 2)
        InventarizacijasCena(this->d, citas[i].first, n, rindas, d, 0, 1, 0);
    EXPECT_EQ(c().preparedStatements(), sagatavoti);
}

TEST_F(CenasTest, PromotionActCoversTheDay) {
    const int p = prece(), n = nodala(), n2 = nodala();
    const int a =
        ievietot(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ) VALUES "
                                "(:N, 1, '01.05.2024', '10.05.2024')"),
                 {{"N", n}});
    ievietot(QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE) VALUES (:A, :P)"),
             {{"A", a}, {"P", p}});
    commit();
    EXPECT_TRUE(PedejaisParcenosanasAkts(this->d, p, n, QDate(2024, 5, 1)));
    EXPECT_TRUE(PedejaisParcenosanasAkts(this->d, p, n, QDate(2024, 5, 10)));
    EXPECT_TRUE(PedejaisParcenosanasAkts(this->d, p, 0, QDate(2024, 5, 5)));
    EXPECT_FALSE(PedejaisParcenosanasAkts(this->d, p, n, QDate(2024, 5, 11)));
    EXPECT_FALSE(PedejaisParcenosanasAkts(this->d, p, n2, QDate(2024, 5, 5)));
}

// The prices of every goods item of a department read in one go are, item by item, the one item's:
// a receipt against an older, a same-day and a newer transfer in, two lines of one document, another
// department's newer receipt, an item with transfers alone and one with no inflow.
TEST_F(CenasTest, LastPurchasePricesOfADepartmentAreEachItemsOwn) {
    const int n = nodala(), n2 = nodala();
    const QDate d(2024, 4, 1);
    std::vector<int> preces;
    for (int i = 0; i < 6; ++i)
        preces.push_back(prece());
    sanemt(preces[0], n, 1, d, "F", 10, -10);
    parvietot(preces[0], n2, n, 1, d, "F", 7);
    sanemt(preces[1], n, 1, d, "F", 3);
    parvietot(preces[1], n2, n, 1, d.addDays(2), "F", 8);
    const int h = sanemt(preces[2], n, 1, d, "F", 3);
    izpildit(
        QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:H, :P, 1, "
                       "4.37, 21)"),
        {{"H", h}, {"P", preces[2]}});
    sanemt(preces[2], n2, 1, d.addDays(1), "F", 5.5);
    parvietot(preces[3], n2, n, 1, d.addDays(-3), "F", 2.25);
    sanemt(preces[4], n2, 1, d.addDays(-5), "F", 1.13);
    for (const QDate& diena : {d.addDays(-1), d, d.addDays(1), d.addDays(5)})
        for (int nod : {n, n2, 0})
            for (const QString& parv : {QStringLiteral("CENA"), QString()}) {
                const QHash<int, double> visas =
                    PedejasIepirkumaCenas(c(), nod, QStringLiteral("CENA*(1+ATLAIDE/100)"), parv, diena);
                for (int p : preces)
                    EXPECT_EQ(
                        visas.value(p),
                        PedejaIepirkumaCena(c(), p, nod, QStringLiteral("CENA*(1+ATLAIDE/100)"), parv, diena))
                        << p << " " << nod << " " << diena.toString(Qt::ISODate).toStdString() << " "
                        << parv.toStdString();
            }
}
