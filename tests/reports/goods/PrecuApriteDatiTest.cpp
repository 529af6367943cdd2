/*
 * Runs the goods overview's SQL and figures straight against the fixture database, with no window
 * in between. A request names the tab, department, selection and sort order. The first test
 * compares the rows it yields, then checks how the request's order is filled in and turned. The
 * second asks for the figures of one goods item in one department and period, and varies the
 * period, the corrections' supplier and the item.
 */
#include "tests/reports/goods/ApriteFixture.h"

#include "platform/core/Error.h"
#include "reports/goods/PrecuApriteDati.h"

namespace {

// Each expected string is the goods name, a slash and the value of the case's column. A tab that
// refuses to read yields its explanation as the single entry, whereas a selection that matches
// nothing yields an empty list.
TEST_F(ApriteTests, TabsListTheirRowsForEachFilterState) {
    struct Gadijums {
        const char* nosaukums;
        ApritesCilne cilne;
        std::function<void(ApritesPieprasijums&)> iestatit;
        const char* kolonna;
        QStringList gaida;
    } const gadijumi[] = {
        // start settings: "Zovade" reads nothing, the receipt tabs the first department's goods
        {"start, goods", ApritesCilne::Zovade, [](ApritesPieprasijums&) {}, "ARTIKULS", {BezAtlasesTeksts()}},
        {"start, suppliers",
         ApritesCilne::Piegadataji,
         [](ApritesPieprasijums& p) {
             p.kartosana = {"KLIENTS", Augosi};
         },
         "KLIENTS",
         {"Maize/Inventarizācija", "Maize/SIA Piegādātājs"}},
        {"start, departments",
         ApritesCilne::Nodalas,
         [](ApritesPieprasijums&) {},
         "NODALA",
         {"Maize/Noliktava Rīga"}},
        {"search",
         ApritesCilne::Zovade,
         [](ApritesPieprasijums& p) { p.atlase.meklet = "x-"; },
         "ARTIKULS",
         {"Ūdens 0,5 l/A-1"}},
        {"one group",
         ApritesCilne::Zovade,
         [&](ApritesPieprasijums& p) {
             p.atlase.grupas = {{"V", "A", "M|" + QString::number(grupa)}, 2, 1};
         },
         "ARTIKULS",
         {"Nav noteikts/", "Ūdens 0,5 l/A-1", "Kokmateriāli/K-1", "Maize/M-1", "Depozīta pudele/T-1"}},
        {"the goods' supplier",
         ApritesCilne::Zovade,
         [&](ApritesPieprasijums& p) { p.atlase.visiPiegadataji = false, p.atlase.piegadatajs = korekcija; },
         "ARTIKULS",
         {}},
        {"the receipt's supplier",
         ApritesCilne::Piegadataji,
         [&](ApritesPieprasijums& p) { p.atlase.visiPiegadataji = false, p.atlase.piegadatajs = korekcija; },
         "KLIENTS",
         {"Maize/Inventarizācija"}},
        {"by supplier descending",
         ApritesCilne::Piegadataji,
         [](ApritesPieprasijums& p) {
             p.kartosana = {"KLIENTS", Dilstosi};
         },
         "KLIENTS",
         {"Maize/SIA Piegādātājs", "Maize/Inventarizācija"}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // A fresh request per case keeps one case's filter out of the next. Tab and department go
        // in before iestatit, so a case changes only what it is about.
        ApritesPieprasijums p;
        p.cilne = g.cilne;
        p.nodala = nodala;
        g.iestatit(p);
        EXPECT_EQ(rindas(p, g.kolonna), g.gaida);
    }
    ApritesPieprasijums p;
    p.atlase.visiPiegadataji = false;
    // Turning "all suppliers" off without naming one is an error, not an empty result.
    EXPECT_THROW(PrecuApritesSql(p), core::Error);
    // the first load sets the default order, a title click then starts from it
    p.atlase.visiPiegadataji = true;
    p.cilne = ApritesCilne::Nodalas;
    p.nodala = nodala;
    // Called for its effect on p: it writes the default order into the request, and the SQL it
    // returns is not needed here.
    PrecuApritesSql(p);
    EXPECT_EQ(p.kartosana.lauks, "N_KLPREC.ARTIKULS");
    KartotPecVirsraksta(p.kartosana, "ARTIKULS", false);
    EXPECT_EQ(p.kartosana.virziens, Augosi);
}

TEST_F(ApriteTests, SevenFiguresOfARow) {
    const ApritesRaditaji r =
        PrecuApritesRaditaji(z.conn(), maize, nodala, marts1, marts31, korekcija, klients);
    EXPECT_DOUBLE_EQ(r.SakAtlikums, 0);
    EXPECT_DOUBLE_EQ(r.Sanemts, 5);      // not the corrections' supplier
    EXPECT_DOUBLE_EQ(r.InvKorekcija, 1); // 3 from the corrections' supplier less 2 sold to the buyer
    EXPECT_DOUBLE_EQ(r.IepCena, 1.50);   // the latest receipt's price
    // 5 and 3 received, 2 sold and 1 returned leave 7, worth 10.50 at 1.50.
    EXPECT_DOUBLE_EQ(r.BeigAtlikumsDaudzums, 5 + 3 - 2 + 1);
    EXPECT_DOUBLE_EQ(r.BeigAtlikumsSumma, r.BeigAtlikumsDaudzums * 1.50);
    // April opens with March's closing stock
    const ApritesRaditaji aprilis = PrecuApritesRaditaji(z.conn(), maize, nodala, QDate(2024, 4, 1),
                                                         QDate(2024, 4, 30), korekcija, klients);
    EXPECT_DOUBLE_EQ(aprilis.SakAtlikums, r.BeigAtlikumsDaudzums);
    // no corrections' supplier: its receipts term counts nothing
    const ApritesRaditaji bez = PrecuApritesRaditaji(z.conn(), maize, nodala, marts1, marts31, 0, klients);
    // With supplier 0 the receipt of 3 counts as an ordinary one, 5 + 3 = 8, and the correction
    // keeps only the sale, 0 - 2 = -2.
    EXPECT_DOUBLE_EQ(bez.Sanemts, 8);
    EXPECT_DOUBLE_EQ(bez.InvKorekcija, -2);
    // a goods item never received: no price, no value
    const ApritesRaditaji koka =
        PrecuApritesRaditaji(z.conn(), koks, nodala, marts1, marts31, korekcija, klients);
    EXPECT_DOUBLE_EQ(koka.IepCena, 0);
    EXPECT_DOUBLE_EQ(koka.BeigAtlikumsSumma, 0);
}

} // namespace
