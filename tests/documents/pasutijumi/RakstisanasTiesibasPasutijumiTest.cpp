/*
 * Runs the orders' own write functions under different users to see who may copy an order, change
 * the quantity kind setting and move lines. The fixture builds two orders and one line. Copying
 * and moving take their user from the shared form data d, so the user under test is put there
 * first. The setting takes the user as an argument.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "documents/pasutijumi/PasutijumuApvienosana.h"
#include "tests/documents/pasutijumi/PavadzimesNoPasutijumaVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The orders' own writes as a user who may not write orders: each refused with the orders' words
// before anything is written; as ADMIN each goes through.
class PasutijumuTiesibas : public PZNoPasutijumaVide {
protected:
    void SetUp() override {
        PZNoPasutijumaVide::SetUp();
        h = veids(2, "A");
        cits = veids(2, "B");
        r = rinda(h, pa, 3, 2);
        commit();
    }
    // Only name and rights change; the rest of d stays as the fixture set it.
    void ka(const Lietotajs& l) {
        d.LietotajaVards = l.LietotajaVards;
        d.LietotajaTiesibas = l.LietotajaTiesibas;
    }
    int h = 0, cits = 0, r = 0;
};

TEST_F(PasutijumuTiesibas, AViewerCopiesAndMovesNothing) {
    const RakstitajaVeids V = RakstitajaVeids::Pasutijumi;
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(),
                                  {{"copy", V, Darbiba::Jauns,
                                    [&](const Lietotajs& l) {
                                        ka(l);
                                        KopetPasutijumu(d, c(), h);
                                    }},
                                   {"quantity kind setting", V, Darbiba::Labot,
                                    [&](const Lietotajs& l) { SaglabatVeidsDaudzums(c(), l, true); }},
                                   {"move lines", V, Darbiba::Labot, [&](const Lietotajs& l) {
                                        ka(l);
                                        // Moving reports a refusal as returned text, while these
                                        // cases signal it by throwing. The rights text becomes
                                        // TiesibuAtteikums and other text a core::Error, which
                                        // keeps the two kinds of failure apart.
                                        const QString atteikums = ParvietotRindas(d, c(), {r}, cits);
                                        if (atteikums == AtteikumaZina(V, Darbiba::Labot))
                                            throw TiesibuAtteikums(atteikums);
                                        if (!atteikums.isEmpty()) throw core::Error(atteikums);
                                    }}});
}

TEST_F(PasutijumuTiesibas, AdminCopiesAndMoves) {
    EXPECT_GT(KopetPasutijumu(d, c(), h), h);
    // An empty text means success, so the new parent order is checked in the table as well.
    EXPECT_EQ(ParvietotRindas(d, c(), {r}, cits), QString());
    EXPECT_EQ(skaitlis("SELECT ISPASPAV FROM O_PASPRC WHERE ISN=:R", {{"R", r}}), cits);
}

} // namespace
