/*
 * Moves one cursor over an in-memory table and reads cells by field name, treating a closed table
 * as an empty one. Start with first(), because next() on freshly filled rows goes straight to row
 * 1.
 */
#include "platform/report/Rows.h"

namespace rep {

bool MemRows::first() {
    m_pos = 0;
    m_eof = isEmpty();
    return !m_eof;
}

bool MemRows::next() {
    if (isEmpty()) {
        m_eof = true;
        return false;
    }
    if (m_pos + 1 < int(m_rows.size())) {
        ++m_pos;
        m_eof = false;
        return true;
    }
    m_eof = true;
    return false;
}

bool MemRows::prior() {
    if (isEmpty()) return false;
    // Cleared even when row 0 leaves nowhere to go. With three rows, a failed next() stays on row
    // 2, so this then moves to row 1.
    m_eof = false;
    if (m_pos == 0) return false;
    --m_pos;
    return true;
}

int MemRows::column(const QString& field) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant MemRows::value(const QString& field) const {
    if (isEmpty()) return QVariant();
    const int col = column(field);
    if (col < 0) return QVariant();
    const QVariantList& row = m_rows[size_t(m_pos)];
    // A row appended with fewer values than there are fields reads as null in its missing columns.
    return col < row.size() ? row.at(col) : QVariant();
}

QVariant MemRows::value(FieldRef& ref) const {
    if (isEmpty()) return QVariant();
    // Compares with the column's own spelling, as ref.field may differ in case: "sum" resolved to
    // "Sum" would otherwise be looked up on every read.
    if (ref.column < 0 || ref.column >= m_fields.size() || m_fields.at(ref.column) != ref.columnName) {
        ref.column = column(ref.field);
        if (ref.column < 0) return QVariant();
        ref.columnName = m_fields.at(ref.column);
    }
    const QVariantList& row = m_rows[size_t(m_pos)];
    return ref.column < row.size() ? row.at(ref.column) : QVariant();
}

} // namespace rep
