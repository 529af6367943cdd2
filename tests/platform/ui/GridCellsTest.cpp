#include "platform/core/NumberFormat.h"
#include "platform/db/MemTable.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "tests/testlib/TempDir.h"
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

using ui::ColumnSpec;
using ui::Grid;

namespace {

// The standard delegate's reading of a cell, to hold the grid's own to it.
struct Standard : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};

struct Option {
    QString text;
    bool shows;
    int align;
    QBrush colour, shade;
    QFont font;
};

template <class Delegate> Option read(const Delegate& d, const QModelIndex& i) {
    QStyleOptionViewItem o;
    d.initStyleOption(&o, i);
    return {o.text,
            o.features.testFlag(QStyleOptionViewItem::HasDisplay),
            int(o.displayAlignment),
            o.palette.brush(QPalette::Text),
            o.backgroundBrush,
            o.font};
}

} // namespace

// The grid paints every cell as the standard delegate would from the model's roles: texts of fields
// (a null value among them) and computed columns (one without a text shows none), alignments, a text
// colour and the current row's shade under marks; its cell text is the model's text() itself.
TEST(GridCells, PaintCellsAsTheStandardDelegateReadsTheModel) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    core::setDecimalSeparator(QLatin1Char('.'));
    db::MemTable t;
    t.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
    t.defineField(QStringLiteral("GNOS"), db::FieldType::Text, 40);
    t.defineField(QStringLiteral("CENA"), db::FieldType::Real);
    t.defineField(QStringLiteral("DATUMS"), db::FieldType::DateTime, 0, true);
    t.open();
    for (int i = 1; i <= 4; ++i) {
        t.append();
        t.field(u"ISN").setValue(i * 10);
        t.field(u"GNOS").setValue(i == 2 ? QString() : QStringLiteral("Prece %1").arg(i));
        t.field(u"CENA").setValue(i * 1.5);
        t.post();
    }
    t.first();
    Grid g(nullptr, QStringLiteral("grdCells"));
    g.setShownValue([](const db::DataSet& ds, int row, qint64 key) -> QString {
        if (key == 0 || ds.value(row, u"ISN").toInt64() == 30) return {};
        return QString::number(ds.value(row, u"ISN").toInt64() * key);
    });
    g.bind(t, {{"GNOS", "Nosaukums", 120},
               {"CENA", "Cena", 60, 0, "0.00"},
               {"DATUMS", "Datums", 70},
               {"X_2", "Divreiz", 50, int(Qt::AlignLeft | Qt::AlignVCenter), {}, true, 2},
               {"X_0", "Tukšs", 50}});
    g.textColour = [](const db::DataSet& ds, int row, const QString& field) -> std::optional<QColor> {
        if (ds.value(row, u"CENA").toDouble() > 5 && field == u"CENA") return QColor(Qt::red);
        return std::nullopt;
    };
    g.setMultiMark(true);
    t.setRow(1);

    const auto* cells = dynamic_cast<const ui::GridCells*>(g.itemDelegate());
    ASSERT_NE(cells, nullptr);
    const Standard standard;
    const db::DataSetModel* m = g.dataModel();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int k = 0; k < m->columnCount(); ++k) {
            const QModelIndex i = m->index(r, k);
            const Option ours = read(*cells, i);
            const Option theirs = read(standard, i);
            const std::string at = "row " + std::to_string(r) + ", column " + std::to_string(k);
            EXPECT_EQ(ours.text, theirs.text) << at;
            EXPECT_EQ(ours.text.isNull(), theirs.text.isNull()) << at;
            EXPECT_EQ(ours.shows, theirs.shows) << at;
            EXPECT_EQ(ours.align, theirs.align) << at;
            EXPECT_EQ(ours.colour, theirs.colour) << at;
            EXPECT_EQ(ours.shade, theirs.shade) << at;
            EXPECT_EQ(ours.font, theirs.font) << at;
            EXPECT_EQ(cells->text(i), m->data(i, Qt::DisplayRole).toString()) << at;
        }
    // the cases the table must hold: a coloured cell, the shaded current row, a computed cell
    // without a text, a null field's cell
    EXPECT_EQ(read(*cells, m->index(3, 1)).colour.color(), QColor(Qt::red));
    EXPECT_EQ(read(*cells, m->index(1, 0)).shade.style(), Qt::SolidPattern);
    EXPECT_FALSE(read(*cells, m->index(2, 3)).shows);
    EXPECT_TRUE(read(*cells, m->index(0, 2)).shows);
    EXPECT_EQ(cells->text(m->index(1, 3)), QStringLiteral("40"));
    // an index of another model is that model's own
    db::DataSetModel other(t);
    EXPECT_EQ(cells->text(other.index(0, 1)), other.data(other.index(0, 1), Qt::DisplayRole).toString());
}

// A cell edited in place takes no more characters than its text column holds; a number's editor and a
// text column of no length are left as the delegate makes them.
TEST(GridCells, AnEditedCellTakesNoMoreThanItsColumnHolds) {
    db::MemTable t;
    t.defineField(QStringLiteral("GNOS"), db::FieldType::Text, 5);
    t.defineField(QStringLiteral("PIEZ"), db::FieldType::Text);
    t.open();
    t.append();
    t.field(u"GNOS").setValue(QStringLiteral("abc"));
    t.field(u"PIEZ").setValue(QStringLiteral("x"));
    t.post();
    Grid g;
    g.bind(t, {{QStringLiteral("PIEZ")}, {QStringLiteral("GNOS")}});
    const auto garums = [&](int kolonna) {
        std::unique_ptr<QWidget> e(g.itemDelegate()->createEditor(g.viewport(), QStyleOptionViewItem(),
                                                                  g.model()->index(0, kolonna)));
        auto* le = qobject_cast<QLineEdit*>(e.get());
        return le ? le->maxLength() : -1;
    };
    EXPECT_EQ(garums(1), 5);
    EXPECT_EQ(garums(0), 32767);
}
