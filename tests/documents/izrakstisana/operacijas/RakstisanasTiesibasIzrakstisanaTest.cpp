/*
 * Checks the rights guard on five sales waybill operations from both sides: a user without the
 * sales right is refused, and the administrator's merge and lock take effect. The fixture commits
 * one sold waybill, and both tests hand its ISN to the operations. The refusal test runs from a
 * table of label, register, action and call, so another guarded operation needs one more row
 * there.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "documents/izrakstisana/importi/IzrakstImporti.h"
#include "documents/izrakstisana/operacijas/IzrakstBloksParbaude.h"
#include "documents/izrakstisana/operacijas/IzrakstNumuri.h"
#include "documents/izrakstisana/operacijas/IzrakstPZApvienosana.h"
#include "documents/izrakstisana/riki/IzrakstCenuRiki.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The sales register's tools as a user who may not write sales waybills: each refused with the sales
// words and nothing written; as ADMIN they go through.
class IzrakstisanasTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        n = nodala();
        const int p = prece("A");
        pav = pardot(p, n, 2, QDate(2026, 3, 1));
        // A second line of article A, beside the one pardot sold, gives the merge a repeated
        // article to join.
        ievietot("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (:H, "
                 ":P, 1, 1, 0, 21)",
                 {{"H", pav}, {"P", p}});
        commit();
    }
    int n = 0, pav = 0;
};

TEST_F(IzrakstisanasTiesibas, AViewerChangesAndNumbersNoSalesWaybill) {
    using V = RakstitajaVeids;
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"lock", V::Izrakstisana, Darbiba::Labot,
          [&](const Lietotajs& l) { BloketIezimetasPavadzimes(c(), l, {pav}, 0); }},
         {"discount", V::Izrakstisana, Darbiba::Labot,
          [&](const Lietotajs& l) { IestatitPavadzimesAtlaidi(c(), l, pav, 1); }},
         {"repeated articles", V::Izrakstisana, Darbiba::Labot,
          [&](const Lietotajs& l) { ApvienotAtkartojososArtikulus(c(), l, pav); }},
         {"certificates", V::Izrakstisana, Darbiba::Labot,
          [&](const Lietotajs& l) { PieskirtSertifikatus(c(), l, pav, 0, false, false); }},
         {"number", V::Izrakstisana, Darbiba::Jauns, [&](const Lietotajs& l) {
              // Giving out a number is refused as adding (Jauns), while the four calls above are
              // refused as changing (Labot).
              int tek = 0;
              PieskirtPZNumuru(c(), l, 1, n, tek, {});
          }}});
}

TEST_F(IzrakstisanasTiesibas, AdminChangesTheSalesWaybill) {
    // The result 1 is the one repeated article, A, which SetUp put on the waybill twice.
    EXPECT_EQ(ApvienotAtkartojososArtikulus(c(), d.LietotajaDati(), pav), 1);
    BloketIezimetasPavadzimes(c(), d.LietotajaDati(), {pav}, 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT WHERE ISN=:H AND PZ_BLOK='T'", {{"H", pav}}), 1);
}

} // namespace
