/*
 * Runs five ways of filling an act with lines as a user without the right to add them, and hands
 * each to one shared check of refused writes. The fixture prepares one goods item, one receipt and
 * one act in the same department. Each case reads that act again and calls a fill or an import
 * with the user it is given.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "documents/atlikumi/AktaAizpilde.h"
#include "documents/atlikumi/AktaImporti.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/Golden.h"

using namespace atlikumi;

namespace {

// The fills and imports add the act's lines: a user without the right to add stock-taking lines gets
// none of them, whichever way the lines come; ADMIN's fills are read by the imports' own tests.
class AktaAizpildesTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        const int nod = nodala(2);
        p = prece("AA");
        // The receipt of 5 is dated before the act of 10 March, so there is a balance on the act's
        // day for a fill to work from.
        sanemt(p, nod, 5, QDate(2026, 3, 1));
        akts = ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                        "(:N, '10.03.2026', 'F', 'F', 'A/7')",
                        {{"N", nod}});
        commit();
    }
    int p = 0, akts = 0;
};

TEST_F(AktaAizpildesTiesibas, AUserWhoMayNotAddLinesFillsAndImportsNone) {
    // A function and not a stored value, so each case reads the act as it stands when the case
    // runs.
    const auto a = [this] { return LasitAktu(c(), akts); };
    const QString fails = testlib::sourceDir() + QStringLiteral("/tests/documents/atlikumi/nav.xlsx");
    using V = RakstitajaVeids;
    using D = Darbiba;
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"fill with the stock", V::Inventarizacija, D::Jauns,
          [&](const Lietotajs& l) { AizpilditAtlikumus(d, c(), l, d.FirmasDati(), a(), {}, true); }},
         {"zero what was not counted", V::Inventarizacija, D::Jauns,
          [&](const Lietotajs& l) { NonulletAtlikumus(d, c(), l, d.FirmasDati(), a(), {}, true); }},
         {"fill by certificates", V::Inventarizacija, D::Jauns,
          [&](const Lietotajs& l) {
              AizpilditArSertifikatuAtlikumiem(d, c(), l, d.FirmasDati(), a(), 0, true);
          }},
         {"enter from a list", V::Inventarizacija, D::Jauns,
          [&](const Lietotajs& l) {
              IevaditNoSaraksta(d, c(), l, a(), {{p, 2, 1}}, true);
          }},
         {"import a workbook", V::Inventarizacija, D::Jauns,
          [&](const Lietotajs& l) { ImportetTabuluAkta(d, c(), l, d.FirmasDati(), a(), fails, true); }}});
}

} // namespace
