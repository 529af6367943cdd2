#pragma once
#include "platform/db/DataSet.h"
#include <QAbstractTableModel>
#include <functional>

namespace db {

// One column of a grid over a data set.
struct ModelColumn {
    QString field;
    QString title;  // empty: the field name
    int align = 0;  // Qt::Alignment; 0: numbers right, the rest left
    QString mask;   // empty: the data set's display format of the field
    qint64 key = 0; // the window's own number for a column whose text it works out (shownValue)
};

class DataSetModel;
// The text of a cell whose column names no field of the data set, worked out when shown (a null
// text: empty, and the view is given no value): given the column's key, so the window finds what it
// shows without reading the column's names for every cell (kept apart from the columns, a row of a
// quarter of a million columns reads 8 bytes a cell, not a column's whole description). A text, not a
// QVariant, so a reader of every cell (text()) pays for no QVariant made and read back.
using ShownValue = std::function<QString(const DataSet& ds, int row, qint64 key)>;

// A table model over a data set for the grids: model row == DataSet::row index. It shows
// the rows the data set has read and asks for more as the view scrolls to the end.
class DataSetModel final : public QAbstractTableModel {
public:
    explicit DataSetModel(DataSet& ds, QObject* parent = nullptr);
    ~DataSetModel() override;

    // Null once the data set is destroyed.
    DataSet* dataSet() const { return m_ds; }
    // No columns given: every field of the data set, titled by its name.
    void setColumns(std::vector<ModelColumn> cols);
    const std::vector<ModelColumn>& columns() const { return m_cols; }
    void setTitle(int column, const QString& title);
    QString fieldOf(int column) const;
    int columnOf(QStringView field) const;
    // The data set's field a column shows, -1 when the data set holds none of that name.
    int dataFieldOf(int column) const {
        return column >= 0 && size_t(column) < m_fieldOf.size() ? m_fieldOf[size_t(column)] : -1;
    }

    // Answers extra roles (text colour) before the model's own answer; an invalid
    // QVariant lets the model answer. The text (DisplayRole) is the model's and shownValue's alone:
    // asking a hook first for every cell shown would cost more than the text itself.
    std::function<QVariant(int row, int column, int role)> roleHook;
    // The texts of the columns the data set lacks; such a column's alignment is its own, else right.
    ShownValue shownValue;
    // The same for the column titles (a bold title of the sort column).
    std::function<QVariant(int column, int role)> headerHook;

    // The text a cell shows, the same as data() gives the view for its display, without a QVariant made
    // and read back: for code that reads every cell of a list of millions of them. Empty outside the
    // rows the views were told of.
    QString text(int row, int column) const;
    // The same by a view's index: what the grids paint a cell with. Empty for an index of another
    // model or past the rows and columns the model now has.
    QString text(const QModelIndex& index) const {
        if (index.model() != this || !m_ds || index.row() >= m_rows ||
            size_t(index.column()) >= m_cols.size())
            return {};
        return cellText(index.row(), size_t(index.column()));
    }

    // Without the base's virtual row and column counts: a view asks an index for every cell it shows.
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        if (parent.isValid() || !m_ds || row < 0 || column < 0 || row >= m_rows ||
            size_t(column) >= m_cols.size())
            return {};
        return createIndex(row, column);
    }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    // A cell's text within the rows and columns: a field's formatted value, or the window's text of a
    // column the data set lacks (null without one).
    QString cellText(int row, size_t column) const {
        const int f = m_fieldOf[column];
        if (f >= 0) return DataSet::formatValue(m_ds->value(row, f), m_ds->fieldDef(f), m_masks[column]);
        return shownValue ? shownValue(*m_ds, row, m_keys[column]) : QString();
    }
    void changed(DataChange c, int row);
    DataSet* m_ds;
    int m_listener = 0;
    void indexFields();
    void resolveMasks();
    std::vector<ModelColumn> m_cols;
    std::vector<int> m_fieldOf; // data set field of each column, -1 when absent
    std::vector<qint64> m_keys; // each column's key
    // Each column's mask and alignment as the data set gives them, worked out when the columns or the
    // data set's fields or masks change rather than looked up by name for every cell.
    std::vector<QString> m_masks;
    std::vector<int> m_aligns;
    bool m_allFields = true;
    int m_rows = 0; // rows the views were told of
};

} // namespace db
