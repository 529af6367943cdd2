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
    m_eof = false;
    if (m_pos == 0) return false;
    --m_pos;
    return true;
}

QVariant MemRows::value(const QString& field) const {
    if (isEmpty()) return QVariant();
    int col = -1;
    for (int i = 0; i < m_fields.size() && col < 0; ++i)
        if (m_fields.at(i).compare(field, Qt::CaseInsensitive) == 0) col = i;
    if (col < 0) return QVariant();
    const QVariantList& row = m_rows[size_t(m_pos)];
    return col < row.size() ? row.at(col) : QVariant();
}

} // namespace rep
