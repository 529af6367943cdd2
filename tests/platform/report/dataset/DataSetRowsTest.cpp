/*
 * Runs reports over a db::DataSet seen through DataSetRows. Both tests make the adapter while the
 * data set is still closed, so columns and rows have to be looked up when the report runs. In the
 * first test the data set supplies the main rows and its cursor is watched; in the second it
 * supplies sub-detail lines and is filled anew for each master row.
 */
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

using namespace rep;

namespace {

// A data set filled in memory, as one opened and fetched by a form.
class FilledDataSet : public db::DataSet {
public:
    // Rows are in GRUPA order, with two for A and one for B, and the second has a null date.
    void fill() {
        std::vector<db::FieldDef> defs(3);
        defs[0].name = "GRUPA";
        defs[1].name = "CENA";
        defs[1].type = db::FieldType::Real;
        defs[2].name = "DATUMS";
        defs[2].type = db::FieldType::DateTime;
        std::vector<Record> rows = {{db::Value("A"), db::Value(1.5), db::Value(QDate(2024, 3, 5))},
                                    {db::Value("A"), db::Value(2.0), db::Value()},
                                    {db::Value("B"), db::Value(0.25), db::Value(QDate(2024, 3, 6))}};
        openWith(std::move(defs), std::move(rows));
    }
    // One row of a text and a number column, in either order.
    void fillLine(const QString& nos, double daudz, bool nosFirst) {
        std::vector<db::FieldDef> defs(2);
        defs[0].name = nosFirst ? "NOS" : "DAUDZ";
        defs[1].name = nosFirst ? "DAUDZ" : "NOS";
        // The number type has to follow DAUDZ: column 1 when NOS comes first, otherwise column 0.
        // The record below is built in the same order.
        defs[nosFirst ? 1 : 0].type = db::FieldType::Real;
        const db::Value n(nos), d(daudz);
        std::vector<Record> rows{nosFirst ? Record{n, d} : Record{d, n}};
        // From the second master row on, the set is still open with the previous lines.
        close();
        openWith(std::move(defs), std::move(rows));
    }
};

} // namespace

TEST(ReportDataSet, ReportMovesTheDataSetCursorAndUsesItsDisplayFormats) {
    FilledDataSet ds;
    DataSetRows rows(ds);
    Report r;
    r.rows = &rows;
    EXPECT_TRUE(r.prepare().pages.empty()); // closed data set: empty report
    ds.fill();
    // Applies to fields that bring no format of their own: 1.5 prints as 1.500, while the group
    // sum keeps its own "#0.00".
    ds.setDisplayFormat(u"CENA", "0.000");
    Group* g = r.addGroup("g", QStringList{"GRUPA"}, 0, 5);
    Sum* s = r.addSum("s", "CENA", g);
    g->footer()->addSum("gs", 0, 0, 20, 5, s, "#0.00");
    g->footer()->addField("lastRow", 30, 0, 20, 5, "CENA"); // the group's last row
    Band* det = r.addBand(BandKind::Detail, "det", 5);
    det->addField("cena", 0, 0, 20, 5, "CENA");
    det->addField("dat", 30, 0, 20, 5, "DATUMS");
    std::vector<int> seen;
    // Reads the data set's own cursor, which shows that the report moves it and does not work on a
    // copy of the rows.
    det->afterPrint = [&](bool) { seen.push_back(ds.row()); };
    const Document doc = r.prepare();
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    QStringList cena, dat, sums, last;
    for (const Page& p : doc.pages)
        for (const PlacedBand& b : p.bands)
            for (const Item& it : b.items)
                (it.element == "cena"  ? cena
                 : it.element == "dat" ? dat
                 : it.element == "gs"  ? sums
                                       : last)
                    << it.text;
    EXPECT_EQ(cena, (QStringList{"1.500", "2.000", "0.250"}));
    EXPECT_EQ(dat, (QStringList{"05.03.2024", "", "06.03.2024"}));
    // The sum starts again with each group: 1.5 + 2.0 for A, then 0.25 for B.
    EXPECT_EQ(sums, (QStringList{"3.50", "0.25"}));
    // The change of group shows only at the first row of B, yet the footer of A must still print
    // A's last price, 2.000 and not 0.250.
    EXPECT_EQ(last, (QStringList{"2.000", "0.250"}));
}

TEST(ReportDataSet, SubDetailOpenedAgainWithOtherColumnsReadsFieldsByName) {
    MemRows orders({"NR"});
    orders.append({"P-1"});
    orders.append({"P-2"});
    FilledDataSet lines;
    DataSetRows sub(lines);
    Report r;
    r.rows = &orders;
    r.addBand(BandKind::Detail, "det", 5)->addField("nr", 0, 0, 20, 5, "NR");
    SubDetail* sd = r.addSubDetail("lines", &sub, 5);
    // Called with orders standing on the current master row, and before that order's lines are
    // read. A column position remembered from P-1 would fetch the quantity of P-2 as its name.
    sd->onMasterRow = [&] {
        // the second order's lines come with their columns the other way round
        if (orders.value("NR") == QStringLiteral("P-1"))
            lines.fillLine(QStringLiteral("Ābols"), 2.0, true);
        else
            lines.fillLine(QStringLiteral("Bumbieris"), 5.0, false);
    };
    sd->band()->addField("nos", 10, 0, 30, 5, "NOS");
    sd->band()->addField("daudz", 50, 0, 30, 5, "DAUDZ", "0.0");
    Sum* qty = r.addSum("qty", "DAUDZ");
    // Adds up over the sub-detail lines, not the orders, which have no DAUDZ: 2.0 + 5.0 gives 7.0.
    qty->over = sd->band();
    r.addBand(BandKind::Summary, "sum", 5)->addSum("total", 0, 0, 20, 5, qty, "0.0");
    const Document doc = r.prepare();
    QStringList nos, daudz, total;
    for (const Page& p : doc.pages)
        for (const PlacedBand& b : p.bands)
            for (const Item& it : b.items)
                (it.element == "nos" ? nos : it.element == "daudz" ? daudz : total) << it.text;
    EXPECT_EQ(nos, (QStringList{"Ābols", "Bumbieris"}));
    EXPECT_EQ(daudz, (QStringList{"2.0", "5.0"}));
    // The sorting above puts every other element in this list, so the order numbers stand before
    // the sum.
    EXPECT_EQ(total, (QStringList{"P-1", "P-2", "7.0"}));
}
