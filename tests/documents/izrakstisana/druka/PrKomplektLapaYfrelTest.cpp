/*
 * Checks the packing sheet of TPrKomplektLapaYfrel, which sums the weights of a waybill's goods by
 * material. SetUp makes a standard waybill, a test changes goods rows or adds lines, and
 * sagatavot() then builds a fresh form and prints what pz points at. Data changes therefore have
 * to come before sagatavot().
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrKomplektLapaYfrelForm.h"

namespace {

class KomplektLapaTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        // The country is set here because the sheet prints it in DTVALSTS.
        exec(QStringLiteral("UPDATE N_KLIENT SET VALSTS='Latvija' WHERE ISN=%1").arg(klients));
        pz = parasta(QStringLiteral(", SOFERIS"), QStringLiteral(", 'Jānis Bērziņš'"));
    }
    rep::Document sagatavot() {
        TPrKomplektLapaYfrel* f = izrForma<TPrKomplektLapaYfrel>();
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    qint64 pz = 0;
};

// Weights summed over the lines (goods entered twice count twice); the packing weight is gross minus net,
// not the materials' sum; an empty material prints 0.00, an empty gross weight nothing.
TEST_F(KomplektLapaTests, WeightsByMaterialWithEmptyOnes) {
    // The first run comes before any weights are set, so it covers the empty columns.
    const rep::Document tuksa = sagatavot();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(tuksa), "tests/documents/izrakstisana/druka/komplekt_lapa.dump"));
    for (const char* e : {"QRDBText7", "QRDBText8", "QRDBText9", "QRDBText10"})
        EXPECT_EQ(teksts(tuksa, e), QStringLiteral("0.00")) << e;
    for (const char* e : {"QRDBText2", "QRDBText3", "QRDBText4"})
        EXPECT_EQ(teksts(tuksa, e), QString()) << e;
    EXPECT_EQ(tuksa.pages.front().sizeMm, QSizeF(210, 305));

    // Water, 20 units: gross 12, net 10, plastic 0.40, wood 0.20.
    exec(QStringLiteral(
             "UPDATE N_KLPREC SET BRUTOSVARS=0.6, NETTO=0.5, IEPAK_PLASTMASA=0.02, IEPAK_KOKSNE=0.01 "
             "WHERE ISN=%1")
             .arg(udens));
    exec(QStringLiteral("UPDATE N_KLPREC SET BRUTOSVARS=1.1, NETTO=1, IEPAK_PAPIRS_KOMPON=0.1 WHERE ISN=%1")
             .arg(maize));
    // Bread now stands on two lines, 2 + 3 = 5 units: gross 5.5, net 5, paper 0.50. Net is 10 + 5
    // = 15 and packing 17.50 - 15.00 = 2.50, while the materials add up to just 1.10. The third
    // item has no weights and adds nothing to the sums.
    rinda(pz, maize, 3, 1, 5);
    const rep::Document d = sagatavot();
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"DTKLIENTS", "SIA Piegādātājs"},
        {"DTREGNR", "40009"},
        {"DTVALSTS", "Latvija"},
        {"DTNrPavadz", "123"},
        // 20 x 0.6 + 5 x 1.1
        {"QRDBText2", "17.50"},
        {"QRDBText3", "15.00"},
        {"QRDBText4", "2.50"},
        {"QRDBText7", "0.00"},
        {"QRDBText8", "0.40"},
        {"QRDBText9", "0.20"},
        {"QRDBText10", "0.50"},
        {"DTDatums", "05.03.2024"},
        {"DTSoferis", "Jānis Bērziņš"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
}

TEST_F(KomplektLapaTests, NothingPrintsWithoutLines) {
    // The header has totals but no lines, so it is the missing lines that leave the document
    // without pages.
    pz = galva(1, 0.21);
    EXPECT_TRUE(sagatavot().pages.empty());
}

} // namespace
