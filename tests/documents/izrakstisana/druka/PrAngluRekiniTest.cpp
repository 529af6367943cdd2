/*
 * Checks three English invoices, TPrQelmo, TPrTrelbon and TPrProforma, against one waybill of five
 * lines. SetUp gives the goods customs codes, weights and box sizes and stores the waybill's key,
 * which the helper passes to whichever form a test asks for. Two of the invoices group lines by
 * customs code with sums per group, and the third keeps the order of entry. The expected texts pin
 * down rounding, currency rate and package counts.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrProformaForm.h"
#include "documents/izrakstisana/druka/PrQelmoForm.h"
#include "documents/izrakstisana/druka/PrTrelbonForm.h"

namespace {

class AngluRekiniTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        // The blanks around the bank code are deliberate test data: the expected bank line has it
        // trimmed.
        exec("UPDATE N_ISI SET ISIORGTEL='67000000', ISIBANKKODS=' HABALV22 '");
        // water and bread share a code; the bottles have none
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET MUITASKODS='2201', GNOS2='Water', SKKASTE=10, BRUTOSVARS=0.6, "
                 "NETTO=0.5, LITRAZA=0.5 WHERE ISN=%1")
                 .arg(udens));
        // A box size of 0 means that bread adds no packages and must not be divided by.
        exec(
            QStringLiteral("UPDATE N_KLPREC SET MUITASKODS='2201', GNOS2='Bread', SKKASTE=0, BRUTOSVARS=1.1, "
                           "NETTO=1 WHERE ISN=%1")
                .arg(maize));
        exec(QStringLiteral("UPDATE N_KLPREC SET GNOS2='Bottle', SKKASTE=4 WHERE ISN=%1").arg(tara));
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET MUITASKODS='4403', GNOS2='Timber', SKKASTE=3, BRUTOSVARS=500, "
                 "NETTO=450 WHERE ISN=%1")
                 .arg(koks));
        // The other costs are 5 + 1 = 6.00, which the totals of the grouped invoices add on top of
        // the lines.
        pz = parasta(QStringLiteral(", KOMENTARS, KOMENTARSFREE, PASUT_NR, CITAS_IZM, CITAS_18, PAVADZ_VAL"),
                     QStringLiteral(", 'Thank you', 'Prepayment 14 days', 'L-77', 5, 1, 'USD'"));
        // 7 pieces at 10 per box: no package; 25 at 10 per box: 2 packages; a fractional quantity
        rinda(pz, udens, 7, 0.5, 21);
        // The grouped invoice prints this quantity as 3 but weighs the real 2.6: 2.6 * 500 =
        // 1300.00 gross.
        rinda(pz, koks, 2.6, 100, 21);
    }
    // A template because the forms need no common type here, just a PavadzISN and a QuickRep1.
    template <class F> rep::Document sagatavot(F* f) {
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    qint64 pz = 0;
};

TEST_F(AngluRekiniTests, PackageCountsAsWholeBoxesOfTheRunningCounter) {
    // Only full boxes are added to the counter passed in: 25 at 10 a box adds 2, while 9 at 10
    // leaves 1 as it was. A box size of 0 leaves the counter alone too.
    const struct {
        int skaititajs;
        double daudzums, kaste;
        int gaidits;
    } cases[] = {{0, 7, 10, 0}, {0, 25, 10, 2}, {2, 7, 10, 2}, {1, 9, 10, 1}, {3, 5, 0, 3}, {0, 2.6, 3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PieskaititVietas(c.skaititajs, c.daudzums, c.kaste), c.gaidits)
            << c.skaititajs << " " << c.daudzums << "/" << c.kaste;
}

// Lines by customs code (the codeless first); group sums start again per code; the packages of each group
// and of the whole invoice; the totals add the other costs undivided by the rate; no report-run row.
TEST_F(AngluRekiniTests, QelmoGroupsByCustomsCodeWithPackagesAndWeights) {
    // With rate 2 the first water line costs 0.5 * 0.9 * 1.21 / 2 = 0.27225, and code 2201 sums to
    // 5.445 + 2.1175 + 1.365 = 8.92750. The lines give 166.7275 in all; the costs of 6.00 are
    // added unhalved, making 172.73.
    exec(QStringLiteral("UPDATE O_PAVOUT SET VAL_KURSS=2 WHERE ISN=%1").arg(pz));
    const rep::Document d = sagatavot(izrForma<TPrQelmo>());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/qelmo.dump"));
    // Within code 2201 both water lines stand before bread, although bread was entered between
    // them.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"DTMuitasKods", "|2201|4403"},
        {"PRECE", "Bottle|Water|Water|Bread|Timber"},
        {"DAUDZUMS", "10|20|7|2|3"},
        // halved by the rate, five decimals in the price
        {"CENA", "0.05000|0.27225|0.30250|0.68250|60.50000"},
        {"QRExprGrupa", "0.50000|8.92750|157.30000"},
        // 10 bottles at 4 a box; 20 water at 10 (2), 7 water none, bread none; 2.6 timber at 3 none
        {"QRLabel15", "2|2|0"},
        {"QRExprBruttoGrupa", "0.00|18.40|1300.00"},
        {"QRExprNettoGrupa", "0.00|15.50|1170.00"},
        {"QRExprKopa1", "166.73"},
        {"DTCitasIzm", "6.00"},
        {"QRExprKopa", "172.73"},
        {"QRLabel19", "4"},
        {"QRExprBruttoKopa", "1318.40"},
        {"shKomentarsFree", "Prepayment 14 days"},
        {"QRLabel24", "SIA Zovade Adress Rīga, Brīvības 1 Bank Swedbanka HABALV22 Account LV11HABA0001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(atskaitesRindas(z.conn(), QString::fromUtf8("PrQelmo RĒĶINS")), 0);
    // a second run counts from 0 again
    EXPECT_EQ(teksts(sagatavot(izrForma<TPrQelmo>()), "QRLabel19"), QStringLiteral("4"));
}

TEST_F(AngluRekiniTests, TrelbonSumsPerCodeInWaybillCurrency) {
    const rep::Document d = sagatavot(izrForma<TPrTrelbon>());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/trelbon.dump"));
    // Sums come from the unrounded price: water prints 0.545 but 20 * 0.5445 gives 10.89, not
    // 10.90. The total is 333.455 for the lines plus 6.00 of other costs, shown as 339.46.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"shGnos", "SIA Zovade"},
        {"QRLabel11", "Rīga, Brīvības 1"},
        {"DTPasutNr", "L-77"},
        {"DTMuitasKods", "|2201|4403"},
        // a waybill without a rate: as stored
        {"CENA", "0.100|0.545|0.605|1.365|121.000"},
        {"SUMMA", "1.00|10.89|4.24|2.73|314.60"},
        {"LITRAZA", "|0.5|0.5||"},
        {"QRExprGrupa", "1.00|17.86|314.60"},
        {"DTValuta", "USD"},
        {"QRExprKopa", "339.46"},
        {"shKomentarsFree", "Prepayment 14 days"},
        {"DTKomentars", "Thank you"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(atskaitesRindas(z.conn(), QString::fromUtf8("PrTrelbon RĒĶINS")), 1);
}

// The stored total to pay, whatever the lines add up to.
TEST_F(AngluRekiniTests, ProformaPaysTheStoredTotal) {
    // The lines add up to 333.455, so a total of 1000.00 can only be the stored one.
    exec(QStringLiteral("UPDATE O_PAVOUT SET KOPSUMMA=1000 WHERE ISN=%1").arg(pz));
    const rep::Document d = sagatavot(izrForma<TPrProforma>());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/proforma.dump"));
    EXPECT_EQ(teksts(d, "DTKopsumma"), QStringLiteral("1000.00"));
    EXPECT_EQ(teksts(d, "QRLabel8"), QStringLiteral("67000000"));
    EXPECT_EQ(teksts(d, "SKKASTE"), QStringLiteral("10|0|4|10|3"));
    EXPECT_EQ(teksts(d, "SUMMA"), QStringLiteral("10.890|2.730|1.000|4.235|314.600"));
    EXPECT_EQ(atskaitesRindas(z.conn(), QString::fromUtf8("PrProforma RĒĶINS")), 1);
}

TEST_F(AngluRekiniTests, NothingPrintsWithoutLines) {
    // The new head has sums of its own, 1.21 in all, yet a head without lines must give no page in
    // any of the three forms.
    pz = galva(1, 0.21);
    EXPECT_TRUE(sagatavot(izrForma<TPrProforma>()).pages.empty());
    EXPECT_TRUE(sagatavot(izrForma<TPrTrelbon>()).pages.empty());
    EXPECT_TRUE(sagatavot(izrForma<TPrQelmo>()).pages.empty());
}

} // namespace
