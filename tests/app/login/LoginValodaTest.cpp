#include "app/EnterPaswordForm.h"
#include "app/StartForm.h"
#include "platform/registry/RegKey.h"
#include "schema/tool/ValoduImports.h"
#include "tests/app/login/PieteiksanasVide.h"
#include "tests/testlib/WindowDriver.h"
#include <QComboBox>
#include <QPushButton>

namespace {

class LoginValoda : public PieteiksanasVide {
protected:
    void SetUp() override {
        PieteiksanasVide::SetUp();
        reg::RegKey r;
        r.openKey(reg::root() + "\\Bazes", true);
        r.writeString("FIRMA", tdb.path());
        // the firm's database with the program's translation rows, as a new one gets them
        auto c = tdb.connect();
        schema::IeladetDemoValodas(*c);
    }
    testlib::WindowDriver klerks;
};

// The language chosen in the login dialog, one after another, is what its commands then say: the
// database list's buttons follow each choice, back to Latvian, as its other texts do.
TEST_F(LoginValoda, TheListsCommandsFollowEachLanguageChosen) {
    EnterPasword = new TEnterPasword(StartForm);
    testlib::showAndSettle(EnterPasword);
    testlib::Window w = klerks.on(EnterPasword);
    const struct {
        const char* valoda;
        QStringList pogas;
    } soli[] = {{"English", {"Add", "Edit", "Delete"}},
                {"Русский", {"Добавить", "Изменить", "Удалить"}},
                {"English", {"Add", "Edit", "Delete"}},
                {"Latviešu", {"Pievienot", "Labot", "Dzēst"}}};
    for (const auto& s : soli) {
        w.select("cmbLanguage", QString::fromUtf8(s.valoda));
        EXPECT_EQ((QStringList{EnterPasword->btPievienotDB->text(), EnterPasword->btLabotDB->text(),
                               EnterPasword->btDzestDB->text()}),
                  s.pogas)
            << s.valoda;
    }
}

} // namespace
