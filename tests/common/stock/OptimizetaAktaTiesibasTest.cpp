#include "common/stock/Atlikumi.h"
#include "sesija/Atlikumi.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"

namespace {

// A stock-taking act's optimised mark goes with its caller's write to the act: a fill adds lines, a
// deletion of lines clears it, the session's own call changes the act. A user whose stock-taking right
// lacks that letter is refused with its words and the act keeps its mark; ADMIN sets and clears it.
class OptimizetaAktaTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        a = ievietot(
            QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) "
                           "VALUES (:N, '01.03.2026', 'F', 'F', '1')"),
            {{"N", nodala()}});
        commit();
    }
    QString zime() {
        return db::scalar<QString>(c(), QStringLiteral("SELECT OPTIMIZETS FROM O_PRATL_PAV WHERE ISN = :I"),
                                   {{"I", a}});
    }
    int a = 0;
};

TEST_F(OptimizetaAktaTiesibas, TheMarkAsksTheStockTakingRightOfItsCallersWrite) {
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"the mark of a fill", RakstitajaVeids::Inventarizacija, Darbiba::Jauns,
          [&](const Lietotajs& l) { AtzimetOptimizetu(c(), l, Darbiba::Jauns, a, 1); }},
         {"the mark cleared by deleted lines", RakstitajaVeids::Inventarizacija, Darbiba::Dzest,
          [&](const Lietotajs& l) { AtzimetOptimizetu(c(), l, Darbiba::Dzest, a, 2); }},
         {"the session's mark", RakstitajaVeids::Inventarizacija, Darbiba::Labot, [&](const Lietotajs& l) {
              // signed in as that user for the call
              testlib::kaLietotajs(d, l, [&] { AtzimetOptimizetu(d, a, 1); });
          }}});
}

TEST_F(OptimizetaAktaTiesibas, AdminSetsAndClearsTheMark) {
    AtzimetOptimizetu(c(), d.LietotajaDati(), Darbiba::Jauns, a, 1);
    EXPECT_EQ(zime(), "T");
    AtzimetOptimizetu(c(), d.LietotajaDati(), Darbiba::Dzest, a, 2);
    EXPECT_EQ(zime(), "F");
    AtzimetOptimizetu(d, a, 1);
    EXPECT_EQ(zime(), "T");
}

} // namespace
