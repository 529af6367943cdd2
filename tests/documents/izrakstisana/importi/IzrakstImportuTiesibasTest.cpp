#include "common/data/RakstitajuTiesibas.h"
#include "documents/izrakstisana/importi/FromMemory.h"
#include "documents/izrakstisana/importi/IzrakstImporti.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

// The records copied in from memory are new orders or sales waybills, a scanner's file new lines of a
// waybill: a user without the right of the kind written gets none of them.
class IzrakstImportuTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        nod = nodala();
        p = prece("P11");
        sanemt(p, nod, 20, QDate(2024, 3, 1));
        pav = pardot(p, nod, 1, QDate(2024, 3, 2));
        commit();
    }
    int nod = 0, p = 0, pav = 0;
};

TEST_F(IzrakstImportuTiesibas, AUserWithoutTheKindsRightImportsNothing) {
    const auto t = LasitAtminasTekstu({QStringLiteral("1,LV1,A-15,#1,P11,2,0,0,#")}, QLatin1Char('.'));
    ASSERT_TRUE(t);
    const std::vector<IzrMirdexRinda> faila{{1, "P11\n", QStringLiteral("P11"), 2.0}};
    using V = RakstitajaVeids;
    using D = Darbiba;
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"sales waybills from memory", V::Izrakstisana, D::Jauns,
          [&](const Lietotajs& l) {
              VeidotNoAtminas(c(), d, l, d.FirmasDati(), *t, false, {1, nod, 1});
          }},
         {"orders from memory", V::Pasutijumi, D::Jauns,
          [&](const Lietotajs& l) {
              VeidotNoAtminas(c(), d, l, d.FirmasDati(), *t, true, {1, nod, 1});
          }},
         {"a scanner's file into the waybill", V::Izrakstisana, D::Jauns,
          [&](const Lietotajs& l) { ImportetIzrMirdex(c(), d, l, d.FirmasDati(), pav, faila, false); }}});
}

} // namespace
