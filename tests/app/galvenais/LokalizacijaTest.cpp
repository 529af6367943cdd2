#include "GalvenaisFixture.h"
#include "common/data/Accessors.h"
#include "platform/db/Sql.h"
#include "settings/n_valodasForm.h"
#include "tests/testlib/Valoda.h"

// "Visu formu datu ielasīšana" over every window the application registers: each is made once,
// owned by the localisation window, and its texts reach N_VALODAS for a login in another language.
TEST_F(GalvenaisLogsTest, CollectionMakesEveryRegisteredWindowOnce) {
    RegistretLogusZemakajiem();
    ASSERT_TRUE(z->dati.DbUTF8);
    testlib::IzveletiesValodu(z->dati, QStringLiteral("EN"));
    auto rindas = [this] { return db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_VALODAS")); };
    {
        Tn_valodas w(nullptr, z->dati);
        const int pirms = rindas();
        w.Visuformudatuielasana1Click();
        EXPECT_EQ(msgs.shown.last(), QStringLiteral("Lokalizācijas dati sagatavoti !!!"));
        for (const auto& [nosaukums, logs] : RegisteredWindows())
            EXPECT_TRUE(logs.exists()) << nosaukums.toStdString();
        for (const char* forma : {"LietotajuTiesibas", "OWebUser", "Tasks", "AtlaseAtsk"})
            EXPECT_GT(db::scalar<int>(c(),
                                      QStringLiteral("SELECT COUNT(*) FROM N_VALODAS WHERE FORM_NAME=:F"),
                                      {{"F", QString::fromLatin1(forma)}}),
                      0)
                << forma;
        const int pec = rindas();
        EXPECT_GT(pec, pirms);
        w.Visuformudatuielasana1Click();
        EXPECT_EQ(rindas(), pec);
    }
    SetWindowOpener(nullptr);
}
