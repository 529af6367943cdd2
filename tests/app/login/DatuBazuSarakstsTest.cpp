#include "app/EnterPaswordForm.h"
#include "app/StartForm.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/MainFormDati.h"
#include "platform/registry/RegKey.h"
#include "tests/app/login/PieteiksanasVide.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/WindowDriver.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStatusBar>
#include <gtest/gtest.h>

// The login dialog's list of databases worked as an administrator does on a new workstation.
class DatuBazuSaraksts : public PieteiksanasVide {
protected:
    TEnterPasword& form() {
        delete EnterPasword;
        EnterPasword = new TEnterPasword(StartForm);
        testlib::showAndSettle(EnterPasword);
        return *EnterPasword;
    }
    QStringList saraksts() {
        QStringList out;
        for (int i = 0; i < EnterPasword->cmbDatuBaze->count(); ++i)
            out << EnterPasword->cmbDatuBaze->itemText(i) + "=" + EnterPasword->DatuBazuCeli.value(i);
        return out;
    }
    static QString glabats(const char* atslega, const QString& nosaukums) {
        reg::RegKey r;
        if (!r.openKey(reg::root() + "\\" + atslega, false)) return {};
        return r.readString(nosaukums);
    }
    testlib::WindowDriver klerks;
};

TEST_F(DatuBazuSaraksts, EntriesAreAddedEditedAndRemovedInTheDialog) {
    TEnterPasword& f = form();
    testlib::Window w = klerks.on(&f);
    const QString demo = f.DatuBazuCeli.value(0);
    // the list's commands stand on its entry; the dialog fits its texts
    EXPECT_EQ(testlib::clippedTexts(&f), QStringList());
    for (const char* k : {"Pievienot", "Labot", "Dzēst"})
        EXPECT_TRUE(testlib::enabledCommands(&f).contains(QString::fromUtf8(k))) << k;
    // a refused entry keeps the dialog open with the reason; then a whole one is stored
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
        d.type("edNosaukums", "FIRMA").press("Saglabāt");
        d.type("edCels", "serveris:").press("Saglabāt");
        d.type("edCels", tdb.path()).type("edLietotajs", "IPASNIEKS").type("edParole", "slepena");
        d.press("Saglabāt");
    });
    w.press("Pievienot");
    EXPECT_EQ(klerks.shown(), (QStringList{"Nav ievadīts datu bāzes fails vai serveris:ceļš !!!",
                                           "Servera adresei jābeidzas ar datu bāzes ceļu serverī "
                                           "(serveris:/ceļš/FIRMA.FDB) !!!"}));
    EXPECT_EQ(saraksts(), (QStringList{"FIRMA=" + tdb.path(), "GALVENĀ DATU BĀZE=" + demo}));
    EXPECT_EQ(f.cmbDatuBaze->currentText(), "FIRMA");
    EXPECT_EQ(glabats("Bazes_User", "FIRMA"), "IPASNIEKS");
    // the password is kept under the user's key, never in clear
    const QString parole = glabats("Bazes_Psw", "FIRMA");
    EXPECT_TRUE(LietotajaAizsardziba().IrAizsargata(parole)) << parole.toStdString();
    EXPECT_EQ(AdministratoraParole("FIRMA"), "slepena");
    QFile ini(reg::file());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("slepena"));

    // renamed, the user cleared, the password left as it was: it moves with the entry
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(d.text("edLietotajs"), "IPASNIEKS");
        EXPECT_EQ(d.text("edParole"), "");
        d.type("edNosaukums", "Birojs").type("edLietotajs", "").press("Saglabāt");
    });
    w.press("Labot");
    EXPECT_EQ(saraksts(), (QStringList{"Birojs=" + tdb.path(), "GALVENĀ DATU BĀZE=" + demo}));
    EXPECT_EQ(glabats("Bazes_User", "Birojs"), "");
    EXPECT_EQ(AdministratoraParole("Birojs"), "slepena");
    EXPECT_EQ(glabats("Bazes", "FIRMA"), "");
    EXPECT_EQ(glabats("Bazes_Psw", "FIRMA"), "");
    // a name another entry has is refused
    klerks.inDialog([](testlib::Window& d) {
        d.type("edNosaukums", "Birojs").type("edCels", "/kaut/kur.fdb").press("Saglabāt");
        d.press("Atcelt");
    });
    klerks.clearShown();
    w.press("Pievienot");
    EXPECT_EQ(klerks.shown(), QStringList{"Datu bāze ar nosaukumu \"Birojs\" jau ir sarakstā !!!"});
    EXPECT_EQ(f.cmbDatuBaze->count(), 2);

    // the entry logs in to its database
    w.press("OK");
    EXPECT_TRUE(f.IrPieteicies) << f.StatusBar1->currentMessage().toStdString();
    ASSERT_TRUE(dati.ZOVADE_DB);
    EXPECT_EQ(dati.ZOVADE_DB->params().database, tdb.path());

    // removed after the question, with its password; the database itself stays
    TEnterPasword& g = form();
    testlib::Window w2 = klerks.on(&g);
    w2.select("cmbDatuBaze", "Birojs");
    klerks.answer(ui::No);
    w2.press("Dzēst");
    EXPECT_EQ(g.cmbDatuBaze->count(), 2);
    klerks.answer(ui::Yes);
    w2.press("Dzēst");
    EXPECT_EQ(saraksts(), QStringList{"GALVENĀ DATU BĀZE=" + demo});
    // with its last entry gone the list has nothing to edit or remove
    klerks.answer(ui::Yes);
    w2.press("Dzēst");
    EXPECT_EQ(g.cmbDatuBaze->count(), 0);
    EXPECT_TRUE(testlib::disabledCommands(&g).contains(QStringLiteral("Labot")));
    EXPECT_TRUE(testlib::disabledCommands(&g).contains(QStringLiteral("Dzēst")));
    EXPECT_EQ(glabats("Bazes_Psw", "Birojs"), "");
    EXPECT_TRUE(QFile::exists(tdb.path()));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// An entry written into the settings file by hand, as the README shows it: plain values without the
// program's kind tags, the password in clear, which the first login stores protected.
TEST_F(DatuBazuSaraksts, AnEntryWrittenByHandLogsIn) {
    QFile ini(reg::file());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[Software/Tolvern/Kalnavo/Bazes]\nFIRMA=%1\n"
                             "[Software/Tolvern/Kalnavo/Bazes_User]\nFIRMA=SYSDBA\n"
                             "[Software/Tolvern/Kalnavo/Bazes_Psw]\nFIRMA=rokas-parole\n")
                  .arg(tdb.path())
                  .toUtf8());
    ini.close();
    EXPECT_EQ(AdministratoraParole("FIRMA"), "rokas-parole");
    TEnterPasword& f = form();
    EXPECT_EQ(saraksts(), QStringList{"FIRMA=" + tdb.path()});
    klerks.on(&f).press("OK");
    EXPECT_TRUE(f.IrPieteicies) << f.StatusBar1->currentMessage().toStdString();
    EXPECT_TRUE(LietotajaAizsardziba().IrAizsargata(glabats("Bazes_Psw", "FIRMA")));
    EXPECT_EQ(AdministratoraParole("FIRMA"), "rokas-parole");
}

// The start names the database it prepared (scripts/run sets ZOVADE_DEMO_DB): the login stands on it
// even when the list chose another entry last time, and one the list lacks joins it under its file's
// name and folder rather than leaving the first entry's file to be worked in.
TEST_F(DatuBazuSaraksts, TheDatabaseTheStartNamesIsOfferedFirst) {
    testlib::TempDir cits;
    const QString otrs = cits.file(QStringLiteral("OTRS.FDB"));
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + "\\Bazes", true));
        r.writeString(QStringLiteral("GALVENĀ DATU BĀZE"), otrs);
        r.writeString(QStringLiteral("FIRMA"), tdb.path());
        ASSERT_TRUE(r.openKey(reg::root() + "\\Password", true));
        r.writeInteger(QStringLiteral("LastDBIndex"), 1);
    }
    qputenv("ZOVADE_DEMO_DB", tdb.path().toUtf8());
    const auto atjaunot = qScopeGuard([] { qunsetenv("ZOVADE_DEMO_DB"); });
    EXPECT_EQ(form().cmbDatuBaze->currentText(), QStringLiteral("FIRMA"));
    EXPECT_EQ(IzveletasDatuBazesCels(), tdb.path());

    testlib::TempDir jauns;
    const QString demo = jauns.file(QStringLiteral("ZOVADE.FDB"));
    qputenv("ZOVADE_DEMO_DB", demo.toUtf8());
    const QString nosaukums = QStringLiteral("ZOVADE.FDB (%1)").arg(QFileInfo(jauns.path()).fileName());
    EXPECT_EQ(form().cmbDatuBaze->currentText(), nosaukums);
    EXPECT_EQ(IzveletasDatuBazesCels(), QDir::cleanPath(demo));
    EXPECT_EQ(glabats("Bazes", nosaukums), QDir::cleanPath(demo));
    EXPECT_EQ(saraksts().size(), 3);
}
