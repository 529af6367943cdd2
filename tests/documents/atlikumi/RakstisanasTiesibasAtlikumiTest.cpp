/*
 * Checks that the rights of a user decide whether lines of a stock-taking act can be changed. The
 * setup commits one act with one automatically marked line; one test hands two write operations to
 * a shared helper that expects them to be refused, and the other runs both as ADMIN and expects
 * them to succeed.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "documents/atlikumi/AktaDati.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"

namespace {

// A stock-taking act's lines as a user who may not delete or edit stock-taking: none deleted, no
// automatic mark taken off; ADMIN does both.
class AktaTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        const int n = nodala(), p = prece("A");
        a = ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                     "(:N, '01.03.2026', 'F', 'F', '1')",
                     {{"N", n}});
        r = ievietot("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, AUTO_FLAG) VALUES "
                     "(:A, :P, 1, 1, 2)",
                     {{"A", a}, {"P", p}});
        commit();
    }
    int a = 0, r = 0;
};

TEST_F(AktaTiesibas, AViewerChangesNoStockTakingLine) {
    EXPECT_EQ(AtteikumaZina(RakstitajaVeids::Inventarizacija, Darbiba::Labot),
              "Jums nav tiesību labot inventarizācijas aktus !!!");
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"delete lines", RakstitajaVeids::Inventarizacija, Darbiba::Dzest,
          [&](const Lietotajs& l) { DzestRindas(c(), l, LasitAktu(c(), a), {r}, false); }},
         {"automatic mark", RakstitajaVeids::Inventarizacija, Darbiba::Labot, [&](const Lietotajs& l) {
              // This call returns its refusal, and the callback has no result to pass on, so the
              // text is thrown as an exception.
              if (const auto atteikums = NonemtAutoPazimi(c(), l, a))
                  throw TiesibuAtteikums(atteikums->teksts);
          }}});
}

TEST_F(AktaTiesibas, AdminChangesTheStockTakingLine) {
    // The mark is taken off first, while the line still exists; an empty result means there was no
    // refusal.
    EXPECT_FALSE(NonemtAutoPazimi(c(), d.LietotajaDati(), a));
    DzestRindas(c(), d.LietotajaDati(), LasitAktu(c(), a), {r}, false);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC"), 0);
}

} // namespace
