#include "common/data/RakstitajuTiesibas.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "documents/pasutijumi/PasutijumuApvienosana.h"
#include "tests/documents/pasutijumi/PavadzimesNoPasutijumaVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The orders' own writes as a user who may only look at orders: each refused with the orders' words
// before anything is written; as ADMIN each goes through.
class PasutijumuTiesibas : public PZNoPasutijumaVide {
protected:
    void skatitajs() {
        d.LietotajaVards = QStringLiteral("SKATITAJS");
        d.LietotajaTiesibas = QStringLiteral("17_TFFF");
    }
};

TEST_F(PasutijumuTiesibas, AViewerCopiesAndMovesNothing) {
    const int h = veids(2, "A"), cits = veids(2, "B");
    const int r = rinda(h, pa, 3, 2);
    commit();
    struct Gadijums {
        const char* kas;
        std::function<QString()> rakstit;
        Darbiba darbiba;
    };
    const std::vector<Gadijums> gadijumi = {
        {"copy",
         [&] {
             try {
                 KopetPasutijumu(d, c(), h);
             } catch (const TiesibuAtteikums& e) {
                 return e.message();
             }
             return QString();
         },
         Darbiba::Jauns},
        {"quantity kind setting",
         [&] {
             try {
                 SaglabatVeidsDaudzums(c(), d.LietotajaDati(), true);
             } catch (const TiesibuAtteikums& e) {
                 return e.message();
             }
             return QString();
         },
         Darbiba::Labot},
        {"move lines", [&] { return ParvietotRindas(d, c(), {r}, cits); }, Darbiba::Labot},
    };
    skatitajs();
    for (const Gadijums& g : gadijumi) {
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        EXPECT_EQ(g.rakstit(), AtteikumaZina(RakstitajaVeids::Pasutijumi, g.darbiba)) << g.kas;
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << g.kas;
    }
    d.LietotajaVards = QStringLiteral("ADMIN");
    EXPECT_GT(KopetPasutijumu(d, c(), h), h);
    EXPECT_EQ(ParvietotRindas(d, c(), {r}, cits), QString());
    EXPECT_EQ(skaitlis("SELECT ISPASPAV FROM O_PASPRC WHERE ISN=:R", {{"R", r}}), cits);
}

} // namespace
