#include "tests/reports/clients/KlientuFixture.h"

#include "dialogs/AtlaseAtskForm.h"
#include "reports/clients/PrSpecCenasForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include <memory>

namespace {

// The buyer's special price on bread and discount on water, a price on a goods group, the first
// client's unknown kind; a department's special price on the same key as the first client, which is
// no client's condition.
class SpecCenasTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        db::SaveScope save(z.conn());
        const qint64 grupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dzērieni') RETURNING ISN");
        const auto cena = [&](qint64 kl, qint64 prece, int flag, double c, double a, int nodala = 0) {
            exec(QStringLiteral("INSERT INTO O_SPECCENAS (ISKLIENT, ISPRECE, FLAG, CENA_1, ATLAIDE, "
                                "KLIENTNODALAFLAG) VALUES (%1, %2, %3, %4, %5, %6)")
                     .arg(kl)
                     .arg(prece)
                     .arg(flag)
                     .arg(c)
                     .arg(a)
                     .arg(nodala));
        };
        cena(pircejs, maize, 1, 1.234, 0);
        cena(pircejs, udens, 2, 0.5, 12.5);
        cena(klients, maize, 7, 3, 0);
        cena(klients, udens, 1, 9.99, 0, 2);
        exec(QStringLiteral("INSERT INTO O_CENASPRGRUPAS (ISKLIENT, ISPRGRUPA, FLAG, CENA_1, ATLAIDE) "
                            "VALUES (%1, %2, 3, 2, 0)")
                 .arg(pircejs)
                 .arg(grupa));
        save.commit();
    }
};

// Goods and groups mixed by name under each client; a discount with three decimals and "%", a price
// and "Cena", a price list number "Nr.", an unknown kind as its number; no department's line.
TEST_F(SpecCenasTests, LinesOfGoodsAndGroups) {
    TPrSpecCenas f(z.conn());
    pulkstenis(f.QuickRep1);
    f.UzstaditVirsrakstu(QStringLiteral("KLIENTU SPECIĀLĀS CENAS"));
    const rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/spec_cenas.dump"));
    EXPECT_EQ(textsOf(d, "VEIDS"), (QStringList{"7", "Nr.", "Cena", "%"}));
    EXPECT_EQ(textsOf(d, "VERTIBA"), (QStringList{"3.000", "2.000", "1.234", "12.500"}));
}

// From the hub's last tab, the buyer chosen: only its lines, under the tab's title.
TEST_F(SpecCenasTests, HubPreviewsChosenClient) {
    ierakstit();
    TAtskKlienti* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabKlSpecCenas);
    EXPECT_TRUE(h->rdAtskVeidsSpecC->isEnabled());
    h->TabasAtlase(6)->KlientuNosacijumi(
        AtlasesIzvele{{qint64(pircejs)}, false, QStringLiteral("SIA Pircējs")});
    klerks.on(h).press(QStringLiteral("btPrintSpecCenas"));
    IerakstosaForma* f = forma(QStringLiteral("PrSpecCenas"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->virsraksts, QStringLiteral("KLIENTU SPECIĀLĀS CENAS"));
    EXPECT_EQ(f->nosacijumi["KlientuWhere"], QStringLiteral("ISKLIENT = %1").arg(pircejs));
    EXPECT_EQ(f->teksti["KlientuAtlase"], QStringLiteral("SIA Pircējs"));
}

} // namespace

#include "reports/clients/PrAutoRekTabForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// The automatic-invoice templates: the buyer's bread in March and September without dates, its water
// in January valid all year; the first client's template in no month, a deleted one, one of no value
// and one that ends within the period.
class AutoRekTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        db::SaveScope save(z.conn());
        const auto sagatave = [&](qint64 kl, qint64 prece, double daudzums, double cena, int menesis1,
                                  int menesis3, int menesis9, const char* no, const char* lidz,
                                  int dzests = 0) {
            exec(QStringLiteral("INSERT INTO O_AUTOREKINI (ISKLIENT, ISPRECE, DAUDZUMS, CENA, MENESIS_1, "
                                "MENESIS_3, MENESIS_9, DAT_NO, DAT_LIDZ, DEL_FLAG) VALUES "
                                "(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10)")
                     .arg(kl)
                     .arg(prece)
                     .arg(daudzums)
                     .arg(cena)
                     .arg(menesis1)
                     .arg(menesis3)
                     .arg(menesis9)
                     .arg(QString::fromLatin1(no), QString::fromLatin1(lidz))
                     .arg(dzests));
        };
        sagatave(pircejs, maize, 2, 1.50, 0, 1, 1, "NULL", "NULL");
        sagatave(pircejs, udens, 4, 0.25, 1, 0, 0, "'01.01.2024'", "'31.12.2024'");
        sagatave(klients, maize, 1, 5.00, 0, 0, 0, "NULL", "NULL");
        sagatave(klients, udens, 1, 7.00, 1, 1, 1, "NULL", "NULL", 1);
        sagatave(klients, udens, 0, 7.00, 1, 1, 1, "NULL", "NULL");
        sagatave(klients, udens, 1, 8.00, 1, 1, 1, "'01.01.2024'", "'15.03.2024'");
        save.commit();
    }
};

// One line per client with its months and year, blank where nothing is planned; the totals per month.
TEST_F(AutoRekTests, MonthsPerClientAndTotals) {
    TPrAutoRekTab f(z.conn());
    pulkstenis(f.QuickRep1);
    f.UzstaditPeriodu(marts1, marts31);
    f.UzstaditVirsrakstu(QStringLiteral("KLIENTU AUTOMĀTISKO RĒĶINU TABULA"));
    const rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/auto_rek_tab.dump"));
    EXPECT_EQ(textsOf(d, "KLIENTS"), (QStringList{"SIA Piegādātājs", "SIA Pircējs"}));
    EXPECT_EQ(textsOf(d, "SUMMA_3"), (QStringList{"", "3.00"}));
    EXPECT_EQ(textsOf(d, "KOPA"), (QStringList{"", "7.00"}));
    EXPECT_EQ(textsOf(d, "SumSUMMA_1"), QStringList{"1.00"});
    EXPECT_EQ(textsOf(d, "SumSUMMA_2"), QStringList{"0.00"});
}

// The hub's second kind of the last tab previews the templates over the hub's period.
TEST_F(AutoRekTests, HubSecondKind) {
    ierakstit();
    TAtskKlienti* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabKlSpecCenas);
    izvelet(h->rdAtskVeidsSpecC, 1);
    klerks.on(h).press(QStringLiteral("btPrintSpecCenas"));
    IerakstosaForma* f = forma(QStringLiteral("PrAutoRekTab"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->virsraksts, QStringLiteral("KLIENTU AUTOMĀTISKO RĒĶINU TABULA"));
    EXPECT_EQ(f->no, marts1);
    EXPECT_EQ(f->lidz, marts31);
}

} // namespace
