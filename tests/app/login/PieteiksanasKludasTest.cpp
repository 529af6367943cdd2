// A login that cannot go on says why once, in the words that tell the clerk what to do, and the
// dialog keeps a size that fits the screen, at this start and the next.
#include "app/DatuBazuSaraksts.h"
#include "common/data/LietotajaAizsardziba.h"
#include "tests/app/login/PieteiksanasVide.h"
#include "tests/testlib/WindowDriver.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

class PieteiksanasKludas : public PieteiksanasVide {
protected:
    void SetUp() override {
        PieteiksanasVide::SetUp();
        testlib::useTestFont();
        IestatitLietotajaAizsardzibu(nullptr); // the user's own key file beside the settings
        reg::RegKey r;
        r.openKey(reg::root() + "\\Bazes", true);
        r.writeString("FIRMA", tdb.path());
        r.writeString("SALAUZTA", dir.file("nav.fdb"));
    }
    // The login dialog as the program shows it, standing on the database `db`.
    TEnterPasword& dialogs(const QString& db) {
        delete EnterPasword;
        EnterPasword = new TEnterPasword(StartForm);
        testlib::showAndSettle(EnterPasword);
        klerks.on(EnterPasword).select("cmbDatuBaze", db);
        return *EnterPasword;
    }
    testlib::WindowDriver klerks;
};

TEST_F(PieteiksanasKludas, ARefusedDatabaseIsToldOnceAndTheDialogKeepsASaneSize) {
    {
        // an older start kept the dialog as wide as a long error had made it
        reg::RegKey r;
        r.openKey(reg::root() + "\\FormSetup\\EnterPasword", true);
        r.writeInteger("Width", 1400);
        r.writeInteger("Height", 300);
    }
    TEnterPasword& f = dialogs("SALAUZTA");
    const int platums = f.width();
    EXPECT_LE(platums, 700);
    testlib::Window w = klerks.on(&f);
    w.type("shLietotajs", "JANIS").press("OK");
    EXPECT_FALSE(f.IrPieteicies);
    ASSERT_EQ(klerks.shown().size(), 1) << klerks.shown().join("\n").toStdString();
    EXPECT_TRUE(klerks.shown()[0].startsWith("Nevaru atvērt datu bāzi !!! Datu bāzes fails nav atrasts"))
        << klerks.shown()[0].toStdString();
    // the status line keeps that refusal, whole in its tool tip
    EXPECT_TRUE(w.status().startsWith("Nevaru atvērt datu bāzi")) << w.status().toStdString();
    EXPECT_EQ(f.StatusBar1->toolTip(), klerks.shown()[0]);
    // the dialog did not grow: "Aizvērt" stays inside it, and nothing is clipped
    EXPECT_EQ(f.width(), platums);
    EXPECT_LE(f.btAtlikt->geometry().right(), f.width());
    EXPECT_EQ(testlib::clippedTexts(&f), QStringList());
    EXPECT_EQ(testlib::enabledCommands(&f), (QStringList{"Pievienot", "Labot", "Dzēst", "OK", "Aizvērt"}));
    f.close();
    // the next start opens it at the same size
    TEnterPasword& g = dialogs("FIRMA");
    EXPECT_EQ(g.width(), platums);
}

// The user's own key, which keeps the database passwords of the login's list, damaged: the first and
// only message names the file, what is wrong and what to do.
TEST_F(PieteiksanasKludas, ADamagedOwnKeyIsTheOnlyMessageAndSaysWhatToDo) {
    DatuBazesIeraksts e = LasitDatuBazesIerakstu("FIRMA");
    e.Parole = "slepena";
    e.ParoleDota = true;
    SaglabatDatuBazesIerakstu(e, "FIRMA");
    const QString atslega = QFileInfo(reg::file()).absolutePath() + "/.Kalnavo.atslega";
    QFile k(atslega);
    ASSERT_TRUE(k.open(QIODevice::ReadWrite));
    ASSERT_EQ(k.size(), 32);
    ASSERT_TRUE(k.resize(31));
    k.close();
    TEnterPasword& f = dialogs("FIRMA");
    klerks.on(&f).press("OK");
    EXPECT_FALSE(f.IrPieteicies);
    ASSERT_EQ(klerks.shown().size(), 1) << klerks.shown().join("\n").toStdString();
    const QString z = klerks.shown()[0];
    EXPECT_TRUE(z.startsWith("Paroļu atslēgas fails " + QDir::toNativeSeparators(atslega) + " ir bojāts"))
        << z.toStdString();
    EXPECT_TRUE(z.contains("Atjaunojiet to no rezerves kopijas")) << z.toStdString();
    EXPECT_TRUE(z.contains("ievadiet datu bāzu paroles sarakstā (\"Labot\") no jauna")) << z.toStdString();
    EXPECT_EQ(QFile(atslega).size(), 31); // never written over
}

} // namespace
