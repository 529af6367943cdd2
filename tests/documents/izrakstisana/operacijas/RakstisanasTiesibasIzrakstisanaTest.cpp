#include "common/data/RakstitajuTiesibas.h"
#include "documents/izrakstisana/importi/IzrakstImporti.h"
#include "documents/izrakstisana/operacijas/IzrakstBloksParbaude.h"
#include "documents/izrakstisana/operacijas/IzrakstNumuri.h"
#include "documents/izrakstisana/operacijas/IzrakstPZApvienosana.h"
#include "documents/izrakstisana/riki/IzrakstCenuRiki.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The sales register's tools as a user who may only look at sales waybills: each refused with the
// sales words and nothing written; as ADMIN they go through.
class IzrakstisanasTiesibas : public BibliotekasVide {};

TEST_F(IzrakstisanasTiesibas, AViewerChangesAndNumbersNoSalesWaybill) {
    const int n = nodala(), p = prece("A");
    const int pav = pardot(p, n, 2, QDate(2026, 3, 1));
    ievietot(
        "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (:H, :P, 1, "
        "1, 0, 21)",
        {{"H", pav}, {"P", p}});
    commit();
    Lietotajs skatitajs = d.LietotajaDati();
    skatitajs.LietotajaVards = QStringLiteral("SKATITAJS");
    skatitajs.LietotajaTiesibas = QStringLiteral("18_TFFF");
    struct Gadijums {
        const char* kas;
        std::function<void(const Lietotajs&)> rakstit;
        Darbiba darbiba;
    };
    const std::vector<Gadijums> gadijumi = {
        {"lock", [&](const Lietotajs& l) { BloketIezimetasPavadzimes(c(), l, {pav}, 0); }, Darbiba::Labot},
        {"discount", [&](const Lietotajs& l) { IestatitPavadzimesAtlaidi(c(), l, pav, 1); }, Darbiba::Labot},
        {"repeated articles", [&](const Lietotajs& l) { ApvienotAtkartojososArtikulus(c(), l, pav); },
         Darbiba::Labot},
        {"certificates", [&](const Lietotajs& l) { PieskirtSertifikatus(c(), l, pav, 0, false, false); },
         Darbiba::Labot},
        {"number",
         [&](const Lietotajs& l) {
             int tek = 0;
             PieskirtPZNumuru(c(), l, 1, n, tek, {});
         },
         Darbiba::Jauns},
    };
    for (const Gadijums& g : gadijumi) {
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        try {
            g.rakstit(skatitajs);
            ADD_FAILURE() << g.kas << " went through";
        } catch (const TiesibuAtteikums& e) {
            EXPECT_EQ(e.message(), AtteikumaZina(RakstitajaVeids::Izrakstisana, g.darbiba)) << g.kas;
        }
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << g.kas;
    }
    EXPECT_EQ(ApvienotAtkartojososArtikulus(c(), d.LietotajaDati(), pav), 1);
    BloketIezimetasPavadzimes(c(), d.LietotajaDati(), {pav}, 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT WHERE ISN=:H AND PZ_BLOK='T'", {{"H", pav}}), 1);
}

} // namespace
