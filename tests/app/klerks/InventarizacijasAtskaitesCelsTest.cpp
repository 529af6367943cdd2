/*
 * Adds a stock-taking act for one item, then creates four report forms by name, gives each a
 * period, options and a title, and previews it. A dialog handler queued before the preview opens
 * captures the printed text, which is then searched for a phrase expected of that report. The
 * forms share the database and the act, but each is created afresh, so options do not carry over
 * from one report to the next.
 */
#include "KlerkaFixture.h"
#include "common/output/AtskaitesForma.h"
#include "common/output/DrukasFormas.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"

// The inventory reports as the hub's inventory comparison page will reach them: by name through
// the application's openers and the report contract, on the demonstration firm with a stock-taking
// act of the central warehouse counting 6 fewer of a goods item than its book, each run to its
// preview with nothing clipped and nothing said.
TEST_F(KlerkaDiena, InventoryReportsOpenByNameAndPreview) {
    TMainForm& m = Galvenais();
    // The item is chosen by its book quantity of 206, lowest ISPRECE first. The act below counts
    // 170, and 206 - 170 = 36 is the "Daudzums - 36.000" expected of the comparison report.
    const qint64 prece = db::scalar<qint64>(
        c(), "SELECT FIRST 1 ISPRECE FROM O_TEKATLIK WHERE ISNODALA = 2 AND ATLIKUMS = 206 ORDER BY ISPRECE");
    const QString nosaukums =
        db::scalar<QString>(c(), "SELECT GNOS FROM N_KLPREC WHERE ISN = :P", {{"P", prece}});
    {
        // Both inserts share one scope, so the act and its line are committed together before a
        // report reads them.
        db::SaveScope save(c());
        const qint64 akts =
            db::scalar<qint64>(c(), "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR) "
                                    "VALUES (2, '01.03.2026', 'INV-K', 'F') RETURNING ISN");
        db::Query q(c(), QStringLiteral(
                             "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IEP_CENA, PARD_CENA, "
                             "AUTO_FLAG) VALUES (:A, :P, 170, 1, 2, 1)"));
        q.setParams({{"A", akts}, {"P", prece}});
        q.exec();
        save.commit();
    }
    const std::pair<const char*, QVariant> akts[] = {{"AktaNr", QStringLiteral("INV-K")}};
    const struct {
        DrukasFormasVards logs;
        std::vector<std::pair<const char*, QVariant>> opcijas;
        const char* sagaidits;
    } atskaites[] = {
        {DrukasFormasVards("PrInvSalidzAkts"), {{"CenuTips", 0}}, "Daudzums - 36.000"},
        {DrukasFormasVards("PrInvKopsavAkts"),
         {{"CenuTips", 1}},
         "INVENTARIZĀCIJAS KOPSAVILKUMS UZ 01.03.2026"},
        {DrukasFormasVards("PrInvNeievadits"), {{"AktaDatums", QDate(2026, 3, 1)}}, "Centrālā noliktava"},
        {DrukasFormasVards("PrInvAktsSadalIepCen"), {{"NodaluIsn", QVariantList{2}}}, "170.000"},
    };
    for (const auto& a : atskaites) {
        const std::unique_ptr<TDrukasForma> forma = RaditDrukasFormu(a.logs, c());
        auto* f = dynamic_cast<TAtskaitesForma*>(forma.get());
        ASSERT_TRUE(f) << a.logs.toStdString();
        f->UzstaditPeriodu(QDate(2026, 1, 1), QDate(2026, 3, 1));
        // The act's number goes to every report but PrInvAktsSadalIepCen, which is given a list of
        // departments instead.
        for (const auto& [o, v] : akts)
            if (a.logs != DrukasFormasVards("PrInvAktsSadalIepCen"))
                f->UzstaditOpciju(QString::fromLatin1(o), v);
        for (const auto& [o, v] : a.opcijas)
            f->UzstaditOpciju(QString::fromLatin1(o), v);
        f->UzstaditVirsrakstu(QStringLiteral("INVENTARIZĀCIJA"));
        QString lapas;
        // Has to be queued before Skatit, which opens the preview. If some other dialog appears,
        // lapas stays empty and the search for the expected phrase fails.
        klerks.inDialog([&](testlib::Window& d) {
            if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) {
                lapas = rep::dump(p->document());
                // A set size makes the clipping check independent of the size the preview opens
                // with.
                p->resize(1000, 800);
                testlib::showAndSettle(p);
                EXPECT_EQ(testlib::clippedTexts(p), QStringList());
            }
        });
        f->Skatit(&m);
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(a.sagaidits)))
            << a.logs.toStdString() << lapas.toStdString();
        // the summary prints goods groups, the goods not entered leave this one out
        if (a.logs == DrukasFormasVards("PrInvSalidzAkts") ||
            a.logs == DrukasFormasVards("PrInvAktsSadalIepCen")) {
            EXPECT_TRUE(lapas.contains(nosaukums)) << a.logs.toStdString() << lapas.toStdString();
        }
        EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('|').toStdString();
    }
}
