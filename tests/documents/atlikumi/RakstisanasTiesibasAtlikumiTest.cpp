#include "common/data/RakstitajuTiesibas.h"
#include "documents/atlikumi/AktaDati.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"

namespace {

// A stock-taking act's lines as a user who may only look at stock-taking: none deleted, no automatic
// mark taken off; ADMIN does both.
class AktaTiesibas : public BibliotekasVide {};

TEST_F(AktaTiesibas, AViewerChangesNoStockTakingLine) {
    const int n = nodala(), p = prece("A");
    const int a =
        ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                 "(:N, '01.03.2026', 'F', 'F', '1')",
                 {{"N", n}});
    const int r =
        ievietot("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, AUTO_FLAG) VALUES "
                 "(:A, :P, 1, 1, 2)",
                 {{"A", a}, {"P", p}});
    commit();
    Lietotajs skatitajs = d.LietotajaDati();
    skatitajs.LietotajaVards = QStringLiteral("SKATITAJS");
    skatitajs.LietotajaTiesibas = QStringLiteral("15_TFFF");
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    try {
        DzestRindas(c(), skatitajs, LasitAktu(c(), a), {r}, false);
        ADD_FAILURE() << "deleted";
    } catch (const TiesibuAtteikums& e) {
        EXPECT_EQ(e.message(), AtteikumaZina(RakstitajaVeids::Inventarizacija, Darbiba::Dzest));
    }
    const auto atteikums = NonemtAutoPazimi(c(), skatitajs, a);
    ASSERT_TRUE(atteikums);
    EXPECT_EQ(atteikums->teksts, "Jums nav tiesību labot inventarizācijas aktus !!!");
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
    EXPECT_FALSE(NonemtAutoPazimi(c(), d.LietotajaDati(), a));
    DzestRindas(c(), d.LietotajaDati(), LasitAktu(c(), a), {r}, false);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC"), 0);
}

} // namespace
