#include "ReportTestUtil.h"

#include "platform/core/Error.h"
#include "platform/report/Columns.h"

#include <gtest/gtest.h>

using namespace rep;

namespace {

QString rectOf(const Document& d, const QString& element) {
    for (const PlacedBand& b : d.pages.at(0).bands)
        for (const Item& it : b.items)
            if (it.element == element)
                return QStringLiteral("%1,%2 %3x%4")
                    .arg(it.mm.x())
                    .arg(it.mm.y())
                    .arg(it.mm.width())
                    .arg(it.mm.height());
    return QStringLiteral("<none>");
}

} // namespace

// Columns declared once give the captions, the values of every row and the sums, each under its
// column: placed one after another with the gap, or where a column says.
TEST(ColumnTable, DeclaredColumnsMakeHeaderDetailAndSums) {
    MemRows rows;
    reptest::fillSales(rows);
    Report r;
    r.rows = &rows;
    const Table t = addTable(r, {
                                    {.caption = "Nosaukums", .field = "NOS", .width = 40},
                                    {.caption = "Daudz.",
                                     .field = "DAUDZ",
                                     .width = 15,
                                     .align = Qt::AlignRight,
                                     .mask = "0.0",
                                     .sum = "KopaDaudz",
                                     .sumMask = "0"},
                                    {.caption = "Summa un grupa",
                                     .field = "SUMMA",
                                     .width = 20,
                                     .align = Qt::AlignRight,
                                     .mask = "0.00",
                                     .sum = "KopaSumma",
                                     .sumMask = "0.00",
                                     .name = "Summa",
                                     .captionName = "lbSumma",
                                     .left = 100,
                                     .captionWidth = 42},
                                    {.field = "GRUPA", .width = 20}, // under the caption before it
                                });
    const Document d = r.prepare();
    EXPECT_EQ(reptest::bandSequence(d),
              "p1: ColumnHeaderBand1 DetailBand1 DetailBand1 DetailBand1 DetailBand1 "
              "DetailBand1 SummaryBand1");
    const struct {
        const char* element;
        const char* rect; // page margins 10 mm
    } cases[] = {
        {"NOSCaption", "10,11 40x4"}, {"NOS", "10,16.5 40x4"},     {"DAUDZCaption", "51,11 15x4"},
        {"DAUDZ", "51,16.5 15x4"},    {"lbSumma", "110,11 42x4"},  {"Summa", "110,16.5 20x4"},
        {"GRUPA", "131,16.5 20x4"},   {"KopaDaudz", "51,42 15x4"}, {"KopaSumma", "110,42 20x4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rectOf(d, c.element), c.rect) << c.element;
    EXPECT_EQ(reptest::textsOf(d, "DAUDZ"), (QStringList{"2.0", "1.0", "3.0", "1.0", "4.0"}));
    EXPECT_EQ(reptest::textsOf(d, "KopaDaudz"), QStringList{"11"});
    EXPECT_EQ(reptest::textsOf(d, "KopaSumma"), QStringList{"15.08"});
    EXPECT_EQ(t.column("Summa").caption->align, Qt::AlignRight | Qt::AlignTop);
    EXPECT_NEAR(t.column("KopaSumma").total->value(), 15.083, 1e-9);
    EXPECT_EQ(t.column("GRUPA").caption, nullptr);
    EXPECT_THROW(t.column("NAV"), core::Error);
}

// Into bands the form already has: its own elements stay first; no summary band, no sum element,
// but the running sum still counts for handlers.
TEST(ColumnTable, IntoExistingBandsWithoutSummary) {
    MemRows rows;
    reptest::fillSales(rows);
    Report r;
    r.rows = &rows;
    Band* header = r.addBand(BandKind::ColumnHeader, "Galva", 5);
    header->addLabel("Nr", 0, 0, 10, 4, "Nr.");
    Band* detail = r.addBand(BandKind::Detail, "Rindas", 5);
    const Table t =
        addColumns(r, header, detail, nullptr,
                   {{.caption = "Summa", .field = "SUMMA", .width = 20, .sum = "Kopa", .left = 12}});
    EXPECT_EQ(header->elements().front()->name, "Nr");
    EXPECT_EQ(t.column("SUMMA").sum, nullptr);
    r.prepare();
    EXPECT_NEAR(t.column("SUMMA").total->value(), 15.083, 1e-9);
}

// Placed at run time: hidden columns leave no gap and print nothing, a column that would pass the
// width opens the next row at the left edge, past the last row the columns stay on it, and the
// sums follow their columns (the last column, past the second row, lies over the first of it).
TEST(ColumnTable, FlowShowsHidesAndWraps) {
    MemRows rows;
    reptest::fillSales(rows);
    Report r;
    r.rows = &rows;
    Table t = addTable(r,
                       {
                           {.caption = "Nosaukums", .field = "NOS", .width = 40},
                           {.caption = "Grupa", .field = "GRUPA", .width = 30},
                           {.caption = "Daudz.",
                            .field = "DAUDZ",
                            .width = 50,
                            .mask = "0.0",
                            .sum = "KopaDaudz",
                            .sumMask = "0"},
                           {.caption = "Summa", .field = "SUMMA", .width = 60, .mask = "0.00"},
                           {.caption = "Vēlreiz", .field = "NOS", .width = 60, .name = "NOS2"},
                       },
                       {.headerHeight = 30, .detailHeight = 20});
    Flow f;
    f.left = 5;
    f.width = 120;
    f.rows = {{1, 0}, {8, 6}};
    const FlowEnd end = flowColumns(t, {true, false, true, true, true}, f);
    EXPECT_EQ(end.rows, 2);
    EXPECT_EQ(end.row.captionTop, 8);
    const Document d = r.prepare();
    const struct {
        const char* element;
        const char* rect;
    } cases[] = {
        {"NOSCaption", "15,11 40x4"},   {"NOS", "15,40 40x4"},
        {"GRUPACaption", "<none>"},     {"GRUPA", "<none>"},
        {"DAUDZCaption", "56,11 50x4"}, {"DAUDZ", "56,40 50x4"},
        {"SUMMACaption", "10,18 60x4"}, {"SUMMA", "10,46 60x4"},
        {"NOS2Caption", "10,18 60x4"},  {"KopaDaudz", "56,141 50x4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rectOf(d, c.element), c.rect) << c.element;
    EXPECT_EQ(reptest::textsOf(d, "KopaDaudz"), QStringList{"11"});
    // all shown: the hidden column is back and its neighbours move right
    flowColumns(t, {true, true, true, true, true}, f);
    EXPECT_TRUE(t.column("GRUPA").value->enabled);
    EXPECT_EQ(t.column("GRUPA").caption->left, 46);
    EXPECT_EQ(t.column("DAUDZ").caption->top, 8);
}
