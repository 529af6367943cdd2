#pragma once
#include "platform/report/Report.h"

#include <QString>
#include <vector>

namespace rep {

// One column of a printed table, declared once: its caption in the column header, its value in
// each detail row and, when `sum` names one, the sum of its field in the summary.
struct Column {
    QString caption = {};                // header text; empty: no caption element
    QString field = {};                  // field of the rows; empty: no value element
    double width = 20;                   // mm
    Qt::Alignment align = Qt::AlignLeft; // horizontal, for caption, value and sum alike
    QString mask = {};                   // value mask; empty: the field's own display format
    QString sum = {};                    // name of the summary element and its Sum; empty: none
    QString sumMask = {};
    QString name = {};        // value element; empty: the field
    QString captionName = {}; // caption element; empty: the value element's name + "Caption"
    double left = -1;         // mm from the band's left; below 0: after the previous column and the gap
    double captionWidth = 0;  // 0: the column's width; wider for a caption over several columns
    bool stretch = false;     // the value wraps and the row grows
};

// Fonts and vertical places of a table's elements (mm from each band's top).
struct ColumnStyle {
    QFont captionFont = defaultFont(8, true);
    QFont valueFont = defaultFont(8);
    QFont sumFont = defaultFont(8, true);
    double gap = 1; // between columns placed one after another
    double captionTop = 1, captionHeight = 4;
    double valueTop = 0.5, valueHeight = 4;
    double sumTop = 1, sumHeight = 4;
};

// What a table made; every part may be null where a column or band has none.
class Table {
public:
    struct Parts {
        Element* caption = nullptr;
        Element* value = nullptr;
        Element* sum = nullptr;
        Sum* total = nullptr;
    };
    Band* header = nullptr;
    Band* detail = nullptr;
    Band* summary = nullptr;
    std::vector<Parts> columns; // in declared order

    // By the value element's name (or the sum's); core::Error when there is none.
    const Parts& column(const QString& name) const;
    Element* value(const QString& name) const { return column(name).value; }
};

// Run-time placement of a table's columns: the shown ones left to right from `left`, each taking its
// caption's width and the gap; a column that would end beyond `width` starts the next row at 0.
// Row n puts captions at rows[n].captionTop and values at rows[n].valueTop (mm from each band's
// top); past the last row the columns stay on it. Hidden columns' caption, value and sum are
// disabled; sums follow their column's left edge.
struct FlowRow {
    double captionTop = 0, valueTop = 0;
};
struct Flow {
    double left = 0;
    double width = 190;
    double gap = 1;
    std::vector<FlowRow> rows = {FlowRow{}};
};
// Where the last row ended: its tops and the number of rows used.
struct FlowEnd {
    FlowRow row;
    int rows = 1;
};
FlowEnd flowColumns(Table& table, const std::vector<bool>& shown, const Flow& flow);

// Names and heights of the bands a table makes; lines above and below the captions, above the sums.
struct TableBands {
    QString header = QStringLiteral("ColumnHeaderBand1");
    QString detail = QStringLiteral("DetailBand1");
    QString summary = QStringLiteral("SummaryBand1"); // made only when a column has a sum
    double headerHeight = 6, detailHeight = 5, summaryHeight = 6;
};

// Lays the columns out into bands the form already has (any may be null: that part is left out).
// Captions, values and sums go into their bands in column order, after what the bands hold.
Table addColumns(Report& report, Band* header, Band* detail, Band* summary,
                 const std::vector<Column>& columns, const ColumnStyle& style = {});
// Makes the column header, detail and (when a column sums) summary bands, then lays the columns out.
Table addTable(Report& report, const std::vector<Column>& columns, const TableBands& bands = {},
               const ColumnStyle& style = {});

} // namespace rep
