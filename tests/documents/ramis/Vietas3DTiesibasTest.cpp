#include "documents/ramis/Vietas3D.h"
#include "platform/db/SaveScope.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

// The spreading of lines over places changes the document's lines: each register's caller hands its
// own kind, whose edit right a user must have, or no line is touched.
class Vietas3DTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        nod = nodala();
        const int p = prece("P3D");
        ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D, VIETU_SKAITS, ATTALUMS) "
                                "VALUES ('V', :P, 'T', 100, 1)"),
                 {{"P", nod}});
        h = sanemt(p, nod, 10, QDate(2024, 3, 1));
        isn = int(skaitlis("SELECT ISN FROM O_PRECE WHERE ISPAVADZ = :H", {{"H", h}}));
        commit();
    }
    ramis::Sadalisana3D ienakosas() const {
        ramis::Sadalisana3D s;
        s.t = {"O_PRECE", "ISPAVADZ", "IS3DVIETA"};
        s.nodala = nod;
        s.kopet = {QStringLiteral("ISPAVADZ"), QStringLiteral("ISPRECE"), QStringLiteral("CENA")};
        return s;
    }
    int nod = 0, h = 0, isn = 0;
};

TEST_F(Vietas3DTiesibas, EachRegistersSpreadingAsksItsOwnEditRight) {
    std::vector<testlib::RakstisanasGadijums> g;
    for (const auto& [kas, veids] : std::vector<std::pair<const char*, RakstitajaVeids>>{
             {"receiving", RakstitajaVeids::Sanemsana},
             {"sales", RakstitajaVeids::Izrakstisana},
             {"transfers", RakstitajaVeids::Parvietosana},
             {"returns", RakstitajaVeids::Atgriezsana},
             {"stock-taking", RakstitajaVeids::Inventarizacija}})
        g.push_back({kas, veids, Darbiba::Labot, [this, v = veids](const Lietotajs& l) {
                         db::SaveScope save(c());
                         ramis::Sadalit3D(c(), l, v, ienakosas(), h, {isn});
                         // left without commit: a run let through is undone, so each case finds the line
                     }});
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(), g);
    EXPECT_EQ(ramis::RindasBez3DVietas(c(), {"O_PRECE", "ISPAVADZ", "IS3DVIETA"}, h), 1);
}

} // namespace
