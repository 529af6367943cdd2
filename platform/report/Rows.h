#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace rep {

// A field of the rows as a report reads it on every row: resolved to its column on the first read
// and checked against the column's name on the next ones, so a long run neither looks names up
// nor breaks when the rows are opened again with other columns.
struct FieldRef {
    explicit FieldRef(QString name = QString()) : field(std::move(name)) {}
    QString field;
    int column = -1;
    QString columnName; // the resolved column's own name
};

// The rows a report walks: a data set fetched whole before the first page.
// As in the original data sets, moving past the last row sets eof() and leaves the
// cursor on the last row, so footers and the summary still read it.
class Rows {
public:
    virtual ~Rows() = default;
    virtual bool isOpen() const { return true; }
    virtual bool first() = 0;              // false when there is no row
    virtual bool next() = 0;               // false when it moved past the last row
    virtual bool prior() { return false; } // one row back; false when not possible
    virtual bool eof() const = 0;
    virtual bool isEmpty() const = 0;
    virtual bool isLast() const = 0;         // the current row is the last one
    virtual int count() const { return -1; } // how many rows; negative when not known
    virtual QVariant value(const QString& field) const = 0;
    // The same value; rows that keep their fields in columns read it by the resolved column.
    virtual QVariant value(FieldRef& ref) const { return value(ref.field); }
    // The field's own display mask, used when the printing element has none.
    virtual QString displayFormat(const QString& field) const {
        Q_UNUSED(field);
        return QString();
    }
};

// A plain in-memory table.
class MemRows : public Rows {
public:
    MemRows() = default;
    explicit MemRows(QStringList fields) : m_fields(std::move(fields)) {}
    void setFields(const QStringList& fields) { m_fields = fields; }
    void append(const QVariantList& row) { m_rows.push_back(row); }
    void clear() { m_rows.clear(), m_pos = 0, m_eof = true; }
    int size() const { return int(m_rows.size()); }
    int position() const { return m_pos; }
    void setOpen(bool open) { m_open = open; }

    bool isOpen() const override { return m_open; }
    bool first() override;
    bool next() override;
    bool prior() override;
    bool eof() const override { return m_eof; }
    bool isEmpty() const override { return !m_open || m_rows.empty(); }
    bool isLast() const override { return m_open && !m_rows.empty() && m_pos == int(m_rows.size()) - 1; }
    int count() const override { return m_open ? size() : 0; }
    QVariant value(const QString& field) const override;
    QVariant value(FieldRef& ref) const override;

private:
    int column(const QString& field) const;
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
    int m_pos = 0;
    bool m_eof = true;
    bool m_open = true;
};

} // namespace rep
