/*
 * Runs each receiving tool under a user without the right to write and expects a refusal, then
 * locks a waybill under the user the fixture starts with. The entries of the table run against the
 * waybills made in SetUp and share the fixture's d, where several of them put the user before the
 * call. Tools that report by text go through ka, which turns the text into an exception; the
 * others are called directly.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "documents/sanemsana/ApvienotSadalit.h"
#include "documents/sanemsana/AtgrNoStarpibam.h"
#include "documents/sanemsana/MaksUzdDati.h"
#include "documents/sanemsana/ParvietotVisu.h"
#include "documents/sanemsana/PavadzSertifikati.h"
#include "documents/sanemsana/PavadzStatuss.h"
#include "documents/sanemsana/PieskIzmaksas.h"
#include "documents/sanemsana/Sanem3DVietas.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <functional>

namespace {

// The receiving register's tools as a user who may not write them: each refused with its kind's
// words and nothing written; as ADMIN they go through.
class SanemsanasTiesibas : public SanemsanaVide {
protected:
    void SetUp() override {
        SanemsanaVide::SetUp();
        h = galva("S1", QDate(2024, 3, 5));
        otra = galva("S2", QDate(2024, 3, 5));
        r = rinda(h, prece("A"), 3);
        rinda(otra, prece("B"), 1);
        commit();
    }
    int h = 0, otra = 0, r = 0;
};

TEST_F(SanemsanasTiesibas, AViewerChangesNoReceivingWaybill) {
    using V = RakstitajaVeids;
    using D = Darbiba;
    // the tool runs as `l`; those that answer with words answer a refusal with the kind's
    const auto ka = [&](const Lietotajs& l, V veids, D darbiba, const std::function<QString()>& f) {
        // These tools read the user from d, so both values have to be in place before f runs. They
        // stay in d afterwards.
        d.LietotajaVards = l.LietotajaVards;
        d.LietotajaTiesibas = l.LietotajaTiesibas;
        const QString atteikums = f();
        // Only the exact refusal words of this kind and action count as a refusal. Another
        // non-empty text, such as a complaint about the data, becomes a plain core::Error, and an
        // empty text returns normally.
        if (atteikums == AtteikumaZina(veids, darbiba)) throw TiesibuAtteikums(atteikums);
        if (!atteikums.isEmpty()) throw core::Error(atteikums);
    };
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"internal number", V::Sanemsana, D::Jauns,
          [&](const Lietotajs& l) {
              bool noNodalas = false;
              NakamaisIeksejaisNr(c(), l, nodA, noNodalas);
          }},
         {"lock", V::Sanemsana, D::Labot, [&](const Lietotajs& l) { BloketPavadzimes(c(), l, {h}); }},
         {"check quantities", V::Sanemsana, D::Labot,
          [&](const Lietotajs& l) { AttiritParbaudesDaudzumu(c(), l, {h}); }},
         {"cost names", V::Sanemsana, D::Labot,
          [&](const Lietotajs& l) {
              SaglabatCitoIzmaksuNosaukumus(c(), l, {"X", "", ""});
          }},
         {"payment order", V::Apmaksas, D::Jauns,
          [&](const Lietotajs& l) {
              MaksUzdSaglabat(c(), l, {"1", QDate(2024, 3, 5), "P", 0, "", 1}, {}, "5");
          }},
         {"return of differences", V::Atgriezsana, D::Jauns,
          [&](const Lietotajs& l) {
              ka(l, V::Atgriezsana, D::Jauns,
                 [&] { return AtgriesanaNoStarpibam(d, c(), h, [] { return true; }).kluda.teksts; });
          }},
         {"transfer all", V::Parvietosana, D::Jauns,
          [&](const Lietotajs& l) {
              ka(l, V::Parvietosana, D::Jauns, [&] {
                  ParvietotVisuIzvele iz;
                  // Only nodalaUz is chosen; the rest of iz keeps its defaults.
                  iz.nodalaUz = nodB;
                  return ParvietotVisuPavadzimi(c(), d.LietotajaDati(), h, iz).kluda.teksts;
              });
          }},
         {"3D places", V::Sanemsana, D::Labot,
          [&](const Lietotajs& l) {
              // Called without ka, so a refusal has to arrive as an exception, but the user still
              // goes in through d.
              d.LietotajaVards = l.LietotajaVards;
              d.LietotajaTiesibas = l.LietotajaTiesibas;
              SadalitPa3DVietam(d, c(), h, {r});
          }},
         // last: it joins the second waybill into the first
         {"merge", V::Sanemsana, D::Labot, [&](const Lietotajs& l) {
              ka(l, V::Sanemsana, D::Labot, [&] {
                  return ApvienotPavadzimes(d, c(), h, {h, otra}, [] { return true; }).kluda.teksts;
              });
          }}});
    // splitting adds goods cards and lines: its own words name both, so no one kind's check fits it
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("00_TFFF11_TFFF12_TFFF13_TFFF16_TFFF");
    EXPECT_EQ(SadalitPaGabaliem(d, c(), d.LietotajaVards, r).kluda.teksts,
              "Jums nav tiesību veidot jaunas preces un pavadzīmes rindas !!!");
}

TEST_F(SanemsanasTiesibas, AdminLocksTheWaybill) {
    // No user is set in this test: the lock runs as the one d holds after SetUp.
    BloketPavadzimes(c(), d.LietotajaDati(), {h});
    // The condition names both the waybill and the flag, so 1 means that h itself is locked.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE ISN=:H AND PZ_BLOK='T'", {{"H", h}}), 1);
}

} // namespace
