/*
 * Runs the calls that change order lines and goods once as a user without the right and once as
 * the administrator. SetUp commits one order line and keeps its key in r and its matrix row in v,
 * which both tests use. The refusals go through a shared helper that takes a table of calls.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "documents/pasutijumi/apstrade/PZArAtlasiDati.h"
#include "documents/pasutijumi/apstrade/PasutEditVirselDati.h"
#include "tests/documents/pasutijumi/apstrade/ApstradesVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The order lines' goods changes and the department matrix edits as a user who may not edit orders
// or goods: each refused with its kind's words and nothing written; as ADMIN they go through.
class ApstradesTiesibas : public ApstradesVide {
protected:
    void SetUp() override {
        ApstradesVide::SetUp();
        // The line has quantity 5 at price 2 with 5 approved, so a later zeroing is visible as a
        // change.
        r = rinda(pasutijums("A1", QDate(2026, 12, 3)), pa, 5, 2, 0, 21, 5);
        commit();
        v.ISN = r;
        v.APSTIPRIN_DAUDZ = 5;
    }
    int r = 0;
    VirselRinda v;
};

TEST_F(ApstradesTiesibas, AViewerChangesNoOrderLine) {
    using V = RakstitajaVeids;
    const Darbiba L = Darbiba::Labot;
    // Each entry holds a label, the kind of record, the action and the call to try. The box count
    // is stored on the goods, so it asks for the right to goods and not to orders.
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"line's goods", V::Pasutijumi, L, [&](const Lietotajs& l) { MainitRindasPreci(c(), l, r, pb); }},
         {"by third article", V::Pasutijumi, L,
          [&](const Lietotajs& l) { MainitPecTresaArtikula(c(), l, {r}, "X"); }},
         {"matrix quantities", V::Pasutijumi, L,
          [&](const Lietotajs& l) { VirselSaglabatDaudzumus(c(), l, r, 7, 7); }},
         {"matrix zeroing", V::Pasutijumi, L,
          [&](const Lietotajs& l) { VirselDzestApstiprinato(c(), l, {v}, nullptr); }},
         {"box count", V::Preces, L, [&](const Lietotajs& l) { VirselSaglabatKasti(c(), l, pa, 12); }}});
}

TEST_F(ApstradesTiesibas, AdminChangesTheOrderLine) {
    MainitRindasPreci(c(), d.LietotajaDati(), r, pb);
    EXPECT_EQ(skaitlis("SELECT ISPRECE FROM O_PASPRC WHERE ISN=:I", {{"I", r}}), pb);
    VirselDzestApstiprinato(c(), d.LietotajaDati(), {v}, nullptr);
    EXPECT_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", r}}), 0);
}

} // namespace
