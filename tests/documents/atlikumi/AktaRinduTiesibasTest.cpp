#include "common/data/RakstitajuTiesibas.h"
#include "documents/atlikumi/AktaImporti.h"
#include "documents/atlikumi/AktaRinduRakstitajs.h"
#include "documents/atlikumi/AktaSadalisana.h"
#include "platform/db/SaveScope.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

using namespace atlikumi;

namespace {

// The lines the stock-taking tools write many at a time, each under the stock-taking right of the
// work that writes them: new lines of a list or an import, the lines a split rewrites as an edit.
class AktaRinduTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        p = prece("A");
        a = ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                     "(:N, '10.03.2026', 'F', 'F', 'R')",
                     {{"N", nodala(1)}});
        ievietot(
            "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA) VALUES (:A, :P, "
            "3, 1, 2)",
            {{"A", a}, {"P", p}});
        commit();
    }
    int p = 0, a = 0;
};

TEST_F(AktaRinduTiesibas, AViewerWritesNoLineOfAnAct) {
    using V = RakstitajaVeids;
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"line", V::Inventarizacija, Darbiba::Jauns,
          [&](const Lietotajs& l) {
              // in the caller's unit, as its callers write it
              const AktaInfo i = LasitAktu(c(), a);
              db::SaveScope s(c());
              AktaRinduRakstitajs w(c(), i, l, Darbiba::Jauns, QStringLiteral("NO SARAKSTA"));
              AktaRinduRakstitajs::Rinda r;
              r.prece = p;
              r.daudzums = 1;
              w.ierakstit(r);
              s.commit();
          }},
         {"from a list", V::Inventarizacija, Darbiba::Jauns,
          [&](const Lietotajs& l) {
              IevaditNoSaraksta(d, c(), l, LasitAktu(c(), a), {{p, 2, 5}}, false);
          }},
         // the window's own question reads the session; the lines are the given user's
         {"split", V::Inventarizacija, Darbiba::Labot,
          [&](const Lietotajs& l) { SadalitPaIepirkumaCenam(d, c(), l, a, false); }}});
}

// A clerk who may edit acts but not make them splits an act's lines: the rewrite is an edit.
TEST_F(AktaRinduTiesibas, AnEditWithoutNewClerkSplitsTheAct) {
    d.LietotajaVards = QStringLiteral("JANIS");
    d.LietotajaTiesibas = QStringLiteral("15_TTFT");
    EXPECT_EQ(SadalitPaIepirkumaCenam(d, c(), d.LietotajaDati(), a, false), 1);
    EXPECT_THROW(IevaditNoSaraksta(d, c(), d.LietotajaDati(), LasitAktu(c(), a), {{p, 2, 5}}, false),
                 TiesibuAtteikums);
    d.LietotajaVards = QStringLiteral("ADMIN");
    d.LietotajaTiesibas.clear();
    EXPECT_EQ(IevaditNoSaraksta(d, c(), d.LietotajaDati(), LasitAktu(c(), a), {{p, 2, 5}}, false), 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A", {{"A", a}}), 2);
}

} // namespace
