/*
 * Writes the input to a scratch file, because the DBF reader takes a path, and reads it back as a
 * table. A refusal must carry a message; a table that was read must have one value per field in
 * each record.
 */
#include "platform/office/DbfFile.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QDate>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::writeInput(data, size, QStringLiteral("x.dbf"));
    office::DbfTable table;
    QString error;
    office::DbfBadValue bad;
    if (!office::DbfFile::read(path, table, &error, &bad)) {
        if (error.isEmpty()) fuzz::fail("DBF read failed without a message");
        return 0;
    }
    for (const auto& rec : table.records)
        if (rec.size() != table.fields.size()) fuzz::fail("DBF record and field counts differ");
    return 0;
}

// The seeds come from the project's own writer, so mutation starts from a file with a sound
// header. The records mix filled and empty values of four field types.
QVector<QByteArray> fuzzSeeds() {
    const QString path = fuzz::scratchPath(QStringLiteral("seed.dbf"));
    office::DbfFile f;
    f.create(path, {{"NOS", 'C', 12, 0}, {"SUMMA", 'N', 10, 2}, {"DAT", 'D', 8, 0}, {"IR", 'L', 1, 0}});
    f.append({QStringLiteral("Žubīte"), -12.5, QDate(2024, 2, 29), true});
    f.append({QString(), 1e6, QVariant(), QVariant()});
    f.append({QStringLiteral("x"), QVariant(), QDate(9999, 12, 31), false});
    f.close();
    QByteArray seed = fuzz::readFile(path);
    QByteArray utf8 = seed;
    // Offset 29 of a DBF header holds the code page mark. Only this byte differs between the two
    // seeds, so the same records are read under another mark.
    utf8[29] = char(0xF0);
    return {seed, utf8};
}
