#include "tests/documents/parvietosana/ParvVide.h"

#include "common/aprekini/VidSvPasizm.h"
#include "common/data/RakstitajuTiesibas.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The transfer register's tools as a user who may not write transfers or repricing: each refused
// with its words and nothing written; as ADMIN the tools go through.
class ParvTiesibas : public ParvVide {
protected:
    void SetUp() override {
        ParvVide::SetUp();
        merkis = galva(QStringLiteral("M1"));
        t = galva(QStringLiteral("T1"));
        rinda(merkis, P, 1);
        rinda(merkis, P, 2);
        rinda(t, P, 1);
        commit();
    }
    int merkis = 0, t = 0;
};

TEST_F(ParvTiesibas, AViewerChangesNoTransfer) {
    TVidSvPasizm vid(c());
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"repricing act", RakstitajaVeids::Parcenosana, Darbiba::Jauns, [&](const Lietotajs& l) {
              d.LietotajaVards = l.LietotajaVards;
              d.LietotajaTiesibas = l.LietotajaTiesibas;
              GetParcenAkts(d, B, QDate(2026, 3, 1), "X");
          }}});
    // the transfer tools refuse in their own words, not the kind's, so the shared check does not fit them
    const QString labot = QStringLiteral("Jums nav tiesības labot !!!");
    const std::vector<std::pair<const char*, std::function<QString()>>> gadijumi = {
        {"merge",
         [&] {
             return ParvApvienot(d, merkis, {merkis, t});
         }},
        {"repeated articles",
         [&] { return ApvienotAtkartotosArtikulus(d, merkis) == 0 ? labot : QStringLiteral("merged"); }},
        {"prices from purchase", [&] { return ParvCenasNoIepirkuma(d, t, true, vid); }},
        {"discount", [&] { return ParvAtlaide(d, t, 10); }},
        {"vehicle", [&] { return ParvMainitMasinu(d, t, 77); }},
        {"check quantities", [&] { return ParvAttiritParbaudi(d, {t}); }},
    };
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("13_TFFF14_TFFF");
    for (const auto& [kas, rakstit] : gadijumi) {
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        EXPECT_EQ(rakstit(), labot) << kas;
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << kas;
    }
}

TEST_F(ParvTiesibas, AdminMergesTransfers) {
    // who may edit but not delete transfers merges none: the merged ones would be deleted
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("13_TTTF");
    EXPECT_EQ(ParvApvienot(d, merkis, {merkis, t}),
              AtteikumaZina(RakstitajaVeids::Parvietosana, Darbiba::Dzest));
    d.LietotajaVards = QStringLiteral("ADMIN");
    EXPECT_EQ(ApvienotAtkartotosArtikulus(d, merkis), 1);
    EXPECT_EQ(ParvApvienot(d, merkis, {merkis, t}), QString());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARPAV WHERE ISN=:H", {{"H", t}}), 0);
}

} // namespace
