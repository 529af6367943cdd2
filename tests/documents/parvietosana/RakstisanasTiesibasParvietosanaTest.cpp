#include "tests/documents/parvietosana/ParvVide.h"

#include "common/aprekini/VidSvPasizm.h"
#include "common/data/RakstitajuTiesibas.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The transfer register's tools as a user who may only look at transfers and repricing: each refused
// with its words and nothing written; as ADMIN the tools go through.
class ParvTiesibas : public ParvVide {};

TEST_F(ParvTiesibas, AViewerChangesNoTransfer) {
    const int merkis = galva(QStringLiteral("M1")), t = galva(QStringLiteral("T1"));
    rinda(merkis, P, 1);
    rinda(merkis, P, 2);
    rinda(t, P, 1);
    commit();
    TVidSvPasizm vid(c());
    const QString labot = QStringLiteral("Jums nav tiesības labot !!!");
    struct Gadijums {
        const char* kas;
        std::function<QString()> rakstit;
        QString atteikums;
    };
    const auto atteikums = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const TiesibuAtteikums& e) {
            return e.message();
        }
        return QString();
    };
    const std::vector<Gadijums> gadijumi = {
        {"merge",
         [&] {
             return ParvApvienot(d, merkis, {merkis, t});
         },
         labot},
        {"repeated articles",
         [&] { return ApvienotAtkartotosArtikulus(d, merkis) == 0 ? labot : QStringLiteral("merged"); },
         labot},
        {"prices from purchase", [&] { return ParvCenasNoIepirkuma(d, t, true, vid); }, labot},
        {"discount", [&] { return ParvAtlaide(d, t, 10); }, labot},
        {"vehicle", [&] { return ParvMainitMasinu(d, t, 77); }, labot},
        {"check quantities", [&] { return ParvAttiritParbaudi(d, {t}); }, labot},
        {"repricing act", [&] { return atteikums([&] { GetParcenAkts(d, B, QDate(2026, 3, 1), "X"); }); },
         AtteikumaZina(RakstitajaVeids::Parcenosana, Darbiba::Jauns)},
    };
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("13_TFFF14_TFFF");
    for (const Gadijums& g : gadijumi) {
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        EXPECT_EQ(g.rakstit(), g.atteikums) << g.kas;
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << g.kas;
    }
    // who may edit but not delete transfers merges none: the merged ones would be deleted
    d.LietotajaTiesibas = QStringLiteral("13_TTTF");
    EXPECT_EQ(ParvApvienot(d, merkis, {merkis, t}),
              AtteikumaZina(RakstitajaVeids::Parvietosana, Darbiba::Dzest));
    d.LietotajaVards = QStringLiteral("ADMIN");
    EXPECT_EQ(ApvienotAtkartotosArtikulus(d, merkis), 1);
    EXPECT_EQ(ParvApvienot(d, merkis, {merkis, t}), QString());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARPAV WHERE ISN=:H", {{"H", t}}), 0);
}

} // namespace
