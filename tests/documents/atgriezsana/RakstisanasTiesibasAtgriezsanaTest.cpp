#include "common/data/RakstitajuTiesibas.h"
#include "documents/atgriezsana/AtgrSadalijums.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// A return's split over the waybills as a user who may only look at returns: nothing split, no split
// row deleted.
class AtgrTiesibas : public BibliotekasVide {};

TEST_F(AtgrTiesibas, AViewerSplitsNoReturn) {
    const int h =
        ievietot("INSERT INTO O_ATGPAV (ISNODALA, DATUMS) VALUES (:N, '01.03.2026')", {{"N", nodala()}});
    const int s = ievietot(
        "INSERT INTO O_ATGSADAL (ISATGPAV, NR_PAVADZ, SUMMA, ISPAVADZ) VALUES (:A, '1', 1, 0)", {{"A", h}});
    commit();
    Lietotajs skatitajs = d.LietotajaDati();
    skatitajs.LietotajaVards = QStringLiteral("SKATITAJS");
    skatitajs.LietotajaTiesibas = QStringLiteral("16_TFFF");
    const std::vector<std::tuple<const char*, std::function<void()>, Darbiba>> gadijumi = {
        {"split", [&] { AtgrSadalit(c(), skatitajs, h, {1}, false); }, Darbiba::Labot},
        {"delete split", [&] { AtgrDzestSadalijumu(c(), skatitajs, h, {s}); }, Darbiba::Dzest},
    };
    for (const auto& [kas, rakstit, darbiba] : gadijumi) {
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        try {
            rakstit();
            ADD_FAILURE() << kas << " went through";
        } catch (const TiesibuAtteikums& e) {
            EXPECT_EQ(e.message(), AtteikumaZina(RakstitajaVeids::Atgriezsana, darbiba)) << kas;
        }
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << kas;
    }
    AtgrDzestSadalijumu(c(), d.LietotajaDati(), h, {s});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGSADAL"), 0);
}

} // namespace
