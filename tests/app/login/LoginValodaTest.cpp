#include "app/EnterPaswordForm.h"
#include "app/StartForm.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "schema/tool/ValoduImports.h"
#include "tests/app/login/PieteiksanasVide.h"
#include "tests/testlib/WindowDriver.h"
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>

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

// A reduction a workstation left unfinished is named at login in the language chosen there, with its
// day, though its row keeps the Latvian name the run stored.
TEST_F(LoginValoda, AnUnfinishedReductionIsNamedInTheLanguageChosen) {
    {
        auto c = tdb.connect();
        db::SaveScope s(*c);
        db::Query(*c,
                  QStringLiteral("UPDATE OR INSERT INTO O_DARBU_TURETAJI (VEIDS, DARBS, NEPABEIGTS) VALUES "
                                 "('DATU_ATTIRISANA', 'Datu attīrīšana uz 01.12.2026', 1) MATCHING (VEIDS)"))
            .exec();
        s.commit();
    }
    ui::ScriptedMessages box;
    EnterPasword = new TEnterPasword(StartForm);
    EnterPasword->cmbDatuBaze->setCurrentIndex(EnterPasword->cmbDatuBaze->findText("FIRMA"));
    testlib::showAndSettle(EnterPasword);
    klerks.on(EnterPasword).select("cmbLanguage", QStringLiteral("Русский"));
    EnterPasword->btOKClick();
    ASSERT_TRUE(EnterPasword->IrPieteicies) << EnterPasword->StatusBar1->currentMessage().toStdString();
    const QStringList zinas = box.shown.filter(QStringLiteral("01.12.2026"));
    ASSERT_EQ(zinas.size(), 1) << box.shown.join(u'\n').toStdString();
    EXPECT_TRUE(zinas[0].startsWith(QStringLiteral("Очистка данных на 01.12.2026 не была завершена")))
        << zinas[0].toStdString();
    EXPECT_FALSE(zinas[0].contains(QRegularExpression(QStringLiteral("[āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ]"))))
        << zinas[0].toStdString();
}

} // namespace
