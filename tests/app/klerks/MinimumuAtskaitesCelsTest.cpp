/*
 * Writes stock minimums once, then drives a table of report cases through one loop. Each pass
 * creates the form by name, sets departments, period and options through the shared base class,
 * and opens it on the main form. The preview's text is captured inside a dialog handler and
 * compared afterwards with the text expected for that case. The cases share the same database
 * rows, so a change to the minimums can affect several of them.
 */
#include "KlerkaFixture.h"
#include "common/output/AtskaitesForma.h"
#include "common/output/DrukasFormas.h"
#include "platform/db/SaveScope.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"

// The minimum, reserve, group, passive goods, sales and balances, illiquid goods and goods-group
// limit reports as the goods reports hub will reach them: by name through the application's openers
// and the report contract, on the demonstration firm with minimums set for its goods, each run to
// its preview.
TEST_F(KlerkaDiena, MinimumAndStockReportsOpenByNameAndPreview) {
    {
        db::SaveScope save(c());
        // 100000 lies far above the 206 of milk left in stock, so the goods count as short.
        db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET MINIMUMS = 100000 WHERE ISN > 1")).exec();
        // Department 2 gets a minimum of 1, which its 206 of milk covers, while department 3 gets
        // 100000, which it can't reach. That contrast gives the case run on department 3 a
        // shortage to print.
        for (const auto& [nodala, daudzums] : {std::pair{2, 1}, std::pair{3, 100000}})
            db::Query(
                c(), QStringLiteral("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) SELECT ISN, %1, %2 "
                                    "FROM N_KLPREC WHERE ISN > 1")
                         .arg(nodala)
                         .arg(daudzums))
                .exec();
        save.commit();
    }
    TMainForm& m = Galvenais();
    const struct {
        DrukasFormasVards logs;
        std::vector<std::pair<const char*, QVariant>> opcijas;
        QList<qint64> nodalas;
        const char* sagaidits;
    } atskaites[] = {
        // milk: 350 received, 100 sent to the shops, 44 sold
        {DrukasFormasVards("PrMinAtl"), {{"VienaNodala", 2}}, {2}, "206.000"},
        {DrukasFormasVards("PrMinAtlPaNodalam"), {{"AtskaitesVeids", 2}}, {2, 3}, "206.00"},
        {DrukasFormasVards("PrMinAtlOmberlin"), {{"CentralaNodala", 2}}, {3}, "Trūkst Veikals Centrs"},
        {DrukasFormasVards("PrAtlikUnRezervets"), {{"CenasNr", "1"}}, {2}, "206.000"},
        {DrukasFormasVards("PrAtlikumiPrGrupasTek"), {}, {2}, "206"},
        {DrukasFormasVards("PrPasivPrec"), {{"PasivasDienas", "0"}}, {2}, "Iep.cena bez PVN"},
        {DrukasFormasVards("PrAtlikumiUnRealizPaNodalam"), {{"SalidzinamaNodala", 0}}, {2, 3}, "206.000"},
        {DrukasFormasVards("PrNelikvidiCrastel"), {{"ArtikulaNr", "1"}}, {2}, "Pēd.pārd. vai piegāde"},
        {DrukasFormasVards("PrPrecuGrupuLimiti"), {{"Apstiprinasana", 0}}, {2}, "Piena produkti"},
        {DrukasFormasVards("PrPrecuGrLimitiNodalas"), {{"Apstiprinasana", 1}}, {2}, "Visas nodaļas"},
    };
    // The expected quantity is 350 - 100 - 44 = 206. Its decimals differ by report, and as the
    // check is a substring match, "206" would also accept "206.000".
    for (const auto& a : atskaites) {
        const std::unique_ptr<TDrukasForma> forma = RaditDrukasFormu(a.logs, c());
        // The unique_ptr keeps ownership and f only borrows, so the form lives until the end of
        // this pass.
        auto* f = dynamic_cast<TAtskaitesForma*>(forma.get());
        ASSERT_TRUE(f) << a.logs.toStdString();
        std::vector<db::Value> k;
        for (qint64 n : a.nodalas)
            k.emplace_back(n);
        f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                              db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, k));
        f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), QStringLiteral("Centrālā noliktava"));
        f->UzstaditPeriodu(QDate(2026, 2, 1), QDate(2026, 1, 31));
        for (const auto& [o, v] : a.opcijas)
            f->UzstaditOpciju(QString::fromLatin1(o), v);
        f->UzstaditVirsrakstu(QStringLiteral("ATLIKUMI"));
        QString lapas;
        // Registered before Skatit, since the preview is handled while that call runs. If no
        // preview appears, lapas stays empty and the text checks below fail.
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
            // at the size the preview opens with on a screen
            p->resize(1000, 800);
            testlib::showAndSettle(p);
            EXPECT_EQ(testlib::clippedTexts(p), QStringList());
            EXPECT_EQ(testlib::disabledCommands(p), QStringList());
        });
        f->Skatit(&m);
        EXPECT_TRUE(lapas.contains(QStringLiteral("Centrālā noliktava"))) << lapas.toStdString();
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(a.sagaidits)))
            << a.logs.toStdString() << lapas.toStdString();
        // A message shown to the clerk during the run fails the case, even when the pages are
        // right.
        EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('|').toStdString();
    }
}
