/*
 * Drives four reports through one loop over a table of window, options and expected text. Each
 * pass opens the report, sets its department, period, options and title, then calls Skatit. The
 * preview's checks are handed over beforehand and pass the page text back in a local string, which
 * is examined once Skatit returns.
 */
#include "KlerkaFixture.h"
#include "common/data/Accessors.h"
#include "common/output/AtskaitesForma.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"

// The sales and balances, illiquid goods and goods-group limit reports as the goods reports hub
// will reach them: by name through the application's openers and the report contract, on the
// demonstration firm, each run to its preview.
TEST_F(KlerkaDiena, SalesIlliquidAndGroupLimitReportsOpenByNameAndPreview) {
    TMainForm& m = Galvenais();
    const struct {
        Window logs;
        std::vector<std::pair<const char*, QVariant>> opcijas;
        const char* sagaidits;
    } atskaites[] = {
        // 200 received, 24 sold in January
        {Window::PrAtlikumiUnRealizPaNodalam, {{"ArtikulaNr", "1"}, {"SalidzinamaNodala", 0}}, "176.000"},
        {Window::PrNelikvidiCrastel, {{"ArtikulaNr", "1"}}, "Pēd.pārd. vai piegāde"},
        {Window::PrPrecuGrupuLimiti, {{"Apstiprinasana", 0}}, "Piena produkti"},
        {Window::PrPrecuGrLimitiNodalas, {{"Apstiprinasana", 1}}, "Visas nodaļas"},
    };
    for (const auto& a : atskaites) {
        auto* f = dynamic_cast<TAtskaitesForma*>(OpenWindow(a.logs, &m));
        ASSERT_TRUE(f) << int(a.logs);
        // The condition selects department 2 by key, while the text set next is only its printed
        // name, so the two must be changed together.
        f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                              db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, {db::Value(2)}));
        f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), QStringLiteral("Centrālā noliktava"));
        f->UzstaditPeriodu(QDate(2026, 1, 1), QDate(2026, 1, 31));
        for (const auto& [o, v] : a.opcijas)
            f->UzstaditOpciju(QString::fromLatin1(o), v);
        f->UzstaditVirsrakstu(QStringLiteral("ATSKAITE"));
        // Declared inside the loop so each report starts empty: if no preview ran, the text checks
        // below fail instead of passing on the previous report's pages.
        QString lapas;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            // A failed ASSERT here leaves only the lambda; the loop carries on with empty page
            // text.
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
            p->resize(1000, 800);
            testlib::showAndSettle(p);
            EXPECT_EQ(testlib::clippedTexts(p), QStringList());
            EXPECT_EQ(testlib::disabledCommands(p), QStringList());
        });
        f->Skatit(&m);
        EXPECT_TRUE(lapas.contains(QStringLiteral("Centrālā noliktava"))) << lapas.toStdString();
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(a.sagaidits))) << int(a.logs) << lapas.toStdString();
        EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('|').toStdString();
    }
}
