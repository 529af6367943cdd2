#include "KlerkaFixture.h"
#include "common/output/AtskaitesForma.h"
#include "common/output/DrukasFormas.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"

// The stock reports as the goods reports hub will reach them: by name through the application's
// openers and the report contract, on the demonstration firm, each run to its preview.
TEST_F(KlerkaDiena, StockReportsOpenByNameAndPreview) {
    TMainForm& m = Galvenais();
    const struct {
        DrukasFormasVards logs;
        std::vector<std::pair<const char*, QVariant>> opcijas;
        const char* sagaidits;
    } atskaites[] = {
        // milk: 350 received, 100 sent to the shops, 44 sold
        {DrukasFormasVards("PrInvAkts"), {{"AtskaitesVeids", 0}, {"NodaluIsn", QVariantList{2}}}, "206.000"},
        {DrukasFormasVards("PrAtlikumiPaNodalam"), {}, "206.000"},
        {DrukasFormasVards("PrInvAkts3D"), {}, "Zovade artikuls"},
    };
    for (const auto& a : atskaites) {
        const std::unique_ptr<TDrukasForma> forma = RaditDrukasFormu(a.logs, c());
        auto* f = dynamic_cast<TAtskaitesForma*>(forma.get());
        ASSERT_TRUE(f) << a.logs.toStdString();
        f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                              db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {qint64(2)}));
        f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), QStringLiteral("Centrālā noliktava"));
        f->UzstaditPeriodu({}, QDate(2026, 1, 31));
        for (const auto& [o, v] : a.opcijas)
            f->UzstaditOpciju(QString::fromLatin1(o), v);
        f->UzstaditVirsrakstu(QStringLiteral("ATLIKUMI"));
        QString lapas;
        klerks.inDialog([&](testlib::Window& d) {
            if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) {
                lapas = rep::dump(p->document());
                // at the size the preview opens with on a screen
                p->resize(1000, 800);
                testlib::showAndSettle(p);
                EXPECT_EQ(testlib::clippedTexts(p), QStringList());
            }
        });
        f->Skatit(&m);
        EXPECT_TRUE(lapas.contains(QStringLiteral("Centrālā noliktava"))) << lapas.toStdString();
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(a.sagaidits))) << lapas.toStdString();
        EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('|').toStdString();
    }
}
