#include "common/data/RakstitajuTiesibas.h"
#include "documents/atgriezsana/AtgrRindas.h"
#include "documents/atgriezsana/AtgrRinduDarbibas.h"
#include "documents/atgriezsana/AtgrSadalijums.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// A return's split over the waybills as a user who may not edit or delete returns: nothing split, no
// split row deleted; ADMIN deletes the split.
class AtgrTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        h = ievietot("INSERT INTO O_ATGPAV (ISNODALA, DATUMS) VALUES (:N, '01.03.2026')", {{"N", nodala()}});
        s = ievietot("INSERT INTO O_ATGSADAL (ISATGPAV, NR_PAVADZ, SUMMA, ISPAVADZ) VALUES (:A, '1', 1, 0)",
                     {{"A", h}});
        commit();
    }
    int h = 0, s = 0;
};

TEST_F(AtgrTiesibas, AViewerSplitsNoReturn) {
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"split", RakstitajaVeids::Atgriezsana, Darbiba::Labot,
          [&](const Lietotajs& l) { AtgrSadalit(c(), l, h, {1}, false); }},
         {"delete split", RakstitajaVeids::Atgriezsana, Darbiba::Dzest,
          [&](const Lietotajs& l) { AtgrDzestSadalijumu(c(), l, h, {s}); }},
         // the lines' 3D places, run as the register runs them, for its session's user
         {"3D places", RakstitajaVeids::Atgriezsana, Darbiba::Labot, [&](const Lietotajs& l) {
              d.LietotajaVards = l.LietotajaVards;
              d.LietotajaTiesibas = l.LietotajaTiesibas;
              AtgrSadalit3D(d, c(), AtgrRindasGalvaNo(c(), h), {1});
          }}});
}

TEST_F(AtgrTiesibas, AdminDeletesTheSplit) {
    AtgrDzestSadalijumu(c(), d.LietotajaDati(), h, {s});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGSADAL"), 0);
}

} // namespace
