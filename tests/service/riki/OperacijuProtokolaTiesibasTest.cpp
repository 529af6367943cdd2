// The operations protocol is what was done in the firm: a viewer of its window, or a user lacking its
// delete letter, deletes none of it, and logs no deletion.
#include "service/riki/OperacijuProtokolsDati.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/AtteiktasRakstisanas.h"

TEST_F(KlerkaDiena, AViewerWipesNoOperationsProtocol) {
    db::Query(c(),
              QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT) VALUES ('J', 'ADMIN', "
                             "'01.01.2025 10:00')"))
        .exec();
    c().shared().commitRetaining();
    testlib::atteiktasRakstisanas(
        c(), z->dati.LietotajaDati(),
        {{"protocol deleted", RakstitajaVeids::OperacijuProtokols, Darbiba::Dzest, [&](const Lietotajs& l) {
              DzestOperacijuProtokolu(c(), l, QDate(1900, 1, 1), QDate(2025, 12, 31));
          }}});
}
