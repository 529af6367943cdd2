#include "common/data/RakstitajuTiesibas.h"
#include "documents/pasutijumi/piegadatajiem/PiegadatajuPasutijumi.h"
#include "documents/pasutijumi/piegadatajiem/SummaraPasutAtsifrejumsDati.h"
#include "tests/documents/pasutijumi/piegadatajiem/PiegadatajuVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The supplier orders' line writes and the summary breakdown as a user who may only look at orders:
// each refused with the orders' words and nothing written; as ADMIN they go through.
class PiegadatajuTiesibas : public PiegadatajuVide {
protected:
    void SetUp() override {
        PiegadatajuVide::SetUp();
        const int strv = ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (:K, 'F')", {{"K", k1}});
        h = pasutijums("S1", QDate(2026, 12, 10), "ISKLIENT=:K", {{"K", k2}});
        summara = rinda(h, px, 10, 1, 0, 21, 10);
        pircejs = rinda(pasutijums("B1", QDate(2026, 12, 9), "PIEGADPIRCEJS=2, ISKLSTRV=:S", {{"S", strv}}),
                        px, 10, 1, 0, 21, 10);
        izpildit("UPDATE O_PASPRC SET ISPASPRC_SAIST=:S WHERE ISN=:L", {{"S", summara}, {"L", pircejs}});
        commit();
    }
    int h = 0, summara = 0, pircejs = 0;
};

TEST_F(PiegadatajuTiesibas, AViewerChangesNoLine) {
    struct Gadijums {
        const char* kas;
        std::function<void(const Lietotajs&)> rakstit;
        Darbiba darbiba;
    };
    const std::vector<Gadijums> gadijumi = {
        {"add line",
         [&](const Lietotajs& l) {
             PiegPievienotRindu(c(), l, {h, py, 3, 12.1, 6, 21, ""});
         },
         Darbiba::Jauns},
        {"edit line", [&](const Lietotajs& l) { PiegSaglabatRindu(c(), l, summara, 8, 2.5, 2); },
         Darbiba::Labot},
        {"delete line", [&](const Lietotajs& l) { PiegDzestRindu(c(), l, summara); }, Darbiba::Dzest},
        {"spread summary", [&](const Lietotajs& l) { SummaraIzkliedet(c(), l, summara, 20); },
         Darbiba::Labot},
        {"buyer's quantity", [&](const Lietotajs& l) { SummaraPircejaDaudzums(c(), l, pircejs, 4); },
         Darbiba::Labot},
    };
    Lietotajs skatitajs = d.LietotajaDati();
    skatitajs.LietotajaVards = QStringLiteral("SKATITAJS");
    skatitajs.LietotajaTiesibas = QStringLiteral("17_TFFF");
    for (const Gadijums& g : gadijumi) {
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        try {
            g.rakstit(skatitajs);
            ADD_FAILURE() << g.kas << " went through";
        } catch (const TiesibuAtteikums& e) {
            EXPECT_EQ(e.message(), AtteikumaZina(RakstitajaVeids::Pasutijumi, g.darbiba)) << g.kas;
        }
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << g.kas;
    }
    SummaraPircejaDaudzums(c(), d.LietotajaDati(), pircejs, 4);
    EXPECT_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:L", {{"L", summara}}), 4);
    PiegDzestRindu(c(), d.LietotajaDati(), pircejs);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE ISN=:L", {{"L", pircejs}}), 0);
}

} // namespace
