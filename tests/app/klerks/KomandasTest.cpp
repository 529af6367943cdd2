#include "KlerkaFixture.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "platform/db/Sql.h"

// Commands are enabled exactly when they can act: a sub-menu whose items are all grey is grey, and
// the payments' Labot and Dzēst wait for a payment on screen.
TEST_F(KlerkaDiena, CommandsEnabledOnlyWhenTheyCanAct) {
    TMainForm& f = Galvenais();
    QAction* brivas = testlib::WindowDriver::menuItem(
        f.MainMenu1, {QStringLiteral("Atskaites"), QStringLiteral("Brīvās formas atskaites")});
    ASSERT_TRUE(brivas);
    bool kadsIeslegts = false;
    for (QAction* a : brivas->menu()->actions())
        kadsIeslegts = kadsIeslegts || a->isEnabled();
    EXPECT_EQ(brivas->isEnabled(), kadsIeslegts);
    EXPECT_TRUE(testlib::WindowDriver::menuItem(f.MainMenu1, {QStringLiteral("Dati")})->isEnabled());

    {
        db::Query q(c(), QStringLiteral("DELETE FROM O_APMPAV"));
        q.exec();
        db::Query q2(c(), QStringLiteral("DELETE FROM O_APMAKS"));
        q2.exec();
        c().shared().commitRetaining();
    }
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    const QStringList izslegtas = testlib::disabledCommands(r);
    EXPECT_TRUE(izslegtas.contains(QStringLiteral("Labot"))) << izslegtas.join(", ").toStdString();
    EXPECT_TRUE(izslegtas.contains(QStringLiteral("Dzēst")));
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Jauns")));
}
