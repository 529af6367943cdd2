#include "common/data/RakstitajuTiesibas.h"
#include "documents/atlikumi/AktaSadalisana.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"

using namespace atlikumi;

// The split of an act by purchase prices is the edit of the user it is given, whoever is signed in:
// the session's rights neither let through a user it is handed nor refuse one its own rights let.
namespace {

class SadalisanasLietotajs : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        p = prece("S");
        a = ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                     "(:N, '10.03.2026', 'F', 'F', 'S')",
                     {{"N", nodala(1)}});
        ievietot(
            "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA) VALUES (:A, :P, "
            "3, 1, 2)",
            {{"A", a}, {"P", p}});
        commit();
    }
    Lietotajs ar(const char* vards, const QString& tiesibas) {
        Lietotajs l = d.LietotajaDati();
        l.LietotajaVards = QString::fromLatin1(vards);
        l.LietotajaTiesibas = tiesibas;
        return l;
    }
    void sesija(const Lietotajs& l) {
        d.LietotajaVards = l.LietotajaVards;
        d.LietotajaTiesibas = l.LietotajaTiesibas;
    }
    int p = 0, a = 0;
};

TEST_F(SadalisanasLietotajs, TheGivenUserDecidesNotTheSession) {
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
    sesija(skatitajs);
    EXPECT_FALSE(SadalisanasAtteikums(d, c(), labotajs, a));
    EXPECT_EQ(SadalitPaIepirkumaCenam(d, c(), labotajs, a, false), 1);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV = :A AND IEVKODS = 'JANIS'", {{"A", a}}),
        1);
}

} // namespace
