#include "common/data/RakstitajuTiesibas.h"
#include "documents/atlikumi/AktaImporti.h"
#include "documents/atlikumi/AktaRinduRakstitajs.h"
#include "documents/atlikumi/AktaSadalisana.h"
#include "documents/atlikumi/AktuApvienosana.h"
#include "platform/db/SaveScope.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QFile>
#include <QTemporaryDir>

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
    testlib::kaLietotajs(d, QStringLiteral("JANIS"), QStringLiteral("15_TTFT"), [&] {
        EXPECT_EQ(SadalitPaIepirkumaCenam(d, c(), d.LietotajaDati(), a, false), 1);
        EXPECT_THROW(IevaditNoSaraksta(d, c(), d.LietotajaDati(), LasitAktu(c(), a), {{p, 2, 5}}, false),
                     TiesibuAtteikums);
    });
    EXPECT_EQ(IevaditNoSaraksta(d, c(), d.LietotajaDati(), LasitAktu(c(), a), {{p, 2, 5}}, false), 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A", {{"A", a}}), 2);
}

// The split of an act by purchase prices is the edit of the user it is given, whoever is signed in:
// the session's rights neither let through a user it is handed nor refuse one its own rights let.
TEST_F(AktaRinduTiesibas, TheSplitsUserIsTheOneGivenNotTheSession) {
    const auto ar = [&](const char* vards, const QString& tiesibas) {
        return testlib::citsLietotajs(d.LietotajaDati(), QString::fromLatin1(vards), tiesibas);
    };
    const Lietotajs skatitajs = ar("SKATITAJS", testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF")));
    const Lietotajs labotajs = ar("JANIS", QStringLiteral("15_TTFF"));
    // signed in as ADMIN, handed a viewer: refused with the act's words and nothing changed
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    const std::optional<AktaAtteikums> at = SadalisanasAtteikums(d, c(), skatitajs, a);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->atslega, "AutoIevadeT1");
    EXPECT_EQ(at->teksts, "Jums nav tiesību labot inventarizācijas aktus !!!");
    EXPECT_THROW(SadalitPaIepirkumaCenam(d, c(), skatitajs, a, false), TiesibuAtteikums);
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
    // signed in as the viewer, handed a user who may edit acts: let through and split
    d.LietotajaVards = skatitajs.LietotajaVards;
    d.LietotajaTiesibas = skatitajs.LietotajaTiesibas;
    EXPECT_FALSE(SadalisanasAtteikums(d, c(), labotajs, a));
    EXPECT_EQ(SadalitPaIepirkumaCenam(d, c(), labotajs, a, false), 1);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A AND IEVKODS = 'JANIS'", {{"A", a}}),
        1);
}

// The act's copy and a scanner's count file are the work of the user they are given: a viewer signed
// in does not stop a stock-taking clerk handed to them.
TEST_F(AktaRinduTiesibas, TheCopyAndTheCountFileAreTheGivenUsers) {
    const Lietotajs klerks = testlib::arTiesibam(d.LietotajaDati(), QStringLiteral("15_TTTT"));
    // signed in as a viewer until the test ends
    const testlib::KaLietotajs skatitajs(d, QStringLiteral("SKATITAJS"),
                                         testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF")));
    QTemporaryDir mape;
    const QString fails = mape.filePath(QStringLiteral("SKAN.BAR"));
    {
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x,A,2\n");
    }
    EXPECT_GT(KopetAktu(d, c(), klerks, a, QStringLiteral("100"), false), 0);
    EXPECT_EQ(ImportetMirdexAkta(d, c(), klerks, LasitAktu(c(), a), fails, false).rindas, 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC WHERE IEVKODS = 'LIETOTAJS'"), 2);
}

} // namespace
