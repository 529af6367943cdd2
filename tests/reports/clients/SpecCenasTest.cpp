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
    const rep::Document d = f.QuickRep1.prepare();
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
