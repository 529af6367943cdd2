/*
 * Checks who may change supplier order lines. The fixture ties one buyer's line to one summary
 * line; one test hands five writing calls, with the right each needs, to a shared refusal check,
 * and the other runs two of them as the fixture's own user and reads the outcome from the
 * database.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "documents/pasutijumi/piegadatajiem/PiegadatajuPasutijumi.h"
#include "documents/pasutijumi/piegadatajiem/SummaraPasutAtsifrejumsDati.h"
#include "tests/documents/pasutijumi/piegadatajiem/PiegadatajuVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The supplier orders' line writes and the summary breakdown as a user who may not write orders:
// each refused with the orders' words and nothing written; as ADMIN they go through.
class PiegadatajuTiesibas : public PiegadatajuVide {
protected:
    void SetUp() override {
        PiegadatajuVide::SetUp();
        const int strv = ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (:K, 'F')", {{"K", k1}});
        h = pasutijums("S1", QDate(2026, 12, 10), "ISKLIENT=:K", {{"K", k2}});
        summara = rinda(h, px, 10, 1, 0, 21, 10);
        pircejs = rinda(pasutijums("B1", QDate(2026, 12, 9), "PIEGADPIRCEJS=2, ISKLSTRV=:S", {{"S", strv}}),
                        px, 10, 1, 0, 21, 10);
        // This link makes the buyer's line part of the summary line; without it a new buyer's
        // quantity would not reach the summary total.
        izpildit("UPDATE O_PASPRC SET ISPASPRC_SAIST=:S WHERE ISN=:L", {{"S", summara}, {"L", pircejs}});
        commit();
    }
    int h = 0, summara = 0, pircejs = 0;
};

TEST_F(PiegadatajuTiesibas, AViewerChangesNoLine) {
    // The five calls share the order kind and differ in the action: adding asks Jauns, deleting
    // asks Dzest, the other three ask Labot.
    const RakstitajaVeids P = RakstitajaVeids::Pasutijumi;
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"add line", P, Darbiba::Jauns,
          [&](const Lietotajs& l) {
              PiegPievienotRindu(c(), l, {h, py, 3, 12.1, 6, 21, ""});
          }},
         {"edit line", P, Darbiba::Labot,
          [&](const Lietotajs& l) { PiegSaglabatRindu(c(), l, summara, 8, 2.5, 2); }},
         {"spread summary", P, Darbiba::Labot,
          [&](const Lietotajs& l) { SummaraIzkliedet(c(), l, summara, 20); }},
         {"buyer's quantity", P, Darbiba::Labot,
          [&](const Lietotajs& l) { SummaraPircejaDaudzums(c(), l, pircejs, 4); }},
         {"delete line", P, Darbiba::Dzest, [&](const Lietotajs& l) { PiegDzestRindu(c(), l, summara); }}});
}

TEST_F(PiegadatajuTiesibas, AdminChangesTheLines) {
    // This is the sole linked line, so lowering it from 10 to 4 makes the summary total 4 too. It
    // is deleted only afterwards, since this call needs it.
    SummaraPircejaDaudzums(c(), d.LietotajaDati(), pircejs, 4);
    EXPECT_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:L", {{"L", summara}}), 4);
    PiegDzestRindu(c(), d.LietotajaDati(), pircejs);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE ISN=:L", {{"L", pircejs}}), 0);
}

} // namespace
