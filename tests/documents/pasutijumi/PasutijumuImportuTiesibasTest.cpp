#include "common/data/RakstitajuTiesibas.h"
#include "documents/pasutijumi/PasutijumuImportsFimkor.h"
#include "tests/documents/pasutijumi/PavadzimesNoPasutijumaVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/Golden.h"

namespace {

using PasutijumuImportuTiesibas = PZNoPasutijumaVide;

// A workbook's orders are new orders, a supplier's order made into a waybill a new receiving waybill:
// a user without the right of what is written gets nothing, told in the writer's words.
TEST_F(PasutijumuImportuTiesibas, AUserWithoutTheKindsRightMakesNothing) {
    const int h = veids(1, "S-1");
    atverta(h, pb, 5);
    commit();
    const QString fails = testlib::sourceDir() + QStringLiteral("/tests/documents/pasutijumi/nav.xls");
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"orders from a workbook", RakstitajaVeids::Pasutijumi, Darbiba::Jauns,
          [&](const Lietotajs& l) { ImportsNoFimkor(c(), l, fails, [](const QString&) {}); }},
         {"a receiving waybill from the order", RakstitajaVeids::Sanemsana, Darbiba::Jauns,
          [&](const Lietotajs& l) {
              QStringList z;
              const int g = MakeSanemPZ(c(), l, d.FirmasDati(), h, 1, [&z](const QString& t) { z << t; });
              if (g == 0 && z == QStringList{AtteikumaZina(RakstitajaVeids::Sanemsana, Darbiba::Jauns)})
                  throw TiesibuAtteikums(z.front());
          }}});
}

} // namespace
