#include "SanemsanaVide.h"
#include "common/data/RakstitajuTiesibas.h"
#include "documents/sanemsana/PavadzKopesana.h"
#include "documents/sanemsana/SanemApmaksa.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/CitsLietotajs.h"

namespace {

// A waybill's copy is a new receiving waybill, its payment a new payment: a user without the right of
// what is written gets nothing. Both read the session's user, which each case signs in.
class SanemsanasDarbibuTiesibas : public SanemsanaVide {};

TEST_F(SanemsanasDarbibuTiesibas, AUserWithoutTheKindsRightCopiesAndPaysNothing) {
    const int h = galva("P-7", QDate(2024, 3, 5), 0, 0, "KOPSUMMA=100, ISAPMAKSVEIDS=1");
    rinda(h, preceX, 2, 10);
    commit();
    SanemApmaksa a;
    a.summa = QStringLiteral("40");
    a.datums = QDate(2024, 3, 20);
    a.dokuments = QStringLiteral("MAKS-1");
    a.veids = 3;
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"copy the waybill", RakstitajaVeids::Sanemsana, Darbiba::Jauns,
          [&](const Lietotajs& l) {
              testlib::kaLietotajs(d, l, [&] { KopetPavadzimi(d, c(), h, QString(), l.LietotajaVards); });
          }},
         {"pay the waybill", RakstitajaVeids::Apmaksas, Darbiba::Jauns, [&](const Lietotajs& l) {
              testlib::kaLietotajs(d, l, [&] { ApmaksatSanemPavadzimi(d, c(), h, a); });
          }}});
}

} // namespace
