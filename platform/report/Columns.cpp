/*
 * Turns column declarations into report elements and can place those elements anew later. addTable
 * makes the bands and hands over to addColumns, which creates captions, values and sums and
 * returns pointers to them in a Table. flowColumns takes that Table and shows, hides and moves the
 * same elements. A column's index ties the steps together, since Table::columns and the shown
 * flags are matched by position.
 */
#include "platform/report/Columns.h"

#include "platform/core/Error.h"

namespace rep {

const Table::Parts& Table::column(const QString& name) const {
    // The first match in declared order wins. A column with only a caption has neither name and
    // cannot be found here.
    for (const Parts& p : columns)
        if ((p.value && p.value->name == name) || (p.sum && p.sum->name == name)) return p;
    throw core::Error(QStringLiteral("Tabulā nav kolonnas %1").arg(name));
}

Table addColumns(Report& report, Band* header, Band* detail, Band* summary,
                 const std::vector<Column>& columns, const ColumnStyle& style) {
    Table t;
    t.header = header;
    t.detail = detail;
    t.summary = summary;
    double next = 0;
    for (const Column& c : columns) {
        // With gap 1, widths 20 and 30 start at 0 and 21, and the next column would start at 52.
        // An explicit left also moves the running position for the columns after it.
        const double left = c.left >= 0 ? c.left : next;
        next = left + c.width + style.gap;
        const Qt::Alignment align = (c.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
        const QString name = c.name.isEmpty() ? c.field : c.name;
        Table::Parts p;
        if (header && !c.caption.isEmpty()) {
            const QString captionName =
                c.captionName.isEmpty() ? name + QStringLiteral("Caption") : c.captionName;
            p.caption = header->addLabel(captionName, left, style.captionTop,
                                         c.captionWidth > 0 ? c.captionWidth : c.width, style.captionHeight,
                                         c.caption);
            p.caption->font = style.captionFont;
            p.caption->align = align;
        }
        if (detail && !c.field.isEmpty()) {
            p.value =
                detail->addField(name, left, style.valueTop, c.width, style.valueHeight, c.field, c.mask);
            p.value->font = style.valueFont;
            p.value->align = align;
            p.value->stretch = c.stretch;
        }
        if (!c.sum.isEmpty()) {
            p.total = report.addSum(c.sum, c.field);
            // Set only for a value in a band of another kind than Detail; otherwise over keeps
            // what addSum gave it.
            if (p.value && detail->kind != BandKind::Detail) p.total->over = detail;
            if (summary) {
                p.sum =
                    summary->addSum(c.sum, left, style.sumTop, c.width, style.sumHeight, p.total, c.sumMask);
                p.sum->font = style.sumFont;
                p.sum->align = align;
            }
        }
        // Pushed even when no element was made, so that indexes stay equal to those of the
        // declared columns.
        t.columns.push_back(p);
    }
    return t;
}

FlowEnd flowColumns(Table& table, const std::vector<bool>& shown, const Flow& flow) {
    if (flow.rows.empty()) throw core::Error(QStringLiteral("flowColumns: nav rindu"));
    FlowEnd end{flow.rows.front(), 1};
    double x = flow.left;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        Table::Parts& p = table.columns[i];
        // A list shorter than the table leaves the remaining columns shown.
        const bool show = i < shown.size() ? shown[i] : true;
        for (Element* e : {p.caption, p.value, p.sum})
            if (e) e->enabled = show;
        if (!show) continue;
        const double w = p.caption ? p.caption->width : p.value ? p.value->width : 0;
        // The gap counts too. With width 190 and gap 1, columns of 100 and 60 take x to 162; a
        // third of 40 would reach 203, so it starts the next row at 0.
        if (x + w + flow.gap > flow.width) {
            x = 0;
            // rows is a count, so before the increment it is also the index of the next row. On
            // the last row it stops growing, though x has still gone back to 0.
            if (size_t(end.rows) < flow.rows.size()) end.row = flow.rows[size_t(end.rows++)];
        }
        if (p.caption) p.caption->left = x, p.caption->top = end.row.captionTop;
        if (p.value) p.value->left = x, p.value->top = end.row.valueTop;
        if (p.sum) p.sum->left = x;
        x += w + flow.gap;
    }
    return end;
}

Table addTable(Report& report, const std::vector<Column>& columns, const TableBands& bands,
               const ColumnStyle& style) {
    Band* header = report.addBand(BandKind::ColumnHeader, bands.header, bands.headerHeight);
    header->frame.top = header->frame.bottom = true;
    Band* detail = report.addBand(BandKind::Detail, bands.detail, bands.detailHeight);
    Band* summary = nullptr;
    // The first column with a sum makes the band and the null test keeps it to one; without sums,
    // addColumns gets null.
    for (const Column& c : columns)
        if (!c.sum.isEmpty() && !summary) {
            summary = report.addBand(BandKind::Summary, bands.summary, bands.summaryHeight);
            summary->frame.top = true;
        }
    return addColumns(report, header, detail, summary, columns, style);
}

} // namespace rep
