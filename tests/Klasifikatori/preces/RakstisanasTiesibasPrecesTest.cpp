/*
 * Checks that writes to goods data are refused to users without the right, that two of them work
 * for ADMIN, and that the assortment grid greys its choice for a viewer. The refusals are a table:
 * each row names a case, the kind of data, the action whose right is asked, and a closure that
 * performs the write as the user it is given. A shared helper receives the whole table together
 * with ADMIN's user data. The other two tests call the functions or build the window directly and
 * look at the result.
 */
#include "Klasifikatori/preces/MinimumaAprekins.h"
#include "Klasifikatori/preces/Papildgrup3Form.h"
#include "Klasifikatori/preces/PardCenuAlgoritmiDati.h"
#include "Klasifikatori/preces/PrecesAtributi.h"
#include "Klasifikatori/preces/PrecesImporti.h"
#include "Klasifikatori/preces/PrecesKarte.h"
#include "Klasifikatori/preces/PrecesMinimumi.h"
#include "Klasifikatori/preces/PrecesPiecenojumi.h"
#include "Klasifikatori/preces/PrecesSortiments.h"
#include "Klasifikatori/preces/PrecesSpecCenas.h"
#include "Klasifikatori/preces/PrecesUzlimes.h"
#include "Klasifikatori/preces/SertifEditForm.h"
#include "Klasifikatori/preces/SortimentaRezgisDati.h"
#include "Klasifikatori/preces/SortimentaRezgisForm.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include <QComboBox>

// The goods' writes that the cards, lists and imports call: refused for whom the rights do not let
// write, before anything is written. The entry points that read their user from the session run as
// the case's user, ADMIN again after.
class RakstisanasTiesibasPreces : public BibliotekasVide {};

TEST_F(RakstisanasTiesibasPreces, EachWriteRefusesWhomItsRightDoesNotLetWrite) {
    // One real item is committed for the cases that need an item key; other cases get along with
    // key 1 or empty lists, since they are expected to be refused before the data matters.
    const int p = prece(QStringLiteral("A1"));
    commit();
    using V = RakstitajaVeids;
    using D = Darbiba;
    // Returns true for any text, so the copying from memory cannot stop because of this callback's
    // answer.
    const auto ja = [](const QString&) { return true; };
    // A new write needs its own row here, with the action matching the right it asks: D::Labot for
    // a change, D::Jauns for an addition or copy, D::Dzest for a deletion.
    const std::vector<testlib::RakstisanasGadijums> g = {
        {"minimum of an item", V::Preces, D::Labot,
         [&](const Lietotajs& l) { AprekinatMinimumu(c(), l, p, {}); }},
        {"minimums of a group", V::Preces, D::Labot,
         [&](const Lietotajs& l) { AprekinatMinimumuGrupai(c(), l, 1, {}); }},
        {"minimum row", V::Preces, D::Labot,
         [&](const Lietotajs& l) {
             // The row keeps its default values; the case is about the right, not about the
             // contents.
             MinimumaRinda r;
             SaglabatMinimumu(c(), l, p, r);
         }},
        {"assortment of the card", V::Preces, D::Labot,
         [&](const Lietotajs& l) { SaglabatSortimentu(c(), l, p, 1, {}); }},
        {"assortment grid cell", V::Preces, D::Labot,
         [&](const Lietotajs& l) { SaglabatSunu(c(), l, 1, 1, QStringLiteral("B")); }},
        {"label names of a group", V::Preces, D::Labot,
         [&](const Lietotajs& l) { PieskirtGrupasUzlimjuNosaukumus(c(), l, 1); }},
        {"markup recount", V::Preces, D::Labot,
         [&](const Lietotajs& l) { ParrekinatPiecenojumu(c(), l, p, 1); }},
        {"price formulas copied", V::Preces, D::Labot,
         [&](const Lietotajs& l) { KopetAlgoritmus(c(), l, p, 2, 1, 0, {}); }},
        {"attribute saved", V::Preces, D::Labot,
         [&](const Lietotajs& l) { SaglabatAtributu(c(), p, AtributaRinda{}, true, l); }},
        {"attribute deleted", V::Preces, D::Dzest, [&](const Lietotajs& l) { DzestAtributu(c(), 1, l); }},
        {"price recount switch", V::Preces, D::Labot,
         [&](const Lietotajs& l) {
             SaglabatCenuSledzi(c(), l, QStringLiteral("PIEC_1_JAUNCENA"), QStringLiteral("T"));
         }},
        {"web comments import", V::Preces, D::Labot,
         [&](const Lietotajs& l) { ImportetWebKomentarus(c(), l, {QStringLiteral("A1|jauns")}); }},
        {"pictures import", V::Preces, D::Labot,
         [&](const Lietotajs& l) {
             ImportetBildes(c(), l, QStringLiteral("/nav/tadas/mapes"), 1, false,
                            [](const QString&, const QString&) {});
         }},
        {"maker copied", V::PapildGrupas3, D::Jauns, [&](const Lietotajs& l) { KopetRazotaju(c(), l, 1); }},
        {"certificate copied", V::Sertifikati, D::Jauns,
         [&](const Lietotajs& l) { KopetSertifikatu(c(), l, 1); }},
        {"special prices added", V::SpecCenas, D::Jauns,
         [&](const Lietotajs& l) { PievienotPrecesSpecCenas(c(), l, {}); }},
        {"special prices deleted", V::SpecCenas, D::Dzest,
         [&](const Lietotajs& l) { DzestPrecesSpecCenas(c(), l, {1}); }},
        {"special prices copied from memory", V::SpecCenas, D::Jauns,
         [&](const Lietotajs& l) { KopetSpecCenasNoAtminas(c(), l, p, {p}, ja); }},
        {"special prices import by departments", V::SpecCenas, D::Jauns,
         [&](const Lietotajs& l) { testlib::kaLietotajs(d, l, [&] { ImportetSpecCenas(d, c(), {}, {}); }); }},
        {"special prices import for clients", V::SpecCenas, D::Jauns,
         [&](const Lietotajs& l) {
             // This import takes the session and has no user parameter, so the case's user has to
             // be put into d around the call.
             testlib::kaLietotajs(
                 d, l, [&] { ImportetSpecCenasKlientiem(d, c(), {}, QStringLiteral("s.xlsx"), {}); });
         }},
    };
    // Nothing in the table has run before this call. The closures hold references to locals of
    // this test, so the table must not outlive it.
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(), g);
}

// ADMIN's writes go through.
TEST_F(RakstisanasTiesibasPreces, AdminWrites) {
    const int p = prece(QStringLiteral("A1"));
    commit();
    // A line is the article, a bar and the comment, and the result counts the goods written:
    // "A1|jauns" gives 1.
    EXPECT_EQ(ImportetWebKomentarus(c(), d.LietotajaDati(), {QStringLiteral("A1|jauns")}), 1);
    // Read by the item's key, which proves that article A1 was matched to this very item.
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT WWW_COMENT FROM N_KLPREC WHERE ISN = :P"),
                                  {{"P", p}}),
              QStringLiteral("jauns"));
    // Saved and read back under the same switch name, so both functions must agree on where the
    // value is kept.
    SaglabatCenuSledzi(c(), d.LietotajaDati(), QStringLiteral("PARREK_JAUNCENA"), QStringLiteral("T"));
    EXPECT_EQ(CenuSledzis(c(), QStringLiteral("PARREK_JAUNCENA")), QStringLiteral("T"));
}

// The assortment grid's cell choice writes: a viewer finds it grey, ADMIN enabled.
TEST_F(RakstisanasTiesibasPreces, AssortmentGridChoiceIsGreyForAViewer) {
    // Both users go through the same steps, so a choice that is grey for everybody or for nobody
    // fails one of the two rounds.
    for (const bool skatitajs : {true, false}) {
        SCOPED_TRACE(skatitajs ? "viewer" : "ADMIN");
        const Lietotajs l =
            skatitajs ? testlib::arTiesibam(d.LietotajaDati(),
                                            testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF")))
                      : d.LietotajaDati();
        testlib::kaLietotajs(d, l, [&] {
            // Built while l is the session's user, and destroyed at the end of the lambda, before
            // the next round changes the user. The state is read without showing the window, so it
            // has to be set during construction.
            TSortimentaRezgis w(nullptr, d);
            auto* izvele = w.findChild<QComboBox*>(QStringLiteral("cmbDati"));
            // A failed ASSERT leaves only the lambda: it guards the pointer used below, and the
            // loop still goes on to the next user.
            ASSERT_NE(izvele, nullptr);
            EXPECT_EQ(izvele->isEnabled(), !skatitajs);
        });
    }
}
