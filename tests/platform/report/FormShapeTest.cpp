/*
 * Builds one report in memory, prepares it three times (plain, with the reverse-charge band, with
 * no rows) and compares the placed bands and texts with expected values. Handlers hand values to
 * each other through two local doubles captured by reference. Detail rows fill the deposit sum
 * first, then the handler on the goods total stores its figure, and the discount and deposit
 * labels below it read both. The results therefore depend on the order in which bands and elements
 * print.
 */
#include "ReportTestUtil.h"

#include "platform/core/NumberFormat.h"
#include "platform/report/Format.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

using namespace rep;
using reptest::bandSequence;
using reptest::textsOf;

// The shape of a return waybill: a page header with a child, header blocks, lines with a
// per-line handler and an after-print accumulator, and a zero-height summary whose child
// chain prints totals that read each other in declared order.
TEST(ReportFormShape, ReturnWaybillTotalsReadEachOtherInOrder) {
    MemRows lines({"ARTIKULS", "PRECE", "DAUDZUMS", "CENA", "NODOKLIS", "DEPOZITATARA"});
    lines.append({"A-1", "Ūdens 0,5 l", 10.0, 0.5, 21.0, "F"});
    lines.append({"T-1", "Depozīta pudele", 10.0, 0.1, 0.0, "T"});
    lines.append({"B-2", "Сок яблочный", 2.0, 1.25, 12.0, "F"});
    const double bezPvnSumma = 7.4; // the header's total after discount

    Report r;
    r.rows = &lines;
    r.title = "PrAtgriezsana";
    r.printIfEmpty = true;
    r.clock = reptest::fixedNow;
    double precuSumma = 0, depozitaTarasSumma = 0;
    // Reads whichever row is current, so it is meaningful only while the report stands on a row.
    // The three rows give 5, 1 and 2.5, which add up to 8.5.
    auto bezPvn = [&] { return lines.value("CENA").toDouble() * lines.value("DAUDZUMS").toDouble(); };

    Band* ph = r.addBand(BandKind::PageHeader, "QRTitleBand", pxToMm(75));
    ph->addLabel("lbIeksNr", 120, 0, 50, 4, "Ieksējais Nr ");
    ph->addSysData("QRSysData2", 170, 0, 20, 4, SysDataKind::PageNumber, "Lappuse : ");
    Band* child2 = ph->addChild("ChildBand2", 10);
    Element* numurs = child2->addLabel("TextNumurs", 60, 0, 40, 6, "");
    numurs->font = defaultFont(12, true);

    Band* title = r.addBand(BandKind::Title, "QRTitle", 20);
    title->addLabel("shSoferisNos", 0, 0, 30, 4, "Transp.līdz. :");
    Element* soferis = title->addLabel("shSoferis", 30, 0, 60, 4, "");
    soferis->stretch = true;

    Band* colHead = r.addBand(BandKind::ColumnHeader, "QRBand3", 6);
    colHead->frame.top = colHead->frame.bottom = true;
    colHead->addLabel("capPvn", 170, 0, 20, 5, "PVN %");

    Band* det = r.addBand(BandKind::Detail, "QRBand2", 5);
    det->addField("DTArtikuls", 0, 0, 20, 5, "ARTIKULS");
    det->addField("DTNosaukums", 22, 0, 80, 5, "PRECE")->stretch = true;
    det->addExpression(
        "DTSumBezPVN", 140, 0, 25, 5, [&] { return bezPvn(); }, "0.000");
    Element* vat = det->addField("QRDBText7", 170, 0, 20, 5, "NODOKLIS");
    // Both conditions must hold: a zero rate alone keeps its number, and only a deposit row, here
    // T-1, shows the dash.
    vat->onPrint = [&](QString& text) {
        if (lines.value("NODOKLIS").toDouble() == 0 && lines.value("DEPOZITATARA").toString() == "T")
            text = "-";
    };
    // Adds up only rows that were really printed. Here T-1 alone qualifies, giving 10 * 0.1 = 1,
    // and the sum must be complete before the totals band prints.
    det->afterPrint = [&](bool printed) {
        if (printed && lines.value("DEPOZITATARA").toString() == "T") depozitaTarasSumma += bezPvn();
    };

    Band* summary = r.addBand(BandKind::Summary, "QRBand4", 0);
    Band* totals = summary->addChild("ChildBand1", 20);
    Sum* goods = r.addSum("BezPVN", bezPvn);
    Sum* qty = r.addSum("DAUDZUMS", "DAUDZUMS");
    totals->addSum("QRExpr1", 30, 0, 25, 5, qty, "#0.000");
    Element* expr2 = totals->addSum("QRExpr2", 140, 0, 25, 5, goods, "#0.000");
    // The incoming text is the formatted sum, 8.5, and it is stored before the deposit is taken
    // off. The label then shows 8.5 - 1 = 7.50, while later handlers still see 8.5.
    expr2->onPrint = [&](QString& text) {
        precuSumma = parseNumber(text);
        text = formatNumber(precuSumma - depozitaTarasSumma, "0.00");
    };
    Element* discount = totals->addLabel("shAtlaideSum", 140, 5, 25, 5, "");
    // Needs the value stored by QRExpr2, so this label has to print after it. Differences under
    // 0.01 leave the label blank, and the trim removes the padding of the ten-wide format.
    discount->onPrint = [&](QString& text) {
        const double d = precuSumma - bezPvnSumma;
        text = std::abs(d) >= 0.01 ? core::format(u"%10.3f", {d}).trimmed() : QString();
    };
    Element* deposit = totals->addLabel("shCitasIzmSuma", 140, 10, 25, 5, "");
    deposit->onPrint = [&](QString& text) {
        text = depozitaTarasSumma > 0 ? core::format(u"%10.2f", {depozitaTarasSumma}).trimmed() : QString();
    };
    Band* reverse = totals->addChild("bndReverss", 10);
    Element* reverseLines = reverse->addLabel("lbR_Atsifrejums", 0, 4, 80, 4, "");
    reverseLines->stretch = true;
    Band* signatures = reverse->addChild("ChildBand4", 30);
    signatures->addLabel("QRLabel5", 0, 5, 80, 5, "Vārds, uzvārds ____________________________");

    // Everything that is not a plain field is set at the start of the run.
    r.beforePrint = [&] {
        // Without this reset the sum would carry over, and the second run would show a deposit of
        // 2.00. The goods figure needs no reset because QRExpr2 overwrites it before it is read.
        depozitaTarasSumma = 0;
        numurs->caption = " AB-12";
        soferis->caption = "SIA Pārvadātājs Reģ.Nr.40003 Auto KA-1234 Jānis Bērziņš, ar garu piezīmi, kas "
                           "neietilpst vienā rindā";
        reverse->enabled = false;
        reverseLines->caption.clear();
    };

    const Document doc = r.prepare();
    // The zero-height QRBand4 is not listed although its child is, and ChildBand4 prints even
    // though its parent bndReverss is disabled.
    EXPECT_EQ(bandSequence(doc),
              "p1: QRTitleBand ChildBand2 QRTitle QRBand3 QRBand2 QRBand2 QRBand2 ChildBand1 "
              "ChildBand4");
    EXPECT_EQ(textsOf(doc, "TextNumurs"), (QStringList{" AB-12"}));
    EXPECT_EQ(textsOf(doc, "QRDBText7"), (QStringList{"21", "-", "12"}));
    EXPECT_EQ(textsOf(doc, "DTSumBezPVN"), (QStringList{"5.000", "1.000", "2.500"}));
    EXPECT_EQ(textsOf(doc, "QRExpr1"), (QStringList{"22.000"}));
    EXPECT_EQ(textsOf(doc, "QRExpr2"), (QStringList{"7.50"}));       // goods without the deposit
    EXPECT_EQ(textsOf(doc, "shAtlaideSum"), (QStringList{"1.100"})); // 8.5 - 7.4, read from QRExpr2
    EXPECT_EQ(textsOf(doc, "shCitasIzmSuma"), (QStringList{"1.00"}));
    EXPECT_NEAR(doc.pages[0].bands[0].height, 19.8, 0.05);
    for (const Item& it : doc.pages[0].bands[2].items) {
        if (it.element == "shSoferis") {
            EXPECT_GT(it.mm.height(), 8.0); // the vehicle text wraps to a second line
        }
    }

    // A second run with reverse charge: the band appears with one line per code.
    r.beforePrint = [&, before = r.beforePrint] {
        before();
        reverse->enabled = true;
        reverseLines->caption = "R2: 150.00 EUR\nR3: 20.00 EUR";
    };
    const Document second = r.prepare();
    EXPECT_EQ(bandSequence(second).section(' ', -3), "ChildBand1 bndReverss ChildBand4");
    EXPECT_EQ(textsOf(second, "shCitasIzmSuma"), (QStringList{"1.00"})); // run fields start afresh
    // The band before the last is bndReverss, as the sequence checked above shows.
    const PlacedBand& rev = second.pages[0].bands[second.pages[0].bands.size() - 2];
    EXPECT_GT(rev.height, 10.0); // two memo lines grow the band

    // No lines: the header blocks and totals still print.
    lines.clear();
    // The handler from the second run is still installed, so bndReverss appears here too. No
    // detail row prints, so the goods total is 0 - 0.
    const Document empty = r.prepare();
    EXPECT_EQ(bandSequence(empty),
              "p1: QRTitleBand ChildBand2 QRTitle QRBand3 ChildBand1 bndReverss ChildBand4");
    EXPECT_EQ(textsOf(empty, "QRExpr2"), (QStringList{"0.00"}));
}
