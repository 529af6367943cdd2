#include "common/data/RakstitajuTiesibas.h"
#include "documents/apmaksas/BankasApmaksas.h"
#include "documents/apmaksas/BankasKodejumi.h"
#include "documents/apmaksas/KasesIenOrderis.h"
#include "tests/documents/apmaksas/ApmaksuVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The payments' smaller writes as a user who may only look at payments and sales: each refused with
// the payments' words and nothing written; as ADMIN they go through.
using ApmaksuTiesibas = ApmaksuVide;

TEST_F(ApmaksuTiesibas, AViewerBooksAndNumbersNothing) {
    ASSERT_TRUE(PievienotKodejumu(c(), d.LietotajaDati(), "AB", pircejs, 0).isEmpty());
    commit();
    IzrakstaRinda r;
    r.datums = QDate(2025, 3, 1);
    r.numurs = "BANKA-0001";
    r.klients = "P1";
    r.summa = 10;
    struct Gadijums {
        const char* kas;
        std::function<QString()> rakstit;
        Darbiba darbiba;
    };
    const std::vector<Gadijums> gadijumi = {
        {"add code", [&] { return PievienotKodejumu(c(), d.LietotajaDati(), "XY", pircejs, 0); },
         Darbiba::Jauns},
        {"delete code", [&] { return DzestKodejumu(c(), d.LietotajaDati(), "AB"); }, Darbiba::Jauns},
        {"book statement",
         [&] {
             GramatosanasVide v;
             v.lietotajs = d.LietotajaVards;
             return GramatotIzrakstu(c(), d, {r}, v).atteikums;
         },
         Darbiba::Jauns},
        {"cash order number",
         [&] {
             try {
                 NakosaisKasesOrderaNumurs(c(), d.LietotajaDati());
             } catch (const TiesibuAtteikums& e) {
                 return e.message();
             }
             return QString();
         },
         Darbiba::Labot},
    };
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("12_TFFF18_TFFF");
    for (const Gadijums& g : gadijumi) {
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        EXPECT_EQ(g.rakstit(), AtteikumaZina(RakstitajaVeids::Apmaksas, g.darbiba)) << g.kas;
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << g.kas;
    }
    // the sales clerk numbers cash orders too
    d.LietotajaTiesibas = QStringLiteral("12_TFFF18_TTFF");
    EXPECT_EQ(NakosaisKasesOrderaNumurs(c(), d.LietotajaDati()), 1);
    d.LietotajaVards = QStringLiteral("ADMIN");
    EXPECT_EQ(DzestKodejumu(c(), d.LietotajaDati(), "AB"), QString());
    EXPECT_TRUE(KodejumiNoTeksta(LasitKodejumuTekstu(c())).isEmpty());
}

} // namespace
