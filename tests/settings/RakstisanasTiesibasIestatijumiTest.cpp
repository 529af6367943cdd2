/*
 * Checks that the settings tools which rewrite the firm's data follow the user's write rights on
 * two levels. The first test calls the functions directly with a list of tools and the right and
 * action each one needs. The second opens the windows as a viewer and as ADMIN and compares the
 * state of the buttons.
 */
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "settings/HorizonImports.h"
#include "settings/KontesanasKartesForm.h"
#include "settings/SysConDarbibas.h"
#include "settings/SysConForm.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QPushButton>
#include <QTemporaryDir>

// The settings window's tools that rewrite the firm's data: refused for whom the settings right does
// not let write, and grey for them in the window.
class RakstisanasTiesibasIestatijumi : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(regDir.filePath(QStringLiteral("reg.ini")));
    }
    QTemporaryDir regDir;
    ui::ScriptedMessages zinas;
};

TEST_F(RakstisanasTiesibasIestatijumi, EachToolRefusesWhomTheSettingsRightDoesNotLetWrite) {
    const int p = prece(QStringLiteral("A1"));
    // The good starts at rate 22, the rate that the first tool in the list looks for.
    izpildit(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = 22 WHERE ISN = :I"), {{"I", p}});
    commit();
    using V = RakstitajaVeids;
    using D = Darbiba;
    const auto zinot = [](const QString&) {};
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"VAT rate change", V::SistemasIestatisana, D::Labot,
          [&](const Lietotajs& l) { MainitPVNLikmi(c(), l, 22, 21); }},
         {"prices copied to the price list", V::SistemasIestatisana, D::Labot,
          [&](const Lietotajs& l) { KopetCenasUzSarakstu(c(), l); }},
         {"accounting template import", V::SistemasIestatisana, D::Jauns, [&](const Lietotajs& l) {
              ImportetHorizonSagatavi(c(), QStringLiteral("/nav/tada/faila.xlsx"), l, zinot);
          }}});
    // ADMIN changes the rate
    MainitPVNLikmi(c(), d.LietotajaDati(), 21, 12);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :I"), {{"I", p}}), 12);
}

// The viewer finds the tools grey; ADMIN finds them enabled.
TEST_F(RakstisanasTiesibasIestatijumi, TheToolsAreGreyForAViewer) {
    for (const bool skatitajs : {true, false}) {
        SCOPED_TRACE(skatitajs ? "viewer" : "ADMIN");
        if (skatitajs) {
            d.LietotajaVards = QStringLiteral("SKATITAJS");
            d.LietotajaTiesibas = testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF"));
        }
        {
            // The block destroys the settings window before the second form is built, so they
            // never exist together.
            TSysCon w(nullptr, d);
            for (QPushButton* b : {w.bt18_21, w.bt5_10, w.btCenasUzSarakstu})
                EXPECT_EQ(b->isEnabled(), !skatitajs) << b->text().toStdString();
        }
        TKontesanasKarteForm k(nullptr, c(), d.LietotajaDati(), ReversaPVNKarte());
        ASSERT_NE(k.btHorizon, nullptr);
        EXPECT_EQ(k.btHorizon->isEnabled(), !skatitajs);
        // Prepares the second round. ADMIN needs no rights string: it is empty here and the
        // buttons are still expected to be enabled.
        d.LietotajaVards = QStringLiteral("ADMIN");
        d.LietotajaTiesibas.clear();
    }
}
