#pragma once
// Header only: platform_report itself does not link the database layer.
#include "platform/db/DataSet.h"
#include "platform/report/Rows.h"

namespace rep {

// Feeds a report from a db::DataSet. The report moves the data set's own cursor, so
// handlers that read the data set see the row being printed. A closed data set
// gives an empty report.
class DataSetRows : public Rows {
public:
    explicit DataSetRows(db::DataSet& ds) : m_ds(ds) {}

    bool isOpen() const override { return m_ds.active(); }
    bool first() override {
        if (!m_ds.active()) return false;
        m_ds.first();
        return !m_ds.eof();
    }
    bool next() override {
        if (!m_ds.active()) return false;
        m_ds.next();
        return !m_ds.eof();
    }
    bool prior() override {
        if (!m_ds.active() || m_ds.row() <= 0) return false;
        m_ds.prior();
        return true;
    }
    bool eof() const override { return !m_ds.active() || m_ds.eof(); }
    bool isEmpty() const override { return !m_ds.active() || m_ds.isEmpty(); }
    bool isLast() const override {
        return m_ds.active() && m_ds.row() >= 0 && m_ds.row() == m_ds.count() - 1;
    }
    int count() const override { return m_ds.active() ? m_ds.count() : 0; }
    QVariant value(const QString& field) const override {
        if (isEmpty() || !m_ds.hasField(field)) return QVariant();
        return variant(m_ds.value(m_ds.row(), field));
    }
    QVariant value(FieldRef& ref) const override {
        if (isEmpty()) return QVariant();
        if (ref.column < 0 || ref.column >= m_ds.fieldCount() ||
            m_ds.fieldDef(ref.column).name != ref.columnName) {
            ref.column = m_ds.fieldIndex(ref.field);
            if (ref.column < 0) return QVariant();
            ref.columnName = m_ds.fieldDef(ref.column).name;
        }
        return variant(m_ds.value(m_ds.row(), ref.column));
    }
    QString displayFormat(const QString& field) const override { return m_ds.displayFormat(field); }

private:
    static QVariant variant(const db::Value& v) {
        if (v.isInt()) return QVariant(qlonglong(v.toInt64()));
        if (v.isDouble()) return QVariant(v.toDouble());
        if (v.isString()) return QVariant(v.toString());
        if (v.isDateTime()) return QVariant(v.toDateTime());
        if (v.isBytes()) return QVariant(v.toBytes());
        return QVariant();
    }
    db::DataSet& m_ds;
};

} // namespace rep
