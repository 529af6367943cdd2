#include "tests/reports/special-statistics/SpecDatiFixture.h"

#include "reports/special-statistics/PrBrutoPelnaKlientiemForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

// Beyond the March sales: a line at 100 with markup 10 and discount -5 (2 bought at 80) to a client of
// its own, bread to the first shop in April, and a client whose last purchase was in February.
class BrutoKlientiemTests : public SpecDatiTests {
protected:
    void SetUp() override {
        SpecDatiTests::SetUp();
        {
            db::SaveScope save(z.conn());
            piemers = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Piemērs') RETURNING ISN");
            const qint64 pz = pavadzime("12.03.2024", nodala, piemers, "F");
            rinda(pz, koks, 2, 100, 80);
            exec(QStringLiteral("UPDATE O_PRCOUT SET PIECENOJ = 10, SKONTO_ATL = -5 WHERE ISPAVOUT = %1")
                     .arg(pz));
            rinda(pavadzime("02.04.2024", nodala, klienti[0], "F"), maize, 2, 2.00, 1.20);
            vecais = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Vecais') RETURNING ISN");
            rinda(pavadzime("10.02.2024", nodala, vecais, "F"), maize, 1, 2.00, 1.20);
            ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Nekad') RETURNING ISN");
            save.commit();
        }
        forma = std::make_unique<TPrBrutoPelnaKlientiem>(z.conn());
        pulkstenis(forma->QuickRep1);
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditOpciju(QStringLiteral("PapGrupa3"), 7); // the bread's
        forma->UzstaditVirsrakstu(
            QStringLiteral("BRUTTO PEĻŅA PAR KLIENTIEM PARĀDOT 3. PAPILDUS GRUPAS ZOVADE PAR "
                           "PERIODU 01.03.2024-31.03.2024"));
    }
    void TearDown() override {
        z.dati.NERADITIEPCENU = false;
        SpecDatiTests::TearDown();
    }
    QString suna(const rep::Document& d, const char* e, const QString& klients) {
        return textsOf(d, e).value(textsOf(d, "GNOS").indexOf(klients));
    }
    std::unique_ptr<TPrBrutoPelnaKlientiem> forma;
    qint64 piemers = 0, vecais = 0;
};

// Sales and gross profit over all goods of the period; the goods list of the chosen group over all the
// client's sales, also after the period; a client without such goods has an empty list.
TEST_F(BrutoKlientiemTests, ClientsWithTheGroupsGoods) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/special-statistics/golden/bruto_klientiem.dump"));
    // 100 × 1.1 × 2 × 0.95 and (100 × 1.1 × 0.95 − 80) × 2
    EXPECT_EQ(suna(d, "REALIZACIJAS_SUMMA", QStringLiteral("SIA Piemērs")), QStringLiteral("209.00"));
    EXPECT_EQ(suna(d, "QRDBText4", QStringLiteral("SIA Piemērs")), QStringLiteral("49.00"));
    EXPECT_EQ(suna(d, "Zovade", QStringLiteral("SIA Piemērs")), QString());
    // the first shop's bread: 1 in March and 2 in April
    EXPECT_EQ(textsOf(d, "Zovade").value(textsOf(d, "GNOS").lastIndexOf(QStringLiteral("SIA Veikali")) - 1),
              QStringLiteral("Maize - 3; "));
    EXPECT_FALSE(textsOf(d, "GNOS").contains(QStringLiteral("SIA Vecais")));
}

// Also the clients without sales in the period: the one who bought in February at zeros, never the one
// who never bought; a user without purchase prices sees "---" for the gross profit and its total.
TEST_F(BrutoKlientiemTests, AlsoClientsWithoutSalesAndHiddenGrossProfit) {
    forma->UzstaditOpciju(QStringLiteral("KlientuAtlasesVeids"), 1);
    z.dati.NERADITIEPCENU = true;
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(suna(d, "REALIZACIJAS_SUMMA", QStringLiteral("SIA Vecais")), QStringLiteral("0.00"));
    EXPECT_EQ(suna(d, "Zovade", QStringLiteral("SIA Vecais")), QStringLiteral("Maize - 1; "));
    EXPECT_FALSE(textsOf(d, "GNOS").contains(QStringLiteral("SIA Nekad")));
    for (const QString& t : textsOf(d, "QRDBText4"))
        EXPECT_EQ(t, QStringLiteral("---"));
    EXPECT_EQ(textsOf(d, "QRExpr2"), QStringList{"---"});
    EXPECT_NE(textsOf(d, "QRExpr1"), QStringList{"---"});
}

} // namespace
