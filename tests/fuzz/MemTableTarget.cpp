/*
 * Loads the input into an open table of one integer field and no rows. After a refusal the table
 * must still have exactly that shape; after a successful read each cell is fetched once. The seeds
 * are a packet the table wrote itself and a small handwritten one.
 */
#include "platform/core/Error.h"
#include "platform/db/MemTable.h"
#include "tests/fuzz/FuzzTarget.h"

// A saved table's data packet: read whole, or refused with a message and the table as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    db::MemTable t;
    t.defineField(QStringLiteral("A"), db::FieldType::Integer);
    t.open();
    try {
        t.fromXml(dati);
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
        if (t.fieldCount() != 1 || t.count() != 0) fuzz::fail("a refused packet changed the table");
        return 0;
    }
    // The limits come from the table, since a packet may have changed its fields. The values are
    // not judged, only read.
    for (int r = 0; r < t.count(); ++r)
        for (int c = 0; c < t.fieldCount(); ++c)
            t.value(r, c);
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    db::MemTable t;
    t.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
    t.defineField(QStringLiteral("GNOS"), db::FieldType::Text, 20);
    t.defineField(QStringLiteral("CENA"), db::FieldType::Real);
    t.defineField(QStringLiteral("DAT"), db::FieldType::DateTime, 0, true);
    t.defineField(QStringLiteral("PIEZ"), db::FieldType::Blob);
    t.open();
    // DAT and PIEZ stay unset, so the packet also covers fields without a value. post() completes
    // the row before toXml() writes it.
    t.append();
    t.field(u"ISN").setValue(1);
    t.field(u"GNOS").setValue(QStringLiteral("Žubīte"));
    t.field(u"CENA").setValue(-1.5);
    t.post();
    return {t.toXml(),
            "<DATAPACKET><METADATA><FIELDS/></METADATA><ROWDATA><ROW A=\"x\"/></ROWDATA></DATAPACKET>"};
}
