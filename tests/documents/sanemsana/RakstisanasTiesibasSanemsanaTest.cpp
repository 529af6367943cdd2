#include "common/data/RakstitajuTiesibas.h"
#include "documents/sanemsana/ApvienotSadalit.h"
#include "documents/sanemsana/AtgrNoStarpibam.h"
#include "documents/sanemsana/MaksUzdDati.h"
#include "documents/sanemsana/ParvietotVisu.h"
#include "documents/sanemsana/PavadzSertifikati.h"
#include "documents/sanemsana/PavadzStatuss.h"
#include "documents/sanemsana/PieskIzmaksas.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The receiving register's tools as a user who may only look at every document: each refused with
// its kind's words and nothing written; as ADMIN they go through.
class SanemsanasTiesibas : public SanemsanaVide {};

TEST_F(SanemsanasTiesibas, AViewerChangesNoReceivingWaybill) {
    const int h = galva("S1", QDate(2024, 3, 5)), otra = galva("S2", QDate(2024, 3, 5));
    const int r = rinda(h, prece("A"), 3);
    rinda(otra, prece("B"), 1);
    commit();
    using V = RakstitajaVeids;
    using D = Darbiba;
    const auto atteikums = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const TiesibuAtteikums& e) {
            return e.message();
        }
        return QString();
    };
    struct Gadijums {
        const char* kas;
        std::function<QString()> rakstit;
        V veids;
        D darbiba;
    };
    const std::vector<Gadijums> gadijumi = {
        {"internal number",
         [&] {
             return atteikums([&] {
                 bool noNodalas = false;
                 NakamaisIeksejaisNr(c(), d.LietotajaDati(), nodA, noNodalas);
             });
         },
         V::Sanemsana, D::Jauns},
        {"lock", [&] { return atteikums([&] { BloketPavadzimes(c(), d.LietotajaDati(), {h}); }); },
         V::Sanemsana, D::Labot},
        {"check quantities",
         [&] { return atteikums([&] { AttiritParbaudesDaudzumu(c(), d.LietotajaDati(), {h}); }); },
         V::Sanemsana, D::Labot},
        {"cost names",
         [&] {
             return atteikums([&] { SaglabatCitoIzmaksuNosaukumus(c(), d.LietotajaDati(), {"X", "", ""}); });
         },
         V::Sanemsana, D::Labot},
        {"payment order",
         [&] {
             return atteikums([&] {
                 MaksUzdSaglabat(c(), d.LietotajaDati(), {"1", QDate(2024, 3, 5), "P", 0, "", 1}, {}, "5");
             });
         },
         V::Apmaksas, D::Jauns},
        {"merge",
         [&] {
             return ApvienotPavadzimes(d, c(), h, {h, otra}, [] { return true; }).kluda.teksts;
         },
         V::Sanemsana, D::Labot},
        {"return of differences",
         [&] { return AtgriesanaNoStarpibam(d, c(), h, [] { return true; }).kluda.teksts; }, V::Atgriezsana,
         D::Jauns},
        {"transfer all",
         [&] {
             ParvietotVisuIzvele iz;
             iz.nodalaUz = nodB;
             return ParvietotVisuPavadzimi(d, c(), d.LietotajaDati(), h, iz).kluda.teksts;
         },
         V::Parvietosana, D::Jauns},
    };
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("00_TFFF11_TFFF12_TFFF13_TFFF16_TFFF");
    for (const Gadijums& g : gadijumi) {
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        EXPECT_EQ(g.rakstit(), AtteikumaZina(g.veids, g.darbiba)) << g.kas;
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << g.kas;
    }
    // splitting adds goods cards and lines: its own words name both
    EXPECT_EQ(SadalitPaGabaliem(d, c(), d.LietotajaVards, r).kluda.teksts,
              "Jums nav tiesību veidot jaunas preces un pavadzīmes rindas !!!");
    d.LietotajaVards = QStringLiteral("ADMIN");
    BloketPavadzimes(c(), d.LietotajaDati(), {h});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE ISN=:H AND PZ_BLOK='T'", {{"H", h}}), 1);
}

} // namespace
