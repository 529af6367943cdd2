/*
 * Checks the report engine from outside: each test fills rows in memory, declares bands, groups
 * and sums on a Report, runs prepare() and compares the resulting Document by its text dump, band
 * order, element texts or millimetre positions. Handlers hung on bands and elements run inside
 * prepare(), reading the current row and changing local variables they hold by reference, so those
 * variables must live as long as the runs do. Many tests call prepare() again on the same report,
 * and flags, handlers and layout set for one run stay in force for the next unless the test resets
 * them.
 */
#include "ReportTestUtil.h"

#include "platform/core/Error.h"
#include "platform/report/Format.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "tests/testlib/TempDir.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>
#include <map>

using namespace rep;
using reptest::bandSequence;
using reptest::textsOf;

namespace {

// The shape most stock and sales reports share: page header, title, column header,
// one group on GRUPA with its sum, detail, summary with the grand total.
struct SalesReport {
    // The report below keeps a pointer to these rows, so they are declared before it and outlive
    // it. A copy of the whole struct would have its report still looking at the rows of the first.
    MemRows rows;
    Report r;
    // These pointers lead to parts that the constructor adds to the report. Tests use them to hang
    // handlers on a band or to read a sum after the run; nothing here deletes them.
    Group* group = nullptr;
    Sum* groupSum = nullptr;
    Sum* total = nullptr;
    Band* detail = nullptr;
    Band* summary = nullptr;

    SalesReport() {
        reptest::fillSales(rows);
        r.rows = &rows;
        r.title = QStringLiteral("Pārdošana");
        // A fixed moment instead of the real one makes date and time elements print the same text
        // on every run, for example 05.03.2024 14:20:11 in the system data test.
        r.clock = reptest::fixedNow;
        Band* ph = r.addBand(BandKind::PageHeader, "QRBand5", 10);
        // Element positions are relative to the band and the left margin: left 150 with a 10 mm
        // margin gives the 160.0 seen in the dump.
        ph->addSysData("QRSysData2", 150, 0, 40, 5, SysDataKind::PageNumber, "Lappuse : ");
        Band* title = r.addBand(BandKind::Title, "QRBand1", 10);
        title->addSysData("QRSysData3", 0, 0, 100, 8, SysDataKind::Title);
        Band* ch = r.addBand(BandKind::ColumnHeader, "QRBand3", 6);
        ch->addLabel("lbNos", 0, 0, 60, 5, "Nosaukums");
        ch->addLabel("lbSumma", 100, 0, 30, 5, "Summa");
        // The group opens and closes when GRUPA changes between neighbouring rows, so the rows
        // must arrive ordered by it. Its two heights are for the header and the footer, which
        // appear in the output as QRGroup1 and QRGroup1Footer.
        group = r.addGroup("QRGroup1", QStringList{"GRUPA"}, 6, 6);
        group->header()->addField("shGrupa", 0, 0, 60, 5, "GRUPA");
        detail = r.addBand(BandKind::Detail, "QRBand2", 5);
        detail->addSysData("shNrPK", 0, 0, 8, 5, SysDataKind::RowNumber);
        detail->addField("DTNos", 10, 0, 60, 5, "NOS");
        detail->addField("DTSumma", 100, 0, 30, 5, "SUMMA", "#0.00");
        // Given a group, the sum starts again with each one: 3.75, 10.00 and 1.33 over the sample
        // rows. The sum added below without a group runs through to the end and gives 15.08.
        groupSum = r.addSum("GrupasSumma", "SUMMA", group);
        // A footer is known to be due when the key has already changed, yet this field must still
        // show the group it closes: "A" after Bumbieris, not the "B" of Ķirsis, the next row.
        group->footer()->addField("shGrupaBeigas", 0, 0, 60, 5, "GRUPA");
        group->footer()->addSum("QRExprGrupa", 100, 0, 30, 5, groupSum, "#0.00");
        total = r.addSum("Kopa", "SUMMA");
        summary = r.addBand(BandKind::Summary, "QRBand4", 8);
        summary->addLabel("lbKopa", 0, 0, 30, 5, "Kopā");
        summary->addSum("QRExprKopa", 100, 0, 30, 5, total, "#0.00");
    }
};

} // namespace

TEST(ReportEngine, GroupBreaksWithGroupSumsAndGrandTotal) {
    SalesReport s;
    const Document doc = s.r.prepare();
    // The tops add up from the margin: 10 + 10 page header + 10 title + 6 column header + 6 group
    // header = 42 for the first detail. Two details of 5 mm then put the footer at 52. A changed
    // height anywhere in the fixture moves everything printed below it.
    EXPECT_EQ(dump(doc).toStdString(), R"(page 1 210.0x297.0
 PageHeader QRBand5 y=10.0 h=10.0
  QRSysData2 "Lappuse : 1" 160.0,10.0 40.0x5.0
 Title QRBand1 y=20.0 h=10.0
  QRSysData3 "Pārdošana" 10.0,20.0 100.0x8.0
 ColumnHeader QRBand3 y=30.0 h=6.0
  lbNos "Nosaukums" 10.0,30.0 60.0x5.0
  lbSumma "Summa" 110.0,30.0 30.0x5.0
 GroupHeader QRGroup1 y=36.0 h=6.0
  shGrupa "A" 10.0,36.0 60.0x5.0
 Detail QRBand2 y=42.0 h=5.0
  shNrPK "1" 10.0,42.0 8.0x5.0
  DTNos "Ābols" 20.0,42.0 60.0x5.0
  DTSumma "1.50" 110.0,42.0 30.0x5.0
 Detail QRBand2 y=47.0 h=5.0
  shNrPK "2" 10.0,47.0 8.0x5.0
  DTNos "Bumbieris" 20.0,47.0 60.0x5.0
  DTSumma "2.25" 110.0,47.0 30.0x5.0
 GroupFooter QRGroup1Footer y=52.0 h=6.0
  shGrupaBeigas "A" 10.0,52.0 60.0x5.0
  QRExprGrupa "3.75" 110.0,52.0 30.0x5.0
 GroupHeader QRGroup1 y=58.0 h=6.0
  shGrupa "B" 10.0,58.0 60.0x5.0
 Detail QRBand2 y=64.0 h=5.0
  shNrPK "3" 10.0,64.0 8.0x5.0
  DTNos "Ķirsis" 20.0,64.0 60.0x5.0
  DTSumma "10.00" 110.0,64.0 30.0x5.0
 GroupFooter QRGroup1Footer y=69.0 h=6.0
  shGrupaBeigas "B" 10.0,69.0 60.0x5.0
  QRExprGrupa "10.00" 110.0,69.0 30.0x5.0
 GroupHeader QRGroup1 y=75.0 h=6.0
  shGrupa "C" 10.0,75.0 60.0x5.0
 Detail QRBand2 y=81.0 h=5.0
  shNrPK "4" 10.0,81.0 8.0x5.0
  DTNos "Груша" 20.0,81.0 60.0x5.0
  DTSumma "0.33" 110.0,81.0 30.0x5.0
 Detail QRBand2 y=86.0 h=5.0
  shNrPK "5" 10.0,86.0 8.0x5.0
  DTNos "Žāvēts" 20.0,86.0 60.0x5.0
  DTSumma "1.00" 110.0,86.0 30.0x5.0
 GroupFooter QRGroup1Footer y=91.0 h=6.0
  shGrupaBeigas "C" 10.0,91.0 60.0x5.0
  QRExprGrupa "1.33" 110.0,91.0 30.0x5.0
 Summary QRBand4 y=97.0 h=8.0
  lbKopa "Kopā" 10.0,97.0 30.0x5.0
  QRExprKopa "15.08" 110.0,97.0 30.0x5.0
)");
    // Sums stay readable from code after the run; a second run starts from zero.
    EXPECT_NEAR(s.total->value(), 15.083, 1e-9);
    EXPECT_EQ(dump(s.r.prepare()), dump(doc));
}

TEST(ReportEngine, NestedGroupsOnFieldConcatenationAndExpression) {
    // The last two rows agree in both GRUPA and VEIDS and differ in NODALA. They show that a break
    // of the outer group also closes and reopens the inner one, although the inner key has not
    // changed.
    MemRows rows({"NODALA", "GRUPA", "VEIDS", "SUMMA"});
    rows.append({"N1", "A", "x", 1});
    rows.append({"N1", "A", "y", 2});
    rows.append({"N1", "B", "x", 4});
    rows.append({"N2", "B", "x", 8});
    Report r;
    r.rows = &rows;
    // The key is a function here, called against the current row, in place of a list of field
    // names.
    Group* outer = r.addGroup(
        "gNodala", [&] { return rows.value("NODALA"); }, 5, 5);
    // With two key fields a change in either one breaks the group: from row 1 to row 2 GRUPA stays
    // A while VEIDS goes from x to y, so "A" is headed twice.
    Group* inner = r.addGroup("gGrupa", QStringList{"GRUPA", "VEIDS"}, 5, 5); // "GRUPA+VEIDS"
    Sum* outerSum = r.addSum("sN", "SUMMA", outer);
    Sum* innerSum = r.addSum("sG", "SUMMA", inner);
    // Counts rows within the inner group. Each of the four inner groups holds a single row, hence
    // 1 in every footer.
    Sum* cnt = r.addCount("cG", inner);
    outer->header()->addField("hN", 0, 0, 20, 5, "NODALA");
    inner->header()->addField("hG", 0, 0, 20, 5, "GRUPA");
    inner->footer()->addSum("fG", 0, 0, 20, 5, innerSum);
    inner->footer()->addSum("fGc", 30, 0, 20, 5, cnt);
    outer->footer()->addSum("fN", 0, 0, 20, 5, outerSum);
    const Document doc = r.prepare(); // no detail band: the footers are the lines
    EXPECT_EQ(textsOf(doc, "hN"), (QStringList{"N1", "N2"}));
    EXPECT_EQ(textsOf(doc, "hG"), (QStringList{"A", "A", "B", "B"}));
    EXPECT_EQ(textsOf(doc, "fG"), (QStringList{"1", "2", "4", "8"}));
    EXPECT_EQ(textsOf(doc, "fGc"), (QStringList{"1", "1", "1", "1"}));
    // The outer sum spans the inner groups: 1 + 2 + 4 = 7 for N1, then it starts again and gives 8
    // for N2.
    EXPECT_EQ(textsOf(doc, "fN"), (QStringList{"7", "8"}));
    // Headers open from the outside in and footers close from the inside out, so gGrupaFooter
    // comes before gNodalaFooter and a new gNodala before its gGrupa.
    EXPECT_EQ(bandSequence(doc), "p1: gNodala gGrupa gGrupaFooter gGrupa gGrupaFooter gGrupa gGrupaFooter "
                                 "gNodalaFooter gNodala gGrupa gGrupaFooter gNodalaFooter");
}

TEST(ReportEngine, PageBreakInsideGroupRepeatsColumnHeaderAndFooter) {
    MemRows rows({"GRUPA", "NOS", "SUMMA"});
    // Group A has 16 rows while 15 fit on the first page, so its last row and its footer fall on
    // page 2. That puts the page break inside the group.
    for (int i = 1; i <= 20; ++i)
        rows.append({i <= 16 ? "A" : "B", QStringLiteral("Prece %1").arg(i), i});
    Report r;
    r.rows = &rows;
    r.page = PageSetup::a5(); // 210 mm high: body 190 mm
    r.addBand(BandKind::PageHeader, "ph", 10)
        ->addSysData("pn", 0, 0, 30, 5, SysDataKind::PageNumber, "Lappuse : ");
    r.addBand(BandKind::ColumnHeader, "ch", 10)->addLabel("cap", 0, 0, 30, 5, "Nosaukums");
    r.addBand(BandKind::PageFooter, "pf", 10)->addSysData("pf_pn", 0, 0, 30, 5, SysDataKind::PageNumber);
    Group* g = r.addGroup("grp", QStringList{"GRUPA"}, 10, 10);
    Sum* gs = r.addSum("gs", "SUMMA", g);
    g->footer()->addSum("gsum", 0, 0, 30, 5, gs);
    r.addBand(BandKind::Detail, "det", 10)->addField("nos", 0, 0, 30, 5, "NOS");
    const Document doc = r.prepare();
    ASSERT_EQ(doc.pages.size(), 2u);
    // Page 1: 30 mm of headers, then 15 lines up to the footer's reserve at 190 mm.
    EXPECT_EQ(bandSequence(doc),
              "p1: ph ch grp det det det det det det det det det det det det det det det pf"
              " | p2: ph ch det grpFooter grp det det det det grpFooter");
    EXPECT_EQ(textsOf(doc, "cap").size(), 2u);
    // The group sum is carried over the page break: 1 to 16 add up to 136 although row 16 prints
    // on page 2, and 17 + 18 + 19 + 20 = 74 for group B.
    EXPECT_EQ(textsOf(doc, "gsum"), (QStringList{"136", "74"}));
    EXPECT_EQ(textsOf(doc, "pn"), (QStringList{"Lappuse : 1", "Lappuse : 2"}));
    EXPECT_EQ(textsOf(doc, "pf_pn"), (QStringList{"1"})); // no footer on the last page by default
    r.lastPageFooter = true;
    // The second run uses the same report with both flags turned round. The page number still
    // counts the page without a header, so the one page header left says 2, not 1.
    r.firstPageHeader = false;
    const Document doc2 = r.prepare();
    EXPECT_EQ(textsOf(doc2, "pf_pn"), (QStringList{"1", "2"}));
    EXPECT_EQ(textsOf(doc2, "pn"), (QStringList{"Lappuse : 2"}));
    // The footer sits on the bottom margin: 210 - 10 - 10.
    EXPECT_DOUBLE_EQ(doc2.pages[1].bands.back().top, 190.0);
}

// A header marked to repeat prints again under the column header of each page its group or sub-detail
// goes on to (its footer's page too), once on the page it breaks to itself, and no more once closed; a
// header without the mark prints once.
TEST(ReportEngine, GroupAndSubDetailHeadersRepeatOnEveryPageTheyGoOnTo) {
    MemRows rows({"GRUPA", "BLOKS"});
    // The three rows make block 1 and block 2 in group A and block 3 in group B. BLOKS also
    // decides below how many lines each block gets.
    rows.append({"A", 1});
    rows.append({"A", 2});
    rows.append({"B", 3});
    MemRows sub({"NOS"});
    Report r;
    r.rows = &rows;
    r.page = PageSetup::a5(); // body 190 mm
    r.addBand(BandKind::PageHeader, "ph", 10);
    r.addBand(BandKind::ColumnHeader, "ch", 10);
    Group* g = r.addGroup("grp", QStringList{"GRUPA"}, 10, 10);
    g->header()->repeatOnNewPage = true;
    g->header()->addField("grpNos", 0, 0, 30, 5, "GRUPA");
    // This group breaks on the same key as the outer one but is unmarked, so the sequence shows it
    // where it opens and not on the continued pages. Its footer has zero height and does not show
    // up in the sequence.
    r.addGroup("inner", QStringList{"GRUPA"}, 5, 0); // not repeated
    // A detail band of zero height prints nothing itself; the master rows still drive the
    // sub-detail below.
    r.addBand(BandKind::Detail, "det", 0);
    SubDetail* sd = r.addSubDetail("lines", &sub, 10);
    sd->header()->height = 10;
    sd->header()->repeatOnNewPage = true;
    // Inside a sub-detail a field reads the sub rows, which have no BLOKS. Pointing the element at
    // the master rows lets the header name the block it belongs to.
    sd->header()->addField("blokaNr", 0, 0, 30, 5, "BLOKS")->rows = &rows;
    sd->footer()->height = 10;
    // block 1 goes on to page 2 with its last line and footer, under both headers again; block 2
    // fits there; block 3, in group B, goes on to page 3 under B's header and its own
    sd->onMasterRow = [&] {
        // The sub rows are rebuilt for every master row, before its lines print. Without the
        // clearing, the lines of block 1 would print again under block 2.
        sub.clear();
        const int n = rows.value("BLOKS").toInt() == 2 ? 2 : 15;
        for (int i = 0; i < n; ++i)
            sub.append({QStringLiteral("R%1").arg(i)});
    };
    r.addBand(BandKind::Summary, "sum", 10);
    const Document doc = r.prepare();
    // Spells a run of n equal band names, so lines(3) is "lines lines lines", to keep the expected
    // sequence readable.
    const auto lines = [](int n) { return QStringList(n, QStringLiteral("lines")).join(QLatin1Char(' ')); };
    // The body ends at 200 mm. On page 1 the headers reach 55, 14 lines reach 195, and a fifteenth
    // would end at 205. On page 2 everything up to B's sub-detail header reaches 145, so 5 of
    // block 3's 15 lines fit and the other 10 go to page 3.
    EXPECT_EQ(bandSequence(doc).toStdString(),
              ("p1: ph ch grp inner linesHeader " + lines(14) +
               " | p2: ph ch grp linesHeader lines linesFooter linesHeader lines lines linesFooter grpFooter"
               " grp inner linesHeader " +
               lines(5) + " | p3: ph ch grp linesHeader " + lines(10) + " linesFooter grpFooter sum")
                  .toStdString());
    EXPECT_EQ(textsOf(doc, "grpNos"), (QStringList{"A", "A", "B", "B"}));
    // Blocks 1 and 3 show twice because each runs over a page break. Block 2 starts and ends on
    // page 2 and is headed once.
    EXPECT_EQ(textsOf(doc, "blokaNr"), (QStringList{"1", "1", "2", "3", "3"}));
    // unmarked, the headers print once where they open
    g->header()->repeatOnNewPage = sd->header()->repeatOnNewPage = false;
    EXPECT_EQ(textsOf(r.prepare(), "grpNos"), (QStringList{"A", "B"}));
}

TEST(ReportEngine, SuppressedBandAndSumsChoosingSuppressedRows) {
    SalesReport s;
    Sum* all = s.r.addSum("Visas", "SUMMA");
    // By default a sum skips the rows whose detail band was suppressed. With this flag it takes
    // them too: 15.08 here against 5.08 for the ordinary total, the difference being the 10.00 of
    // Ķirsis.
    all->includeSuppressed = true;
    s.summary->addSum("QRExprVisas", 140, 0, 30, 5, all, "#0.00");
    std::vector<std::pair<QString, bool>> after;
    // Returning false suppresses the band for the current row. Ķirsis is the sole row of group B,
    // so that group still opens and closes, with a sum of 0.00.
    s.detail->beforePrint = [&] { return s.rows.value("NOS").toString() != "Ķirsis"; };
    s.detail->afterPrint = [&](bool printed) { after.emplace_back(s.rows.value("NOS").toString(), printed); };
    const Document doc = s.r.prepare();
    EXPECT_EQ(textsOf(doc, "DTNos"), (QStringList{"Ābols", "Bumbieris", "Груша", "Žāvēts"}));
    EXPECT_EQ(textsOf(doc, "shNrPK"),
              (QStringList{"1", "2", "3", "4"})); // running number counts printed rows
    EXPECT_EQ(textsOf(doc, "QRExprGrupa"), (QStringList{"3.75", "0.00", "1.33"}));
    EXPECT_EQ(textsOf(doc, "QRExprKopa"), (QStringList{"5.08"}));
    EXPECT_EQ(textsOf(doc, "QRExprVisas"), (QStringList{"15.08"}));
    // Checked before the later runs, since the handler stays on the band and would add five more
    // entries with each of them.
    ASSERT_EQ(after.size(), 5u); // after-print for every record, printed or not
    EXPECT_EQ(after[2], std::make_pair(QString("Ķirsis"), false));
    EXPECT_EQ(after[3], std::make_pair(QString("Груша"), true));

    // A disabled detail band still feeds the sums; its group footers become the lines.
    // The summary's after-print closes every run, also when the summary is switched off.
    s.detail->beforePrint = nullptr;
    // Switching the band off differs from refusing a row in beforePrint: the rows count as usual,
    // so group B is back at 10.00 and the total at 15.08 with no detail printed.
    s.detail->enabled = false;
    std::vector<bool> summaryAfter;
    s.summary->afterPrint = [&](bool printed) { summaryAfter.push_back(printed); };
    const Document folded = s.r.prepare();
    s.summary->enabled = false;
    s.r.prepare();
    // One entry for each of the two runs: true with the summary on, false with it off. The folded
    // document was taken before the switch, so the checks below can still read its summary.
    EXPECT_EQ(summaryAfter, (std::vector<bool>{true, false}));
    EXPECT_TRUE(textsOf(folded, "DTNos").isEmpty());
    EXPECT_EQ(textsOf(folded, "QRExprGrupa"), (QStringList{"3.75", "10.00", "1.33"}));
    EXPECT_EQ(textsOf(folded, "QRExprKopa"), (QStringList{"15.08"}));
}

TEST(ReportEngine, OnPrintHandlersReplaceBlankAndRunInDeclaredOrder) {
    SalesReport s;
    // Carries a value from one element's handler to a later one. The starting -1 would give -6.00
    // in the discount if that handler ran first.
    double goods = -1;
    Element* expr = s.summary->element("QRExprKopa");
    Element* discount = s.summary->addLabel("shAtlaide", 140, 0, 30, 5, "design");
    Element* hidden = s.summary->addLabel("hidden", 0, 10, 30, 5, "never");
    Element* late = s.summary->addLabel("late", 0, 20, 30, 5, "shown late"); // enabled by a handler
    // Works because this element stands after shAtlaide, whose handler switches it on: whether an
    // element is enabled is looked at when its turn comes, not when the band starts.
    late->enabled = false;
    expr->onPrint = [&](QString& text) {
        // The handler receives the text already formatted by the mask, "15.08". It must be parsed
        // before the prefix is added in the next statement.
        goods = rep::parseNumber(text);
        text = QStringLiteral("Kopā: ") + text;
    };
    discount->onPrint = [&](QString& text) {
        // 15.08 - 5 = 10.08, which replaces the caption "design" entirely.
        text = QString::number(goods - 5, 'f', 2);
        late->enabled = true;
    };
    hidden->onPrint = [&](QString& text) {
        text = "x";
        // Disabling the element from its own handler still takes effect for this print, so neither
        // "x" nor "never" appears.
        hidden->enabled = false;
    };
    s.detail->element("DTSumma")->onPrint = [&](QString& text) {
        // An emptied text leaves the element in the document with nothing in it. That is why
        // DTSumma below still lists five entries, the third of them "".
        if (text == "10.00") text.clear();
    };
    s.group->header()->element("shGrupa")->onPrint = [&](QString& text) {
        // Font, position and width may change at print time.
        Element* e = s.group->header()->element("shGrupa");
        // Changes made here apply to the very print that called the handler: left 50 plus the 10
        // mm margin gives the 60.0 in the dump, with width 20.0.
        e->font.setBold(true);
        e->left = 50;
        e->width = 20;
        text = "Grupa " + text;
    };
    const Document doc = s.r.prepare();
    EXPECT_EQ(textsOf(doc, "QRExprKopa"), (QStringList{"Kopā: 15.08"}));
    EXPECT_EQ(textsOf(doc, "shAtlaide"), (QStringList{"10.08"}));
    EXPECT_TRUE(textsOf(doc, "hidden").isEmpty());
    EXPECT_EQ(textsOf(doc, "late"), (QStringList{"shown late"}));
    EXPECT_EQ(textsOf(doc, "DTSumma"), (QStringList{"1.50", "2.25", "", "0.33", "1.00"}));
    EXPECT_EQ(textsOf(doc, "shGrupa").first(), "Grupa A");
    EXPECT_TRUE(dump(doc).contains("shGrupa \"Grupa A\" 60.0,36.0 20.0x5.0"));
    // Index 3 is the first group header, after the page header, the title and the column header.
    EXPECT_TRUE(doc.pages[0].bands[3].items[0].font.bold());

    // Auto-size: the width follows the text, a right-aligned label keeps its right edge.
    Element* lb = s.summary->element("lbKopa");
    lb->autoSize = true;
    lb->align = Qt::AlignRight | Qt::AlignTop;
    lb->caption = "Kopā pa visām grupām";
    const Document sized = s.r.prepare();
    const Item* item = nullptr;
    for (const PlacedBand& b : sized.pages[0].bands)
        for (const Item& it : b.items)
            if (it.element == "lbKopa") item = &it;
    ASSERT_TRUE(item);
    EXPECT_GT(item->mm.width(), 30.0);
    // The label was declared at left 0 with width 30, so its right edge is at 10 + 30 = 40 mm. The
    // longer text has to widen it to the left.
    EXPECT_NEAR(item->mm.right(), 40.0, 1e-9);
}

TEST(ReportEngine, ChildBandsChainAndPrintAfterDisabledParent) {
    MemRows rows({"NOS"});
    rows.append({"a"});
    Report r;
    r.rows = &rows;
    Band* title = r.addBand(BandKind::Title, "title", 5);
    Band* c1 = title->addChild("child1", 5);
    // A band holds one child. Adding a second to the title hangs it on the end of the chain, under
    // child1, as the check of c1->child() confirms.
    Band* c2 = title->addChild("child2", 5); // child of child1
    c2->addLabel("l2", 0, 0, 10, 5, "c2");
    Band* det = r.addBand(BandKind::Detail, "det", 5);
    det->addChild("detChild", 4)->addField("dc", 0, 0, 10, 4, "NOS");
    Band* sum = r.addBand(BandKind::Summary, "sum", 5);
    sum->addChild("sumChild", 5);
    EXPECT_EQ(c1->child(), c2);
    EXPECT_THROW(r.addBand(BandKind::Detail, "det2", 5), core::Error); // one detail band
    EXPECT_THROW(r.addBand(BandKind::Child, "loose", 5), core::Error);
    EXPECT_EQ(r.band("child2"), c2);
    EXPECT_EQ(bandSequence(r.prepare()), "p1: title child1 child2 det detChild sum sumChild");
    // Three ways for a parent not to print: switched off, zero height, and refused by its handler.
    // In each case its child prints all the same, so a child cannot be hidden by hiding its
    // parent.
    title->enabled = false;
    c1->height = 0; // zero height prints nothing, its child still prints
    sum->beforePrint = [] { return false; };
    const Document doc = r.prepare();
    EXPECT_EQ(bandSequence(doc), "p1: child2 det detChild sumChild");
    EXPECT_EQ(textsOf(doc, "dc"), (QStringList{"a"}));
}

TEST(ReportEngine, SubDetailPrintsSecondDataSetPerMasterRow) {
    MemRows orders({"ISN", "NR"});
    orders.append({1, "P-1"});
    orders.append({2, "P-2"});
    orders.append({3, "P-3"});
    // Order 2 is left out on purpose. Its sub rows stay empty after the clearing, so its detail
    // band prints with neither lines nor a footer under it, which is the "det det" in the
    // sequence.
    const std::map<int, std::vector<QVariantList>> lines = {{1, {{"Ābols", 2.0}, {"Pilnīgi", 1.0}}},
                                                            {3, {{"Вишня", 5.0}}}};
    MemRows sub({"NOS", "DAUDZ"});
    Report r;
    r.rows = &orders;
    r.addBand(BandKind::Detail, "det", 5)->addField("nr", 0, 0, 20, 5, "NR");
    SubDetail* sd = r.addSubDetail("lines", &sub, 5);
    sd->onMasterRow = [&] {
        sub.clear();
        auto it = lines.find(orders.value("ISN").toInt());
        if (it != lines.end())
            for (const auto& l : it->second)
                sub.append(l);
    };
    sd->band()->addField("nos", 10, 0, 30, 5, "NOS");
    sd->band()->addChild("note", 4)->addField("noteNos", 10, 0, 30, 4, "NOS"); // reads the sub rows too
    Sum* qty = r.addSum("qty", "DAUDZ");
    // Ties the sum to the sub-detail's line band, so that it reads DAUDZ from the sub rows. The
    // master rows have no such field.
    qty->over = sd->band();
    // The height passed to addSubDetail is that of the lines. The footer gets its own here; the
    // header is given none and does not appear in the sequence.
    sd->footer()->height = 5;
    sd->footer()->addSum("qtySum", 10, 0, 30, 5, qty, "#0.0");
    const Document doc = r.prepare();
    EXPECT_EQ(bandSequence(doc), "p1: det lines note lines note linesFooter det det lines note linesFooter");
    EXPECT_EQ(textsOf(doc, "nos"), (QStringList{"Ābols", "Pilnīgi", "Вишня"}));
    EXPECT_EQ(textsOf(doc, "noteNos"), textsOf(doc, "nos"));
    // The sum has no group to restart it: 2 + 1 = 3.0 after the first order, then 3 + 5 = 8.0
    // after the third.
    EXPECT_EQ(textsOf(doc, "qtySum"), (QStringList{"3.0", "8.0"})); // running over all sub rows
}

TEST(ReportEngine, EmptyDataPrintsHeaderBlocksOnlyWithPrintIfEmpty) {
    SalesReport s;
    s.rows.clear();
    bool summaryAfter = false;
    s.summary->afterPrint = [&](bool) { summaryAfter = true; };
    const Document none = s.r.prepare();
    // Without rows the result is a document with no pages at all, not one blank page.
    EXPECT_TRUE(none.pages.empty());
    EXPECT_TRUE(summaryAfter); // end-of-run hook also when nothing printed
    s.r.printIfEmpty = true;
    const Document doc = s.r.prepare();
    // The group has no row to open it, so neither its header nor its footer prints. The header
    // blocks and the summary remain, with the total at 0.00.
    EXPECT_EQ(bandSequence(doc), "p1: QRBand5 QRBand1 QRBand3 QRBand4");
    EXPECT_EQ(textsOf(doc, "QRExprKopa"), (QStringList{"0.00"}));
    // A closed data set and no data set at all behave alike: fields print empty.
    s.r.rows = nullptr;
    s.summary->addField("fld", 0, 5, 10, 3, "NOS");
    const Document noSet = s.r.prepare();
    EXPECT_EQ(textsOf(noSet, "fld"), (QStringList{""}));
    s.r.printIfEmpty = false;
    s.r.rows = &s.rows;
    // The rows are filled again before the set is closed, so that the closed state alone explains
    // the empty document.
    reptest::fillSales(s.rows);
    s.rows.setOpen(false);
    EXPECT_TRUE(s.r.prepare().pages.empty());
}

TEST(ReportEngine, PageSizesAndOrientation) {
    struct Case {
        PageSetup page;
        const char* header;
    } cases[] = {
        {PageSetup::a4(), "page 1 210.0x297.0"},
        {PageSetup::a4(true), "page 1 297.0x210.0"},
        {PageSetup::a5(), "page 1 148.0x210.0"},
        {PageSetup::custom(210, 305), "page 1 210.0x305.0"},
    };
    for (const Case& c : cases) {
        // A new report for every page size keeps the cases apart.
        SalesReport s;
        s.r.page = c.page;
        EXPECT_TRUE(dump(s.r.prepare()).startsWith(QString(c.header) + "\n")) << c.header;
    }
    // Landscape gives a lower body: 50 lines of 5 mm fit on one A4 portrait page but not on landscape.
    MemRows rows({"N"});
    // 50 lines of 5 mm take 250 mm. A4 portrait leaves 297 - 20 = 277 mm between the margins,
    // landscape 210 - 20 = 190 mm, enough for 38 lines, so 12 go on to a second page.
    for (int i = 0; i < 50; ++i)
        rows.append({i});
    Report r;
    r.rows = &rows;
    r.addBand(BandKind::Detail, "d", 5);
    EXPECT_EQ(r.prepare().pages.size(), 1u);
    r.page = PageSetup::a4(true);
    EXPECT_EQ(r.prepare().pages.size(), 2u);
    EXPECT_NEAR(pxToMm(1123), 297.1, 0.05); // A4 height in 96 dpi pixels
    EXPECT_NEAR(mmToPx(pxToMm(75)), 75, 1e-9);
    // With these margins the landscape body runs from 5 to 210 - 20 = 190 mm. The last band's top
    // plus its 5 mm height must stay within that, and the small tolerance covers rounding.
    r.page.bottomMm = 20;
    r.page.topMm = 5;
    const Document doc = r.prepare();
    EXPECT_DOUBLE_EQ(doc.pages[0].bands.front().top, 5.0);
    EXPECT_LE(doc.pages[0].bands.back().top + 5, 190.0 + 1e-9);
}

TEST(ReportEngine, StretchAlignBottomForcedBreakAndRunTimeLayout) {
    MemRows rows({"TEXT"});
    rows.append({QString("Ļoti gara rinda, kas neietilpst vienā rindiņā un tāpēc jāaplauž vairākās rindās, "
                         "lai viss būtu redzams")});
    rows.append({"īss"});
    Report r;
    r.rows = &rows;
    Band* det = r.addBand(BandKind::Detail, "det", 5);
    Element* memo = det->addField("memo", 0, 0, 40, 5, "TEXT");
    memo->stretch = true;
    Element* rot = det->addLabel("rot", 50, 0, 5, 20, "Pagriezts");
    rot->rotation = 90;
    // The frame is drawn as one more item named "frame" after the band's elements. It is placed
    // once the band has grown, so it lies at top + height of the finished band, not at the
    // declared 5 mm.
    det->frame.bottom = true;
    det->frame.style = Qt::DotLine;
    Band* sign = r.addBand(BandKind::Summary, "sign", 20);
    sign->alignBottom = true;
    Band* title = r.addBand(BandKind::Title, "title", 5);
    int beforeCount = 0;
    // Height and page break chosen at run time, from the free space.
    title->beforePrint = [&] {
        // The height set here replaces the declared 5 mm before the band is placed, so the title
        // comes out 8 mm high and the rows start below that.
        title->height = 8;
        return true;
    };
    det->beforePrint = [&] {
        ++beforeCount;
        // The same band object serves every row, so the flag is assigned both ways each time. If
        // it were just set to true, it would stay on for any rows that followed.
        det->newPageBefore = rows.value("TEXT").toString() == "īss";
        EXPECT_GT(r.bodyBottomMm(), r.currentYMm());
        return true;
    };
    const Document doc = r.prepare();
    // Stops the test if the page count is wrong, because the checks below index both pages.
    ASSERT_EQ(doc.pages.size(), 2u);
    const PlacedBand& first = doc.pages[0].bands[1];
    EXPECT_EQ(first.name, "det");
    EXPECT_GT(first.height, 10.0);                  // grew with the wrapped text
    EXPECT_EQ(first.items.back().element, "frame"); // dotted bottom line at the grown bottom
    EXPECT_DOUBLE_EQ(first.items.back().mm.top(), first.top + first.height);
    EXPECT_EQ(doc.pages[0].bands[0].height, 8.0);
    EXPECT_EQ(bandSequence(doc), "p1: title det | p2: det sign");
    // The summary does not follow the last row but is pushed down to the bottom margin: 297 - 10 -
    // 20 = 267 mm for its top.
    EXPECT_DOUBLE_EQ(doc.pages[1].bands[1].top, 297.0 - 10 - 20); // at the page bottom
    EXPECT_TRUE(dump(doc).contains("rot \"Pagriezts\" rot=90"));
    // Two rows, two calls: moving the second row to a new page does not run its handler again.
    EXPECT_EQ(beforeCount, 2);
}

TEST(ReportEngine, SystemDataGroupKeysReadLastRowAndIsLast) {
    SalesReport s;
    Band* pf = s.r.addBand(BandKind::PageFooter, "pf", 5);
    pf->addSysData("dt", 0, 0, 60, 5, SysDataKind::DateTime, "Drukāts : ");
    pf->addSysData("d", 60, 0, 30, 5, SysDataKind::Date);
    // In this mask nn stands for the minutes: 14:20:11 prints as 14:20.
    pf->addSysData("t", 90, 0, 30, 5, SysDataKind::Time)->mask = "hh:nn";
    // The sample rows fill a single page, which is also the last one, and by default the last page
    // has no footer. Without this flag none of the three elements would print.
    s.r.lastPageFooter = true;
    std::vector<bool> last;
    // Read after the band has printed, when the rows must still stand on the printed record. Any
    // looking ahead for a group break must not be visible here, or the fourth entry would already
    // be true.
    s.detail->afterPrint = [&](bool) { last.push_back(s.rows.isLast()); };
    int rowsSeen = 0;
    s.r.onRow = [&] { ++rowsSeen; };
    std::vector<int> pages;
    s.r.onStartPage = [&](int p) { pages.push_back(p); };
    const Document doc = s.r.prepare();
    EXPECT_EQ(textsOf(doc, "dt"), (QStringList{"Drukāts : 05.03.2024 14:20:11"}));
    EXPECT_EQ(textsOf(doc, "d"), (QStringList{"05.03.2024"}));
    EXPECT_EQ(textsOf(doc, "t"), (QStringList{"14:20"}));
    EXPECT_EQ(last, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(textsOf(doc, "shGrupaBeigas"), (QStringList{"A", "B", "C"}));
    // The number of calls is left open upwards: the handler must run for each of the five rows,
    // and more calls are allowed.
    EXPECT_GE(rowsSeen, 5);
    EXPECT_EQ(pages, (std::vector<int>{1}));
}

TEST(ReportEngine, CompositeOfTwoReports) {
    SalesReport a;
    SalesReport b;
    b.r.title = "Otrā";
    b.r.page = PageSetup::a4(true);
    std::vector<QString> events;
    a.r.beforePrint = [&] { events.push_back("a.before"); };
    b.r.beforePrint = [&] { events.push_back("b.before"); };
    Composite c;
    c.title = "Kopā";
    // The list of reports is filled by this callback when the run starts, so "add" comes before
    // either report's own event. The composite gets pointers to local reports, which are declared
    // before it and outlive it.
    c.addReports = [&] {
        events.push_back("add");
        c.reports = {&a.r, &b.r};
    };
    const Document doc = c.prepare();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.title, "Kopā");
    // Each report keeps its own page setup, here A4 portrait followed by landscape, and its own
    // title on the page. The title of the whole document comes from the composite.
    EXPECT_EQ(doc.pages[1].sizeMm, QSizeF(297, 210));
    EXPECT_EQ(textsOf(doc, "QRSysData3"), (QStringList{"Pārdošana", "Otrā"}));
    EXPECT_EQ(events, (std::vector<QString>{"add", "a.before", "b.before"}));
}

// The step after each report runs in order between the reports, in a preview run and a printer run
// alike, so a later report prints what an earlier one handed it.
TEST(ReportEngine, CompositeStepAfterEachReport) {
    SalesReport a;
    SalesReport b;
    std::vector<QString> events;
    QString nodots;
    a.r.beforePrint = [&] { events.push_back("a.before"); };
    b.r.beforePrint = [&] { events.push_back("b.before"); };
    // The expression is evaluated when the summary of the second report prints, not when the
    // element is declared, so it sees the text stored after the first report has finished.
    b.summary->addExpression("Nodots", 0, 0, 40, 4, [&] { return QVariant(nodots); });
    Composite c;
    c.addReports = [&] { c.reports = {&a.r, &b.r}; };
    c.afterEachReport = [&](Report& r) {
        events.push_back(&r == &a.r ? "a.after" : "b.after");
        // The event is pushed before the size is taken, so the list already holds a.before and
        // a.after and the text becomes "no a 2".
        if (&r == &a.r) nodots = QStringLiteral("no a %1").arg(events.size());
    };
    const Document doc = c.prepare();
    EXPECT_EQ(events, (std::vector<QString>{"a.before", "a.after", "b.before", "b.after"}));
    EXPECT_EQ(textsOf(doc, "Nodots"), QStringList{"no a 2"});
    events.clear();
    testlib::TempDir dir;
    // Printing goes to a PDF in a temporary directory, so the test needs no real printer.
    c.printer.outputFile = dir.file("kopa.pdf");
    c.print();
    EXPECT_EQ(events, (std::vector<QString>{"a.before", "a.after", "b.before", "b.after"}));
}

TEST(ReportEngine, ErrorInBeforePrintLeavesReportUsable) {
    SalesReport s;
    bool fail = true;
    // Fails before any band has printed, as a query run at this point might. The handler stays in
    // place for the later runs and is quietened through the flag.
    s.r.beforePrint = [&] {
        if (fail) throw core::Error("Kļūda vaicājumā");
    };
    EXPECT_THROW(s.r.prepare(), core::Error);
    EXPECT_FALSE(s.r.running());
    fail = false;
    // This time the error comes in mid-run, with the page already begun. The return type is
    // written out because a body that just throws would be taken as returning void, which does not
    // fit a handler that answers with a bool.
    s.detail->beforePrint = [&]() -> bool { throw core::Error("rindā"); };
    EXPECT_THROW(s.r.prepare(), core::Error);
    EXPECT_FALSE(s.r.running());
    s.detail->beforePrint = nullptr;
    // A full run after both failures shows that nothing of the broken runs is left behind: the
    // sample rows again give one page.
    EXPECT_EQ(s.r.prepare().pages.size(), 1u);
}

TEST(ReportEngine, NoBandCrossesThePageFooterReserve) {
    MemRows rows({"G", "TEXT"});
    // Groups of seven rows and texts of 1 to 40 words. As 37 and 40 share no factor, each run of
    // 40 rows has every length once, in mixed order (1, 38, 35 words and so on), so page breaks
    // meet bands of many heights.
    for (int i = 0; i < 300; ++i)
        rows.append({i / 7, QString("vārds ").repeated(1 + (i * 37) % 40)});
    Report r;
    r.rows = &rows;
    r.page = PageSetup::a5(true);
    r.addBand(BandKind::PageHeader, "ph", 8);
    r.addBand(BandKind::ColumnHeader, "ch", 6);
    r.addBand(BandKind::PageFooter, "pf", 9);
    r.lastPageFooter = true;
    Group* g = r.addGroup("g", QStringList{"G"}, 7, 5);
    g->footer()->addChild("gChild", 4);
    Band* det = r.addBand(BandKind::Detail, "det", 4);
    det->addField("t", 0, 0, 120, 4, "TEXT")->stretch = true;
    r.addBand(BandKind::Summary, "sum", 30)->alignBottom = true;
    const Document doc = r.prepare();
    // An A5 sheet on its side is 148 mm high. Less the 10 mm margin and the 9 mm footer this
    // leaves 129 mm, where the footer starts and by which every other band must have ended, the
    // bottom-aligned summary included.
    const double reserve = 148 - 10 - 9;
    int lines = 0;
    for (const Page& p : doc.pages) {
        // Every page carries at least the page header, the column header and the footer, and the
        // next lines index into them.
        ASSERT_GE(p.bands.size(), 3u);
        EXPECT_EQ(p.bands.front().name, "ph");
        EXPECT_EQ(p.bands[1].name, "ch");
        EXPECT_EQ(p.bands.back().name, "pf");
        EXPECT_DOUBLE_EQ(p.bands.back().top, reserve);
        double y = 0;
        for (const PlacedBand& b : p.bands) {
            EXPECT_GE(b.top + 1e-9, y) << b.name.toStdString(); // bands never overlap
            y = b.top + b.height;
            // The page footer is left out of this check because it lies inside the reserve itself.
            if (b.name != "pf") {
                EXPECT_LE(y, reserve + 1e-9) << b.name.toStdString();
            }
            lines += b.name == "det";
        }
    }
    // Moving bands to the next page must neither lose a row nor print one twice.
    EXPECT_EQ(lines, 300);
    EXPECT_GT(doc.pages.size(), 20u);
}

// The same texts again and again, in other widths, fonts and alignments: each keeps its own measure,
// and a second run lays the pages out exactly as the first.
TEST(ReportEngine, RepeatedTextsMeasureByWidthFontAndAlignment) {
    const QString text = QStringLiteral("Ļoti gara rinda, kas neietilpst vienā rindiņā un jāaplauž");
    MemRows rows({"TEXT"});
    for (int i = 0; i < 3; ++i)
        rows.append({text});
    Report r;
    r.rows = &rows;
    Band* det = r.addBand(BandKind::Detail, "det", 5);
    struct Slot {
        const char* name;
        double width;
        double points;
        Qt::Alignment align;
        bool stretch;
    };
    // Each text differs from another in one property: width (wrap30 and wrap60), font size (wrap30
    // and wrap30big) or alignment (wrap30 and wrap30right). A measure taken for one and used for
    // the other would show up as a wrong height or font.
    const Slot places[] = {
        {"wrap30", 30, 8, Qt::AlignLeft, true},     {"wrap60", 60, 8, Qt::AlignLeft, true},
        {"wrap30big", 30, 12, Qt::AlignLeft, true}, {"wrap30right", 30, 8, Qt::AlignRight, true},
        {"shrink60", 60, 8, Qt::AlignLeft, false},  {"shrink70", 70, 8, Qt::AlignLeft, false},
    };
    // The elements lie almost on top of each other, 1 mm apart. That does not matter here, since
    // each is measured by its own width.
    double left = 0;
    for (const Slot& s : places) {
        Element* e = det->addField(s.name, left, 0, s.width, 4, "TEXT");
        e->font = defaultFont(s.points);
        e->align = s.align | Qt::AlignTop;
        e->stretch = s.stretch;
        left += 1;
    }
    const Document doc = r.prepare();
    ASSERT_EQ(doc.pages.size(), 1u);
    std::map<QString, const Item*> items;
    // Takes the third row, by which time the same text has been laid out twice before under the
    // same settings. The pointers lead into the document, which must stay alive while they are
    // used.
    for (const Item& it : doc.pages[0].bands.at(2).items)
        items[it.element] = &it;
    EXPECT_GT(items["wrap30"]->mm.height(), items["wrap60"]->mm.height());
    EXPECT_GT(items["wrap30big"]->mm.height(), items["wrap30"]->mm.height());
    EXPECT_TRUE(items["shrink60"]->shrunk && items["shrink70"]->shrunk);
    // A text that may not stretch has its font reduced until it fits, so the narrower 60 mm slot
    // ends with a smaller size than the 70 mm one.
    EXPECT_LT(items["shrink60"]->font.pointSizeF(), items["shrink70"]->font.pointSizeF());
    // every row alike, and a second run alike
    const QString first = dump(doc);
    EXPECT_EQ(dump(r.prepare()), first);
    for (const PlacedBand& b : doc.pages[0].bands)
        EXPECT_EQ(b.height, doc.pages[0].bands[0].height);
}

TEST(ReportEngine, RowsAndElementsChangedMidRunPrintAsChanged) {
    // The columns swap places before the third row; a handler changes masks, fields and widths.
    MemRows rows({"A", "B"});
    rows.append({1.0, 2.0});
    rows.append({-0.0, 0.0});
    rows.append({3.0, 4.0});
    rows.append({3.0, 4.0});
    Report r;
    r.rows = &rows;
    Band* det = r.addBand(BandKind::Detail, "det", 5);
    Element* a = det->addField("a", 0, 0, 20, 5, "A");
    Element* b = det->addField("b", 30, 0, 20, 5, "B", "0.00");
    Element* name = det->addExpression("name", 60, 0, 40, 5, [] { return QStringLiteral("Garš nosaukums"); });
    Sum* sumA = r.addSum("sumA", "A");
    r.addBand(BandKind::Summary, "sum", 5)->addSum("total", 0, 0, 20, 5, sumA, "0.0");
    int row = 0;
    det->beforePrint = [&] {
        ++row;
        if (row == 3) {
            // Swapping the names leaves the values where they are: the third row {3.0, 4.0} now
            // reads B = 3 and A = 4. Going to the first row and two steps on brings the set back
            // to the row being printed.
            rows.setFields({"B", "A"});
            rows.first();
            rows.next();
            rows.next();
        }
        b->mask = row >= 3 ? QStringLiteral("0.0") : QStringLiteral("0.00");
        // On the fourth row the element shows B, that is 3. The sum goes on reading its own field
        // A, so the total is 1 + 0 + 4 + 4 = 9.0, not what the printed column adds up to.
        a->field = row == 4 ? QStringLiteral("B") : QStringLiteral("A");
        // The text fits in 40 mm but not in 10 mm, so odd rows print it whole and even rows
        // shrunk. A fit remembered from the row before would break this pattern.
        name->width = row % 2 ? 40 : 10;
        return true;
    };
    const Document doc = r.prepare();
    // after the swap column "A" holds 4.0 and "B" 3.0
    EXPECT_EQ(textsOf(doc, "a"), (QStringList{"1", formatValue(-0.0, QString()), "4", "3"}));
    EXPECT_EQ(textsOf(doc, "b"), (QStringList{"2.00", "0.00", "3.0", "3.0"}));
    EXPECT_EQ(textsOf(doc, "total"), QStringList{"9.0"});
    QStringList shrunk;
    for (const PlacedBand& pb : doc.pages.at(0).bands)
        for (const Item& it : pb.items)
            if (it.element == "name") shrunk << (it.shrunk ? "shrunk" : "whole");
    EXPECT_EQ(shrunk, (QStringList{"whole", "shrunk", "whole", "shrunk"}));
}

// A handler changes an element's font from row to row, in place and by assignment, through more
// fonts than the measures keep at once: every row is laid out as a report of that font alone.
TEST(ReportEngine, FontsChangedByAHandlerAreMeasuredAsChanged) {
    const QString text = QStringLiteral("Ļoti gara rinda, kas neietilpst vienā rindiņā");
    // Begins with two sizes in turn, so that a font comes back after another was used, then adds
    // 70 more from 6.0 to 12.9 points: 75 rows in all.
    std::vector<double> sizes = {8, 14, 8, 14, 8};
    for (int i = 0; i < 70; ++i)
        sizes.push_back(6 + i * 0.1);
    // Lays out one row per size and returns the name, final font size, wrapping and height of each
    // item. Positions are left out, as they depend on the rows above and could not match a report
    // with a single row.
    auto layout = [&](const std::vector<double>& points, bool inPlace) {
        MemRows rows({"TEXT"});
        for (size_t i = 0; i < points.size(); ++i)
            rows.append({text});
        Report r;
        r.rows = &rows;
        Band* det = r.addBand(BandKind::Detail, "det", 5);
        Element* shrink = det->addField("shrink", 0, 0, 40, 4, "TEXT");
        Element* wrap = det->addField("wrap", 50, 0, 30, 4, "TEXT");
        wrap->stretch = true;
        size_t row = 0;
        // When changing in place, odd rows alter the element's present font and even rows assign a
        // new one, so both ways of changing it follow each other. The counter moves on after both
        // elements have been set.
        det->beforePrint = [&] {
            for (Element* e : {shrink, wrap})
                if (inPlace && row % 2)
                    e->font.setPointSizeF(points[row]);
                else
                    e->font = defaultFont(points[row]);
            ++row;
            return true;
        };
        QStringList out;
        for (const Page& p : r.prepare().pages)
            for (const PlacedBand& b : p.bands)
                for (const Item& it : b.items)
                    out << QStringLiteral("%1 %2 %3 %4")
                               .arg(it.element)
                               .arg(it.font.pointSizeF())
                               .arg(it.wrap)
                               .arg(it.mm.height(), 0, 'f', 3);
        return out;
    };
    // The reference: each size in a report of its own, where no earlier font can have left a
    // measure behind.
    QStringList alone;
    for (double s : sizes)
        alone += layout({s}, false);
    EXPECT_EQ(layout(sizes, true), alone);
    EXPECT_EQ(layout(sizes, false), alone);
}

// A date column repeats its moments: each still prints under the mask it has at that row, the same day
// at another time of day as that time, and an empty or invalid moment as nothing.
TEST(ReportEngine, DateColumnsPrintEachMomentUnderItsMask) {
    const QDate d(2024, 3, 5);
    MemRows rows({"D"});
    for (const QVariant& v : {QVariant(QDateTime(d, QTime(10, 15))), QVariant(QDateTime(d, QTime(16, 40))),
                              QVariant(QDateTime(d, QTime(16, 40))), QVariant(QDateTime(d, QTime(10, 15))),
                              QVariant(QDateTime(d.addDays(1), QTime(10, 15))), QVariant(QDateTime()),
                              QVariant(), QVariant(QDateTime(d, QTime(10, 15)))})
        rows.append({v});
    Report r;
    r.rows = &rows;
    Band* det = r.addBand(BandKind::Detail, "det", 5);
    Element* e = det->addField("d", 0, 0, 40, 5, "D");
    int row = 0;
    det->beforePrint = [&] {
        ++row;
        // Rows 1, 4 and 8 hold the same moment. Rows 4 and 8 must print it as 05.03.2024 although
        // row 1 printed it with the time, so a text kept by value alone would be wrong.
        e->mask = row == 4 || row == 8 ? QStringLiteral("dd.mm.yyyy") : QStringLiteral("dd.mm.yyyy hh:nn");
        return true;
    };
    EXPECT_EQ(textsOf(r.prepare(), "d"),
              (QStringList{"05.03.2024 10:15", "05.03.2024 16:40", "05.03.2024 16:40", "05.03.2024",
                           "06.03.2024 10:15", "", "", "05.03.2024"}));
}

// Thousands of wrapped texts that never come again, then texts that do: every band is as tall as its
// own text's lines, whether the measures keep the texts or have stopped keeping them.
TEST(ReportEngine, WrappedTextsAreMeasuredWhetherKeptOrNot) {
    MemRows rows({"T"});
    // The running number makes each of these 9000 texts different. All of them are expected to
    // break into the same number of lines in 14 mm, so they share one height.
    const int vieni = 9000;
    for (int i = 0; i < vieni; ++i)
        rows.append({QStringLiteral("MK-%1-%2 divas").arg(i).arg(i % 7)});
    for (int i = 0; i < 3; ++i)
        rows.append({QStringLiteral("Atkārtots teksts trijās rindās")});
    Report r;
    r.rows = &rows;
    Band* det = r.addBand(BandKind::Detail, "det", 1);
    // The band and the element are declared 1 mm high, less than the text needs, so the measured
    // text decides the final height.
    det->addField("t", 0, 0, 14, 1, "T")->stretch = true;
    std::vector<double> h;
    for (const Page& p : r.prepare().pages)
        for (const PlacedBand& b : p.bands)
            h.push_back(b.height);
    // The report has a detail band and nothing else, so the heights collected across the pages
    // line up with the rows by index, as the checks below need.
    ASSERT_EQ(h.size(), size_t(vieni + 3));
    EXPECT_GT(h.front(), 1.0);
    // Stops at the first wrong height and names its row, where a plain expectation could report
    // thousands.
    for (int i = 1; i < vieni; ++i)
        ASSERT_DOUBLE_EQ(h[size_t(i)], h.front()) << i;
    // The repeated text takes more lines than the others. Its three rows must agree with each
    // other, whichever way each of them was measured.
    EXPECT_GT(h[vieni], h.front());
    EXPECT_DOUBLE_EQ(h[vieni + 1], h[vieni]);
    EXPECT_DOUBLE_EQ(h[vieni + 2], h[vieni]);
}

// A wrapped text is as tall as the text layout makes it, whether the engine lays it out or tells its
// lines from its letters: words that break near the width and far from it, at blanks and hyphens, too
// wide for any line, in Latvian and Russian, in the families the forms name, at several widths.
TEST(ReportEngine, WrappedTextsAreAsTallAsTheirLaidOutLines) {
    const QStringList texts{"BENCH-AP-2999-12",
                            "BENCH-AP-7-1",
                            "MK-123-4 divas",
                            "PZ/2024/00017 2024-05-03",
                            "25.00-15.01.2024 25.00-15.02.2024 25.00-15.03.2024 125.50-30.04.2024 ",
                            "Ķīmiskā tīrītava Ņ. Ļūļa, Rīga",
                            "Жёлтый грузовик 0123456789 Ёжик",
                            "a b c d e f g h i j k l m n o",
                            "vārds  divas   atstarpes",
                            "WWWWWWWWWWWWWWWWWWWWWWWW",
                            "WWWWWW WWWWWWWWWWWWWWWWWW i",
                            "1,2;3.4:5!6?7(8)9[0]{1}",
                            "e-pasts: info@firma.lv www.firma.lv/lapa?x=1&y=2",
                            "Apmaksa pēc rēķina Nr. 17/2024-B (avanss) un pārējais — līdz mēneša beigām",
                            "x",
                            "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii iiiiiiii",
                            "AVAVAVAVAV TaTaTaTaTa AVAVAVAVAV TaTaTaTaTaTa AVAV",
                            "مرحبا بالعالم شركة التجارة مرحبا بالعالم"};
    const QList<QFont> fonts{defaultFont(8), defaultFont(8, true),
                             QFont(QStringLiteral("Times New Roman"), 9),
                             QFont(QStringLiteral("Courier New"), 10)};
    const double widths[] = {6, 14, 18, 20, 33, 60};
    MemRows rows({"T"});
    for (const QString& t : texts)
        rows.append({t});
    Report r;
    r.rows = &rows;
    Band* det = r.addBand(BandKind::Detail, "det", 1);
    double left = 0;
    // Four fonts at six widths make 24 elements in one band, so every row measures its text in all
    // the combinations.
    for (const QFont& f : fonts)
        for (const double w : widths) {
            // The number of elements already in the band serves as the name, w0 to w23. It is
            // unique, so each printed item can be traced back to its element further down.
            Element* e = det->addField(QStringLiteral("w%1").arg(det->elements().size()), left, 0, w, 1, "T");
            e->font = f;
            e->stretch = true;
            left += 0.5;
        }
    // the engine's measuring device: an image of 300 dots an inch
    QImage device(4, 4, QImage::Format_ARGB32);
    // Dots per inch become whole dots per metre: 300 / 0.0254 is about 11811.02, and adding 0.5
    // before the cut rounds it to 11811.
    device.setDotsPerMeterX(int(300 / 0.0254 + 0.5));
    device.setDotsPerMeterY(int(300 / 0.0254 + 0.5));
    int checked = 0;
    for (const Page& p : r.prepare().pages)
        for (const PlacedBand& b : p.bands)
            for (const Item& it : b.items) {
                const Element* e = det->element(it.element);
                ASSERT_NE(e, nullptr);
                // The width in device dots, for example 14 mm * 300 / 25.4 = about 165.4. The
                // height found in dots is turned back into millimetres by the inverse factor.
                const double px = e->width * 300 / 25.4;
                const double h =
                    QFontMetricsF(textFont(e->font), &device)
                        .boundingRect(QRectF(0, 0, px, 1e6), int(e->align) | Qt::TextWordWrap, it.text)
                        .height() *
                    25.4 / 300;
                // The declared height of 1 mm is the lower limit: an element grows to its text but
                // does not become smaller than it was declared.
                EXPECT_DOUBLE_EQ(it.mm.height(), std::max(1.0, h))
                    << qPrintable(it.text) << " in " << e->width << " mm of "
                    << qPrintable(e->font.toString());
                ++checked;
            }
    // 18 texts in 4 fonts at 6 widths make 432 items. The count shows that the loop above really
    // met every combination and did not pass by finding nothing to compare.
    EXPECT_EQ(checked, int(texts.size() * fonts.size() * std::size(widths)));
}
