#include "common/data/RakstitajuTiesibas.h"
#include "documents/pasutijumi/apstrade/PZArAtlasiDati.h"
#include "documents/pasutijumi/apstrade/PZArAtlasiForm.h"
#include "documents/pasutijumi/apstrade/PasutijumsNoIezimetajiemForm.h"
#include "tests/documents/pasutijumi/apstrade/ApstradesVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/WindowDriver.h"
#include <QPushButton>
#include <QTableWidget>

namespace {

// The order lines' typed figures and their shipped quantity: the figures under the orders' edit right,
// the shipped quantity under the new right of the waybill that ships it, so a clerk who may write that
// waybill ships the line and one who may not writes nothing.
class ApstradesRinduTiesibas : public ApstradesVide {
protected:
    void SetUp() override {
        ApstradesVide::SetUp();
        r = rinda(pasutijums("A1", QDate(2026, 12, 3)), pa, 5, 2, 0, 21, 5);
        commit();
    }
    int r = 0;
};

TEST_F(ApstradesRinduTiesibas, EachLineWriteAsksTheRightOfItsWork) {
    using V = RakstitajaVeids;
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"approved quantity", V::Pasutijumi, Darbiba::Labot,
          [&](const Lietotajs& l) { SaglabatApstiprinDaudz(c(), l, r, "4"); }},
         {"line price", V::Pasutijumi, Darbiba::Labot,
          [&](const Lietotajs& l) { MainitRindasCenu(c(), l, r, "3,5"); }},
         {"shipped by a sales waybill", V::Izrakstisana, Darbiba::Jauns,
          [&](const Lietotajs& l) { UzstaditAtkrauto(c(), l, V::Izrakstisana, r, 2); }},
         {"shipped by a receiving waybill", V::Sanemsana, Darbiba::Jauns,
          [&](const Lietotajs& l) { UzstaditAtkrauto(c(), l, V::Sanemsana, r, 3); }}});
    EXPECT_DOUBLE_EQ(atkr(r), 3);
}

// A sales clerk who may not edit orders ships the lines of a waybill made from them (the waybill's own
// right), and a receiving clerk those of a receiving waybill.
TEST_F(ApstradesRinduTiesibas, TheWaybillsClerkShipsTheLines) {
    using V = RakstitajaVeids;
    const Lietotajs pardeveji = testlib::arTiesibam(d.LietotajaDati(), QStringLiteral("17_TFFF18_TTTT"));
    UzstaditAtkrauto(c(), pardeveji, V::Izrakstisana, r, 2);
    EXPECT_DOUBLE_EQ(atkr(r), 2);
    const Lietotajs sanemejs = testlib::arTiesibam(d.LietotajaDati(), QStringLiteral("17_TFFF11_TTTT"));
    UzstaditAtkrauto(c(), sanemejs, V::Sanemsana, r, 5);
    EXPECT_DOUBLE_EQ(atkr(r), 5);
    EXPECT_THROW(UzstaditAtkrauto(c(), pardeveji, V::Sanemsana, r, 1), TiesibuAtteikums);
}

// The waybill window's price is typed in and its waybill made only by whom the rights let.
TEST_F(ApstradesRinduTiesibas, TheWaybillWindowOffersItsWritesByTheRights) {
    testlib::katramLietotajam(d, c(), mape.path(), "17_TFFF18_TFFF", [&](const SesijasVide&, bool var) {
        TPZArAtlasi w(nullptr, d);
        w.setProperty("KlientaISN", k1);
        w.setProperty("NodalasISN", nodA);
        testlib::showAndSettle(&w);
        ASSERT_EQ(w.grdPasutAtlase->rowCount(), 1);
        w.grdPasutAtlase->selectAll();
        EXPECT_EQ(w.btVeidotPZ->isEnabled(), var);
        EXPECT_EQ(bool(w.grdPasutAtlase->item(0, 5)->flags() & Qt::ItemIsEditable), var);
        w.close();
    });
}

// The order made of the marked orders' lines is offered only to whom may add an order.
TEST_F(ApstradesRinduTiesibas, TheOrderOfTheMarkedOnesIsGreyWhereItsWriteRefuses) {
    testlib::katramLietotajam(d, c(), mape.path(), "17_TFFF", [&](const SesijasVide&, bool var) {
        TPasutijumsNoIezimetajiem w(nullptr, d);
        w.setProperty("KlientaISN", k1);
        w.setProperty("NodalasISN", nodA);
        testlib::showAndSettle(&w);
        EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("btVeidot"))->isEnabled(), var);
        w.close();
    });
}

} // namespace
