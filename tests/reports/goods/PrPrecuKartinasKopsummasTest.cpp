#include "tests/reports/goods/KartinasFixture.h"

#include "reports/goods/PrPrecuKartina3PapildcenaForm.h"
#include "reports/goods/PrPrecuKartinaForm.h"
#include "tests/testlib/FormasSesija.h"
#include "tests/testlib/ReportTexts.h"
#include <memory>

// The card's totals and the two balances in purchase prices print apart from their captions: no figure
// lies over a caption (the quantities' totals ended inside "Sākuma atlikums …"), in each of the card's
// forms that prints them, and the balances' captions print at their designed size.
TEST_F(KartinasTests, TheTotalsPrintApartFromTheirCaptions) {
    for (int forma : {0, 1}) {
        std::unique_ptr<TPrPrecuKartina> kartina;
        if (forma == 0)
            kartina = std::make_unique<TPrPrecuKartina>(z.conn());
        else
            kartina = std::make_unique<TPrPrecuKartina3Papildcena>(z.conn());
        TPrPrecuKartina& f = *kartina;
        f.QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f.UzstaditPeriodu(marts1, marts31);
        f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                             db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, {nodala, veikals}));
        f.UzstaditNosacijumu(QStringLiteral("PrecuWhere"),
                             db::Condition().add(QStringLiteral("ISPRECE"), db::Op::Equal, {maize}));
        const rep::Document d = testlib::arSesiju(f).prepare();
        ASSERT_FALSE(textsOf(d, "IevAtlikTXT").isEmpty());
        EXPECT_EQ(overlappingTexts(d), QStringList()) << forma;
        for (const rep::Page& p : d.pages)
            for (const rep::PlacedBand& b : p.bands)
                for (const rep::Item& it : b.items)
                    if (it.element == QLatin1String("SakAtlTeksts") ||
                        it.element == QLatin1String("BeiguAtlTeksts"))
                        EXPECT_FALSE(it.shrunk) << it.text.toStdString();
    }
}
