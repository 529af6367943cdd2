/*
 * Walks the web users window through its three states, an empty list, a user being added and one
 * user listed, checks at each which commands can be pressed, and compares the grid with
 * O_WEBUSERS. The steps build on one another: the delete at the end needs the user saved before
 * it, and the list must start empty for the counts to hold.
 */
#include "KlerkaFixture.h"
#include "platform/db/Sql.h"
#include "settings/OWebUserForm.h"

// The web users window on the demonstration firm: "Labot" and "Dzēst" grey while there is no web user
// (and while one is being added), a user added and saved, then deleted, leaving them grey again.
TEST_F(KlerkaDiena, WebUsersCommandsFollowTheList) {
    auto* f = Atvert<TOWebUser>({QStringLiteral("Serviss"), QStringLiteral("WWW lietotāju tiesības")});
    ASSERT_TRUE(f);
    testlib::Window w = klerks.on(f);
    ASSERT_EQ(w.rows(QStringLiteral("grdWWWUser")), 0);
    // Both lists are given because a command that is in neither is not checked, as with Saglabāt
    // after the delete.
    const auto komandas = [f](const QStringList& ieslegtas, const QStringList& pelekas) {
        for (const QString& k : ieslegtas)
            EXPECT_TRUE(testlib::enabledCommands(f).contains(k)) << k.toStdString();
        for (const QString& k : pelekas)
            EXPECT_TRUE(testlib::disabledCommands(f).contains(k)) << k.toStdString();
    };
    komandas({QStringLiteral("Jauns")},
             {QStringLiteral("Labot"), QStringLiteral("Dzēst"), QStringLiteral("Saglabāt")});
    EXPECT_EQ(testlib::clippedTexts(f), QStringList());

    w.press(QStringLiteral("Jauns"));
    komandas({QStringLiteral("Saglabāt")},
             {QStringLiteral("Jauns"), QStringLiteral("Labot"), QStringLiteral("Dzēst")});
    w.type(QStringLiteral("edUserName"), QStringLiteral("anna"));
    w.type(QStringLiteral("edPasword"), QStringLiteral("abc"));
    w.type(QStringLiteral("edParolesApst"), QStringLiteral("abc"));
    w.select(QStringLiteral("cmbKlients"), QStringLiteral("SIA Piena Ceļš"));
    w.press(QStringLiteral("Saglabāt"));
    EXPECT_EQ(klerks.shown(), QStringList());
    // The name typed in small letters is stored in capitals, so the query looks for it in that
    // form.
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT COUNT(*) FROM O_WEBUSERS WHERE USERNAME = 'ANNA' AND ISKLIENT = 2"), 1);
    ASSERT_EQ(w.rows(QStringLiteral("grdWWWUser")), 1);
    komandas({QStringLiteral("Jauns"), QStringLiteral("Labot"), QStringLiteral("Dzēst")},
             {QStringLiteral("Saglabāt")});

    w.clickRow(0, QStringLiteral("grdWWWUser"));
    // The answer is set before the press, because the question comes up while the press is still
    // being handled.
    klerks.answer(ui::Yes);
    w.press(QStringLiteral("Dzēst"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")});
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_WEBUSERS"), 0);
    EXPECT_EQ(w.rows(QStringLiteral("grdWWWUser")), 0);
    komandas({QStringLiteral("Jauns")}, {QStringLiteral("Labot"), QStringLiteral("Dzēst")});
}
