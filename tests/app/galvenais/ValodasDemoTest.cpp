#include "GalvenaisFixture.h"
#include "app/EnterPaswordForm.h"
#include "schema/tool/Schema.h"
#include "tests/testlib/Valoda.h"
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

// The demonstration database carries English and Russian texts of the login and the main window.
TEST_F(GalvenaisLogsTest, DemoDatabaseShowsTheChosenLanguage) {
    schema::fillDemo(c());
    struct Case {
        const char* valoda;
        const char* dati;
        const char* beigt;
        const char* klienti;
        const char* parole;
        int indekss; // in the login's language box
    };
    const Case cases[] = {{"EN", "&Data", "Exit", "Clients", "Password", 1},
                          {"RU", "&Данные", "Завершить работу", "Клиенты", "Пароль", 2},
                          {"LV", "&Dati", "Beigt darbu", "Klienti", "Parole", 0}};
    for (const Case& k : cases) {
        testlib::IzveletiesValodu(z->dati, QString::fromLatin1(k.valoda));
        TMainForm& f = Forma();
        EXPECT_EQ(f.Item("Dati")->text(), QString::fromUtf8(k.dati)) << k.valoda;
        EXPECT_EQ(f.Item("Beigtdarbu1")->text(), QString::fromUtf8(k.beigt)) << k.valoda;
        ASSERT_TRUE(f.Poga("btKlienti"));
        EXPECT_EQ(f.Poga("btKlienti")->text(), QString::fromUtf8(k.klienti)) << k.valoda;
        // at login the language is chosen in its box, which reconnects and translates the dialog
        {
            reg::RegKey r;
            r.openKey(reg::root() + "\\Bazes", true);
            r.writeString("FIRMA", z->tdb.path());
        }
        TEnterPasword login(nullptr);
        login.cmbLanguage->setCurrentIndex(k.indekss);
        EXPECT_EQ(z->dati.Valoda, QString::fromLatin1(k.valoda));
        EXPECT_EQ(login.findChild<QLabel*>("lblParole")->text(), QString::fromUtf8(k.parole)) << k.valoda;
    }
}
