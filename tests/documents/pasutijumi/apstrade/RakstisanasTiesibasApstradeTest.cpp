#include "common/data/RakstitajuTiesibas.h"
#include "documents/pasutijumi/apstrade/PZArAtlasiDati.h"
#include "documents/pasutijumi/apstrade/PasutEditVirselDati.h"
#include "tests/documents/pasutijumi/apstrade/ApstradesVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The order lines' goods changes and the department matrix edits as a user who may only look at
// orders and goods: each refused with its kind's words and nothing written; as ADMIN they go through.
class ApstradesTiesibas : public ApstradesVide {};

TEST_F(ApstradesTiesibas, AViewerChangesNoOrderLine) {
    const int r = rinda(pasutijums("A1", QDate(2026, 12, 3)), pa, 5, 2, 0, 21, 5);
    commit();
    VirselRinda v;
    v.ISN = r;
    v.APSTIPRIN_DAUDZ = 5;
    using V = RakstitajaVeids;
    struct Gadijums {
        const char* kas;
        std::function<void(const Lietotajs&)> rakstit;
        V veids;
    };
    const std::vector<Gadijums> gadijumi = {
        {"line's goods", [&](const Lietotajs& l) { MainitRindasPreci(c(), l, r, pb); }, V::Pasutijumi},
        {"by third article", [&](const Lietotajs& l) { MainitPecTresaArtikula(c(), l, {r}, "X"); },
         V::Pasutijumi},
        {"matrix quantities", [&](const Lietotajs& l) { VirselSaglabatDaudzumus(c(), l, r, 7, 7); },
         V::Pasutijumi},
        {"matrix zeroing", [&](const Lietotajs& l) { VirselDzestApstiprinato(c(), l, {v}, nullptr); },
         V::Pasutijumi},
        {"box count", [&](const Lietotajs& l) { VirselSaglabatKasti(c(), l, pa, 12); }, V::Preces},
    };
    Lietotajs skatitajs = d.LietotajaDati();
    skatitajs.LietotajaVards = QStringLiteral("SKATITAJS");
    skatitajs.LietotajaTiesibas = QStringLiteral("00_TFFF17_TFFF");
    for (const Gadijums& g : gadijumi) {
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        try {
            g.rakstit(skatitajs);
            ADD_FAILURE() << g.kas << " went through";
        } catch (const TiesibuAtteikums& e) {
            EXPECT_EQ(e.message(), AtteikumaZina(g.veids, Darbiba::Labot)) << g.kas;
        }
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << g.kas;
    }
    MainitRindasPreci(c(), d.LietotajaDati(), r, pb);
    EXPECT_EQ(skaitlis("SELECT ISPRECE FROM O_PASPRC WHERE ISN=:I", {{"I", r}}), pb);
    VirselDzestApstiprinato(c(), d.LietotajaDati(), {v}, nullptr);
    EXPECT_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", r}}), 0);
}

} // namespace
