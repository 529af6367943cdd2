/*
 * Changes the current waybill's total in the database, triggers the cash order command and reads
 * the preset fields from the dialog it opens, once for each pair of total and decimal separator.
 */
#include "KlerkaFixture.h"
#include "documents/apmaksas/KasesIenOrderis.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QAction>
#include <QLineEdit>

// Ctrl+O of the sales register presets the cash receipt order with the waybill's total in its
// shortest form and the workstation's separator, its number kept from the waybill.
TEST_F(KlerkaDiena, CashOrderPresetFromTheCurrentWaybill) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    // The window must already stand on a waybill when it opens, as the test selects none itself.
    const qint64 p = r->Dati->TekosaPavadzime();
    ASSERT_GT(p, 0);
    const QString numurs =
        db::scalar<QString>(c(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :P"), {{"P", p}});
    QAction* orderis = r->Darbiba(IzvelnesVards(QStringLiteral("Kases ieņēmumu orderis (bez autonumura)")));
    ASSERT_TRUE(orderis && orderis->isEnabled());
    // 12.5 must not become 12,50, 12 must lose its separator, and 0.1 has no exact binary form yet
    // must come out as 0,1.
    const struct {
        double kopsumma;
        char atdalitajs;
        const char* summa;
    } gadijumi[] = {{12.5, ',', "12,5"}, {12, ',', "12"}, {12.5, '.', "12.5"}, {0.1, ',', "0,1"}};
    for (const auto& g : gadijumi) {
        core::setDecimalSeparator(QLatin1Char(g.atdalitajs));
        {
            // Committed before the command runs; the window stays open between cases, so a total
            // remembered from the previous case would fail the check.
            db::SaveScope s(c());
            db::Query q(c(), QStringLiteral("UPDATE O_PAVOUT SET KOPSUMMA = :S WHERE ISN = :P"));
            q.setParam(u"S", g.kopsumma).setParam(u"P", p);
            q.exec();
            s.commit();
        }
        QString summa, nr;
        // The texts are copied out while the dialog is open; if the cast fails, summa stays empty
        // and the comparison below fails as well.
        klerks.inDialog([&](testlib::Window& d) {
            auto* o = dynamic_cast<TKasesIenOrderis*>(d.widget());
            ASSERT_TRUE(o);
            EXPECT_EQ(testlib::clippedTexts(o), QStringList());
            EXPECT_EQ(testlib::disabledCommands(o), QStringList());
            summa = o->shSumma[0]->text();
            nr = o->shNumurs->text();
        });
        orderis->trigger();
        EXPECT_EQ(summa, QLatin1String(g.summa)) << g.kopsumma << g.atdalitajs;
        EXPECT_EQ(nr, numurs);
    }
    // Puts the point back after the cases with a comma.
    core::setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
