#pragma once
#include "platform/db/DataSet.h"

namespace db {

// A data set held in memory only: fields defined in code, rows appended and
// posted, saved to and loaded from an XML data packet (the form the report
// designer reads as its data file):
//   <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="…" fieldtype="…"/>…
//   </FIELDS><PARAMS/></METADATA><ROWDATA><ROW NAME="value" …/>…</ROWDATA></DATAPACKET>
// A NULL value is an absent attribute. The file is plain ASCII: other characters
// are written as character references, so any reader gets Latvian and Russian back.
// A large object of bytes (FieldDef::binary) is written as hex digits
// (SUBTYPE="Binary"); any other large object as text, bytes read as UTF-8.
class MemTable : public DataSet {
public:
    MemTable() = default;

    // Defines a field; the table must be closed. dateOnly marks a date without time.
    void defineField(const QString& name, FieldType type, int size = 0, bool dateOnly = false);
    void defineField(const FieldDef& def);
    // Copies another data set's data fields (names, types, sizes).
    void defineFieldsFrom(const DataSet& other);
    void clearFields();
    const std::vector<FieldDef>& definedFields() const { return m_defined; }
    // Removes every row, keeping the fields.
    void emptyTable();

    QByteArray toXml() const;
    // Replaces fields and rows with those of a data packet; throws core::Error when unreadable.
    void fromXml(const QByteArray& xml);
    // Written whole or not at all.
    void saveToFile(const QString& path) const;
    void loadFromFile(const QString& path);

protected:
    void load(std::vector<FieldDef>& defs, std::vector<Record>& rows) override;
    void write(Record& rec, const Record& old, bool inserting) override;
    void erase(const Record& rec) override;

private:
    std::vector<FieldDef> m_defined;
    std::vector<Record> m_loaded; // rows read from a file, taken by the next open
};

} // namespace db
