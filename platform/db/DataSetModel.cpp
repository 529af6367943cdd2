/*
 * Presents the rows a data set has read as a Qt table. Changes arrive through one listener, and
 * changed() turns each into the begin/end calls Qt expects, keeping m_rows equal to the rows views
 * were told of. Column descriptions are resolved ahead into parallel vectors of field indexes,
 * keys, masks and alignments, so painting a cell needs no lookup by name. These must be rebuilt
 * whenever the columns, fields or masks change.
 */
#include "platform/db/DataSetModel.h"

namespace db {

DataSetModel::DataSetModel(DataSet& ds, QObject* parent) : QAbstractTableModel(parent), m_ds(&ds) {
    // The callback captures this, so the destructor has to take it off again by its id, unless
    // Destroyed has already cleared m_ds.
    m_listener = m_ds->addListener([this](DataChange c, int row) { changed(c, row); });
    m_rows = m_ds->fetchedCount();
    setColumns({});
}

DataSetModel::~DataSetModel() {
    if (m_ds) m_ds->removeListener(m_listener);
}

void DataSetModel::setColumns(std::vector<ModelColumn> cols) {
    beginResetModel();
    // Remembered beyond this call: with an empty list, each later EndReset builds the columns anew
    // from the fields the data set then has.
    m_allFields = cols.empty();
    m_cols = std::move(cols);
    if (m_allFields && m_ds)
        for (int i = 0; i < m_ds->fieldCount(); ++i)
            m_cols.push_back({m_ds->fieldDef(i).name, {}, 0, {}});
    // Must run before endResetModel(), since views may ask for cells as soon as the reset ends.
    indexFields();
    endResetModel();
}

// Leaves the parallel vectors as long as m_cols; cellText() indexes them without a check of its
// own.
void DataSetModel::indexFields() {
    m_fieldOf.clear();
    m_keys.clear();
    for (const ModelColumn& c : m_cols) {
        m_fieldOf.push_back(m_ds ? m_ds->fieldIndex(c.field) : -1);
        m_keys.push_back(c.key);
    }
    resolveMasks();
}

void DataSetModel::resolveMasks() {
    m_masks.assign(m_cols.size(), QString());
    m_aligns.assign(m_cols.size(), 0);
    for (size_t i = 0; i < m_cols.size(); ++i) {
        const ModelColumn& c = m_cols[i];
        const int f = m_fieldOf[i];
        // Without a data set every index is -1, so this branch also keeps the code below from
        // reaching a null m_ds.
        if (f < 0) {
            m_aligns[i] = c.align ? c.align : int(Qt::AlignRight | Qt::AlignVCenter);
            continue;
        }
        const FieldDef& d = m_ds->fieldDef(f);
        m_masks[i] = c.mask.isEmpty() ? m_ds->displayFormat(d.name) : c.mask;
        const bool number = d.type == FieldType::Integer || d.type == FieldType::Real;
        m_aligns[i] = c.align ? c.align : int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

void DataSetModel::setTitle(int column, const QString& title) {
    if (column < 0 || column >= int(m_cols.size())) return;
    m_cols[size_t(column)].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString DataSetModel::fieldOf(int column) const {
    return column >= 0 && column < int(m_cols.size()) ? m_cols[size_t(column)].field : QString();
}

int DataSetModel::columnOf(QStringView field) const {
    for (int i = 0; i < int(m_cols.size()); ++i)
        if (field.compare(m_cols[size_t(i)].field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    // Answers from m_rows, not fetchedCount(), because Qt needs the count to change only between a
    // begin and its matching end.
    return parent.isValid() || !m_ds ? 0 : m_rows;
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_cols.size());
}

QString DataSetModel::text(int row, int column) const {
    if (!m_ds || row < 0 || row >= m_rows || column < 0 || size_t(column) >= m_cols.size()) return {};
    return cellText(row, size_t(column));
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_ds) return {};
    const size_t column = size_t(index.column());
    if (column >= m_cols.size()) return {};
    const int f = m_fieldOf[column];
    if (role == Qt::DisplayRole) {
        // the text moved into the QVariant rather than copied
        if (index.row() >= m_rows) return {};
        QString t = cellText(index.row(), column);
        // a computed cell without a text gives the view no value, as a field's cell always gives one
        if (f < 0 && t.isNull()) return {};
        return QVariant(std::move(t));
    }
    if (roleHook) {
        QVariant v = roleHook(index.row(), index.column(), role);
        if (v.isValid()) return v;
    }
    // A column with neither a field nor shownValue to fill it reports no alignment.
    if (role == Qt::TextAlignmentRole && (f >= 0 || shownValue)) return m_aligns[column];
    return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || section < 0 || section >= int(m_cols.size())) return {};
    if (headerHook && role != Qt::DisplayRole) {
        QVariant v = headerHook(section, role);
        if (v.isValid()) return v;
    }
    if (role == Qt::DisplayRole) {
        const ModelColumn& c = m_cols[size_t(section)];
        return c.title.isEmpty() ? c.field : c.title;
    }
    return {};
}

bool DataSetModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_ds && m_ds->active() && !m_ds->allFetched();
}

void DataSetModel::fetchMore(const QModelIndex& parent) {
    // The new rows come back through changed() as Fetched, which announces them to the views.
    if (canFetchMore(parent)) m_ds->fetchMore();
}

void DataSetModel::changed(DataChange c, int row) {
    switch (c) {
    case DataChange::BeginReset:
        beginResetModel();
        break;
    case DataChange::EndReset:
        if (m_allFields && m_ds) {
            m_cols.clear();
            for (int i = 0; i < m_ds->fieldCount(); ++i)
                m_cols.push_back({m_ds->fieldDef(i).name, {}, 0, {}});
        }
        indexFields();
        m_rows = m_ds ? m_ds->fetchedCount() : 0;
        endResetModel();
        break;
    case DataChange::BeginInsert:
        beginInsertRows({}, row, row);
        break;
    case DataChange::EndInsert:
        ++m_rows;
        endInsertRows();
        break;
    case DataChange::BeginRemove:
        beginRemoveRows({}, row, row);
        break;
    case DataChange::EndRemove:
        --m_rows;
        endRemoveRows();
        break;
    case DataChange::Fetched:
        // Works out the range from the two counts and ignores `row`: with 200 rows told and 400
        // read, it inserts 200 to 399. When nothing was added it stops, as Qt forbids an empty
        // insert range.
        if (!m_ds || m_ds->fetchedCount() <= m_rows) break;
        beginInsertRows({}, m_rows, m_ds->fetchedCount() - 1);
        m_rows = m_ds->fetchedCount();
        endInsertRows();
        break;
    case DataChange::RowChanged:
        if (row < 0 && m_ds) resolveMasks(); // a mask changed, or every row
        // With no rows or columns there is no valid corner index to emit.
        if (!m_ds || m_cols.empty() || m_rows == 0) break;
        if (row < 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, int(m_cols.size()) - 1));
        else
            emit dataChanged(index(row, 0), index(row, int(m_cols.size()) - 1));
        break;
    case DataChange::Scrolled:
    case DataChange::UpdateRecord:
        break;
    case DataChange::Destroyed:
        beginResetModel();
        // Cleared before indexFields(), so that no field is looked up in the data set going away.
        // The columns stay, each now without a field.
        m_ds = nullptr;
        m_rows = 0;
        indexFields();
        endResetModel();
        break;
    }
}

} // namespace db
