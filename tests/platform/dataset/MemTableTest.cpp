/*
 * Saves an in-memory table as an XML data packet, loads it back and checks that field definitions,
 * values and bytes survive the trip. A shared helper builds a sample table of three rows: one test
 * writes and reloads it, another feeds it damaged packets to see that it keeps its rows. The
 * remaining tests build small tables of their own for calculated fields, removing and emptying
 * rows, and text handed over as bytes. Tables built by hand are opened after their fields are
 * defined, and values are set between append or edit and post.
 */
#include "platform/db/MemTable.h"
#include "platform/core/FileLimits.h"
#include "tests/testlib/OuterFiles.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using db::FieldType;
using db::MemTable;
using db::Value;

namespace {
void fill(MemTable& t) {
    t.defineField(QStringLiteral("ISN"), FieldType::Integer);
    t.defineField(QStringLiteral("GNOS"), FieldType::Text, 200);
    t.defineField(QStringLiteral("CENA"), FieldType::Real);
    t.defineField(QStringLiteral("DERLIDZ"), FieldType::DateTime, 0, true);
    t.defineField(QStringLiteral("LAIKS"), FieldType::DateTime);
    t.defineField(QStringLiteral("PIEZ"), FieldType::Blob);
    // BILDE takes the FieldDef form to set its binary flag, which PIEZ, also a Blob, leaves unset.
    // The saved packet tells the two kinds apart by SUBTYPE.
    db::FieldDef bilde;
    bilde.name = QStringLiteral("BILDE");
    bilde.type = FieldType::Blob;
    bilde.binary = true;
    t.defineField(bilde);
    t.open();
    struct R {
        Value isn, gnos, cena, derlidz, laiks, piez;
    };
    // Row 1 fills every field, row 2 carries Cyrillic and an emoji beyond 16 bits, and row 3 has
    // an ISN above the signed 32-bit maximum of 2147483647. Value() stands for NULL, while the
    // last PIEZ is an empty string instead.
    for (const R& r :
         {R{1, QStringLiteral("Ābols \"Zelta\" <ķirbis> & co"), 1.1, QDate(2025, 12, 16),
            QDateTime(QDate(2025, 12, 16), QTime(14, 5, 9, 123)), QStringLiteral("rinda 1\nrinda 2\tŽ")},
          R{2, QStringLiteral("Жёлтый чай 😀"), -0.000123, Value(), Value(), Value()},
          R{3147483647LL, Value(), Value(), QDate(1899, 12, 30), Value(), QStringLiteral("")}}) {
        t.append();
        t.field(u"ISN").setValue(r.isn);
        t.field(u"GNOS").setValue(r.gnos);
        t.field(u"CENA").setValue(r.cena);
        t.field(u"DERLIDZ").setValue(r.derlidz);
        t.field(u"LAIKS").setValue(r.laiks);
        t.field(u"PIEZ").setValue(r.piez);
        // The length 5 is passed because the data starts with a zero byte, where a C string would
        // end. The literal is split before BM since B is a hex digit and would be read as part of
        // the escape. The bytes are 00 ff 10 42 4d.
        if (r.isn.toInt64() == 1)
            t.field(u"BILDE").setValue(QByteArray("\x00\xff\x10"
                                                  "BM",
                                                  5));
        t.post();
    }
}
} // namespace

TEST(MemTable, SavedAndLoadedBackIdentical) {
    QTemporaryDir dir;
    MemTable t;
    fill(t);
    const QString path = dir.filePath(QStringLiteral("QRDesign_1.xml"));
    t.saveToFile(path);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    for (char c : bytes)
        ASSERT_TRUE(uchar(c) < 0x80) << "the packet is plain ASCII";
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" standalone=\"yes\"?>"));
    EXPECT_TRUE(bytes.contains("<FIELD attrname=\"GNOS\" fieldtype=\"string\" WIDTH=\"200\"/>"));
    EXPECT_TRUE(bytes.contains("<FIELD attrname=\"DERLIDZ\" fieldtype=\"date\"/>"));
    // Milliseconds follow the seconds with no separator: 14:05:09 and 123 ms become 14:05:09123.
    EXPECT_TRUE(bytes.contains("DERLIDZ=\"20251216\" LAIKS=\"20251216T14:05:09123\""));
    EXPECT_TRUE(bytes.contains("<ROW ISN=\"2\" GNOS=")) << "NULLs are left out";
    EXPECT_TRUE(bytes.contains("<FIELD attrname=\"BILDE\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"));
    EXPECT_TRUE(bytes.contains("BILDE=\"00ff10424d\""));

    MemTable back;
    back.loadFromFile(path);
    ASSERT_EQ(back.fieldCount(), t.fieldCount());
    for (int i = 0; i < t.fieldCount(); ++i) {
        EXPECT_EQ(back.fieldDef(i).name, t.fieldDef(i).name);
        EXPECT_EQ(back.fieldDef(i).type, t.fieldDef(i).type);
        EXPECT_EQ(back.fieldDef(i).size, t.fieldDef(i).size);
        // dateOnly has to be recovered from the fieldtype "date", as nothing else in that FIELD
        // element marks it.
        EXPECT_EQ(back.fieldDef(i).dateOnly, t.fieldDef(i).dateOnly);
        EXPECT_EQ(back.fieldDef(i).binary, t.fieldDef(i).binary);
    }
    ASSERT_EQ(back.count(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < t.fieldCount(); ++c)
            EXPECT_EQ(back.value(r, c), t.value(r, c)) << r << "," << c;
    // Writing the loaded table again must give the same bytes, so loading may neither drop nor
    // reorder what the packet holds.
    EXPECT_EQ(back.toXml(), bytes);
}

TEST(MemTable, DamagedFileIsRefusedAndTheTableStays) {
    MemTable t;
    fill(t);
    // Well-formed XML is refused too when a value does not fit its field: x1 is no integer for an
    // i4 column.
    EXPECT_THROW(t.fromXml("<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"i4\"/></FIELDS>"
                           "</METADATA><ROWDATA><ROW A=\"x1\"/></ROWDATA></DATAPACKET>"),
                 core::Error);
    EXPECT_THROW(t.fromXml("<DATAPACKET><ROWDATA><ROW"), core::Error);
    EXPECT_THROW(t.loadFromFile(QStringLiteral("/nonexistent/x.xml")), core::Error);
    // The rows are still there after three failed loads, so a load must not clear the table before
    // the whole input is accepted.
    EXPECT_EQ(t.count(), 3);
    // a file over the data-packet limit is refused by its size, unread, and the table stays
    QTemporaryDir dir;
    const QString liels = dir.filePath(QStringLiteral("liels.xml"));
    // One byte past the limit is the smallest size that must be refused.
    ASSERT_TRUE(testlib::sparseFile(liels, core::outerFileLimit(core::OuterFile::DataPacket).maxBytes + 1,
                                    "<DATAPACKET>"));
    try {
        t.loadFromFile(liels);
        ADD_FAILURE() << "read a file over its limit";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("nevar būt lielāks par 64 MB")))
            << e.message().toStdString();
    }
    EXPECT_EQ(t.count(), 3);
    EXPECT_THROW(t.saveToFile(QStringLiteral("/nonexistent/dir/x.xml")), core::Error);

    // characters XML cannot carry are left out rather than making the file unreadable
    t.setRow(0);
    t.edit();
    // XML 1.0 allows neither 0x01 nor the lone surrogate 0xD800, so only a and b remain. The
    // literal is split because b is a hex digit and would turn the escape into 0x1b.
    t.field(u"GNOS").setValue(QStringLiteral("a\x01"
                                             "b") +
                              QChar(0xD800));
    t.post();
    MemTable back;
    back.fromXml(t.toXml());
    EXPECT_EQ(back.value(0, u"GNOS").toString(), QStringLiteral("ab"));
}

TEST(MemTable, CalculatedFieldsAndEmptying) {
    MemTable t;
    t.defineField(QStringLiteral("A"), FieldType::Integer);
    t.addCalcField(QStringLiteral("DIVREIZ"), FieldType::Integer);
    t.onCalcFields = [](db::DataSet& d) { d.field(u"DIVREIZ").setValue(d.field(u"A").asInt() * 2); };
    t.open();
    t.append();
    t.field(u"A").setValue(21);
    t.post();
    EXPECT_EQ(t.field(u"DIVREIZ").asInt(), 42);
    EXPECT_FALSE(t.toXml().contains("DIVREIZ")); // only data fields are saved
    t.remove();
    EXPECT_EQ(t.count(), 0);
    t.append();
    t.post();
    t.emptyTable();
    EXPECT_EQ(t.count(), 0);
    EXPECT_TRUE(t.active());

    // a keyed table emptied while a row is current reads no key of the rows it has just dropped
    MemTable k;
    k.defineField(QStringLiteral("ISN"), FieldType::Text, 40);
    k.open();
    for (const char* v : {"pirmā rinda ar garu atslēgu, kas netiek turēta iekšā", "otrā"}) {
        k.append();
        k.field(u"ISN").setValue(QString::fromUtf8(v));
        k.post();
    }
    // This makes the row with the long key current, so emptyTable() has a current row to let go
    // of. Afterwards row() is -1, meaning that none is current.
    k.first();
    k.emptyTable();
    EXPECT_EQ(k.count(), 0);
    EXPECT_EQ(k.row(), -1);
}

TEST(MemTable, TextObjectGivenAsBytesIsWrittenAsText) {
    MemTable t;
    t.defineField(QStringLiteral("PREC_KOMENTARSUFT8"), FieldType::Blob);
    t.open();
    t.append();
    // The field is not marked binary, so the UTF-8 bytes are decoded and written as text: C4 80 is
    // Ā, U+0100, hence &#256;. The loaded value is a string, not the byte array set here.
    t.field(u"PREC_KOMENTARSUFT8").setValue(QStringLiteral("Ābols").toUtf8());
    t.post();
    EXPECT_TRUE(t.toXml().contains("SUBTYPE=\"Text\""));
    EXPECT_TRUE(t.toXml().contains("PREC_KOMENTARSUFT8=\"&#256;bols\""));
    MemTable back;
    back.fromXml(t.toXml());
    EXPECT_EQ(back.value(0, 0), Value(QStringLiteral("Ābols")));
}
