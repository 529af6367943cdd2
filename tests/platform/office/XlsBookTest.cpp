/*
 * Builds small XLS files byte by byte and checks what SheetReader makes of them, whole and broken.
 * Records are joined into a workbook stream, the stream is wrapped in a compound file, and the
 * result is written to disk and read back as the first sheet. Offsets and sector chains are
 * computed from the sizes of the parts, so a longer record carries through, but the order globals,
 * sheet BOF, cells, EOF must stay as the offset arithmetic assumes. A refused file comes back as a
 * table named "!".
 */
#include "platform/core/CodePage.h"
#include "platform/office/SheetReader.h"
#include "tests/testlib/TempDir.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>
#include <QtEndian>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace office;

namespace {

QByteArray le16b(quint16 v) {
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le32b(quint32 v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray dbl(double d) {
    QByteArray b(8, 0);
    std::memcpy(b.data(), &d, 8); // little-endian host
    return b;
}
// A BIFF record is a 2-byte type, a 2-byte length and the data, so an empty one takes 4 bytes; the
// sheet offsets below count on that. The length is cut to 16 bits, so data must stay within 65535
// bytes.
QByteArray rec(quint16 type, const QByteArray& data) {
    return le16b(type) + le16b(quint16(data.size())) + data;
}
// The 6 bytes that open a single-cell record: zero-based row and column, then the index of the XF
// record that gives the cell its number format.
QByteArray cell(int row, int col, int xf) {
    return le16b(row) + le16b(col) + le16b(xf);
}

// A compound file with one stream: in the mini stream when short, else in sectors of its own.
// `tweak` may break the sectors table (index = sector) before it is written.
QByteArray compound(const QString& streamName, const QByteArray& stream,
                    const std::function<void(QVector<quint32>&)>& tweak = {}) {
    const quint32 end = 0xFFFFFFFE, none = 0xFFFFFFFF;
    // This cutoff has to agree with the 4096 stored in the header at 0x38: 4095 bytes go to the
    // mini stream, 4096 to ordinary sectors.
    const bool mini = stream.size() < 4096;
    // One 512-byte FAT sector holds 128 entries. Two go to the FAT and the directory, so a body
    // must fit in 126 sectors, 64512 bytes.
    QVector<quint32> fat(128, none);
    fat[0] = 0xFFFFFFFD; // the FAT itself
    fat[1] = end;        // directory
    QByteArray body;     // sectors from 2 on
    quint32 rootStart = end, rootSize = 0, streamStart = 2;
    // Links consecutive sectors into one chain: 1100 bytes from sector 2 need 3 sectors, so fat[2]
    // = 3, fat[3] = 4 and fat[4] ends the chain. Zero bytes leave the table untouched.
    auto chainFrom = [&](quint32 first, qsizetype bytes) {
        const auto n = quint32((bytes + 511) / 512);
        for (quint32 i = 0; i < n; ++i)
            fat[first + i] = i + 1 < n ? first + i + 1 : end;
        return n;
    };
    if (mini) {
        // The mini FAT takes sector 2 and links blocks of 64 bytes. A stream of 1000 bytes needs
        // 16 blocks, 1024 bytes, which then occupy ordinary sectors 3 and 4. Those sectors belong
        // to the root entry, while the stream's own entry starts at block 0.
        QByteArray miniFat;
        const auto n = quint32((stream.size() + 63) / 64);
        for (quint32 i = 0; i < n; ++i)
            miniFat += le32b(i + 1 < n ? i + 1 : end);
        miniFat.append(512 - miniFat.size(), char(0xFF));
        fat[2] = end;
        QByteArray data = stream;
        data.append((64 - data.size() % 64) % 64, '\0');
        rootStart = 3;
        rootSize = quint32(data.size());
        chainFrom(3, data.size());
        data.append((512 - data.size() % 512) % 512, '\0');
        body = miniFat + data;
        streamStart = 0;
    } else {
        chainFrom(2, stream.size());
        body = stream;
        body.append((512 - body.size() % 512) % 512, '\0');
    }
    // Runs once the chains are complete, so a test damages an otherwise valid table.
    if (tweak) tweak(fat);
    // The name is UTF-16 and its stored length counts bytes with the terminator: "Root Entry"
    // gives 2 * 10 + 2 = 22. Type 5 is the root, whose child is entry 1; type 2 is a stream. The
    // sibling links stay empty, as the root has a single child.
    auto entry = [](const QString& name, int type, quint32 start, quint32 size) {
        QByteArray e(128, '\0');
        for (qsizetype i = 0; i < name.size(); ++i)
            qToLittleEndian(name[i].unicode(), e.data() + 2 * i);
        qToLittleEndian(quint16(2 * name.size() + 2), e.data() + 0x40);
        e[0x42] = char(type);
        qToLittleEndian(quint32(0xFFFFFFFF), e.data() + 0x44);
        qToLittleEndian(quint32(0xFFFFFFFF), e.data() + 0x48);
        qToLittleEndian(quint32(type == 5 ? 1 : 0xFFFFFFFF), e.data() + 0x4C);
        qToLittleEndian(start, e.data() + 0x74);
        qToLittleEndian(size, e.data() + 0x78);
        return e;
    };
    QByteArray dir = entry(QStringLiteral("Root Entry"), 5, rootStart, rootSize) +
                     entry(streamName, 2, streamStart, quint32(stream.size()));
    // Two entries of 128 bytes fill half the sector; the zeroed rest reads as two unused entries.
    dir.append(512 - dir.size(), '\0');
    QByteArray header(512, '\0');
    std::memcpy(header.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    qToLittleEndian(quint16(0x3E), header.data() + 0x18);
    qToLittleEndian(quint16(3), header.data() + 0x1A);
    qToLittleEndian(quint16(0xFFFE), header.data() + 0x1C);
    // Sizes are stored as powers of two: 2^9 = 512 for sectors and 2^6 = 64 for mini sectors,
    // matching the rounding above.
    qToLittleEndian(quint16(9), header.data() + 0x1E);
    qToLittleEndian(quint16(6), header.data() + 0x20);
    qToLittleEndian(quint32(1), header.data() + 0x2C); // one FAT sector
    qToLittleEndian(quint32(1), header.data() + 0x30); // directory
    qToLittleEndian(quint32(4096), header.data() + 0x38);
    qToLittleEndian(quint32(mini ? 2 : end), header.data() + 0x3C);
    qToLittleEndian(quint32(mini ? 1 : 0), header.data() + 0x40);
    qToLittleEndian(end, header.data() + 0x44);
    qToLittleEndian(quint32(0), header.data() + 0x4C); // FAT in sector 0
    // The header lists up to 109 FAT sectors; the slots after the first are marked free. The list
    // ends exactly at the header's end: 0x4C + 4 * 109 = 512.
    for (int i = 1; i < 109; ++i)
        qToLittleEndian(quint32(0xFFFFFFFF), header.data() + 0x4C + 4 * i);
    QByteArray fatBytes;
    for (quint32 v : fat)
        fatBytes += le32b(v);
    // Sector n starts at byte 512 * (n + 1), so this order is what makes the FAT sector 0, the
    // directory sector 1 and the body start at 2.
    return header + fatBytes + dir + body;
}

// The shared strings: "Nosaukums" and "Ābols€", the second split into a CONTINUE whose flag byte
// switches from 8-bit to 16-bit characters.
QByteArray sharedStrings() {
    // After the total and distinct counts, a string is its character count, a flag byte and the
    // characters. The last byte here is the second string's flag, which is why it can be changed
    // through the array's end.
    QByteArray first = le32b(2) + le32b(2) + le16b(9) + '\0' + "Nosaukums" + le16b(6) + '\0';
    // "Āb" cannot be 8-bit; start 16-bit in the SST, end 16-bit after the split.
    first[first.size() - 1] = 1;
    first += le16b(0x0100) + le16b('b');
    // A CONTINUE that resumes inside a string opens with a flag byte of its own. Two characters
    // before the split and four after it make up the declared 6.
    QByteArray cont = QByteArray(1, 1) + le16b('o') + le16b('l') + le16b('s') + le16b(0x20AC);
    return rec(0x00FC, first) + rec(0x003C, cont);
}

// A BIFF8 workbook of one sheet "Lapa": globals, then the sheet's records.
QByteArray biff8(const QByteArray& sheetRecords, const QByteArray& extraGlobals = sharedStrings(),
                 int sheetEntries = 1) {
    const QByteArray bof = rec(0x0809, le16b(0x0600) + le16b(0x0005) + QByteArray(12, '\0'));
    QByteArray globals = bof + extraGlobals;
    globals += rec(0x041E, le16b(164) + le16b(10) + '\0' + "dd.mm.yyyy");
    // Cells name XF records by position, so the order of these three decides what xf 0, 1 and 2
    // mean in valuesSheet.
    globals += rec(0x00E0, le16b(0) + le16b(0) + QByteArray(16, '\0'));   // 0: general
    globals += rec(0x00E0, le16b(0) + le16b(164) + QByteArray(16, '\0')); // 1: date
    globals += rec(0x00E0, le16b(0) + le16b(20) + QByteArray(16, '\0'));  // 2: h:mm
    const QByteArray name = QByteArray("\x04\x00", 2) + "Lapa";
    const qsizetype boundSize = 4 + 6 + name.size();
    // The sheet's BOF comes after the sheet entries and the empty 4-byte EOF of the globals. An
    // entry takes 4 + 6 + 6 = 16 bytes, so the offset is known before the entries are written.
    // With two entries both point at the same sheet.
    const qsizetype sheetAt = globals.size() + boundSize * sheetEntries + 4;
    for (int i = 0; i < sheetEntries; ++i)
        globals += rec(0x0085, le32b(quint32(sheetAt)) + QByteArray(2, '\0') + name);
    globals += rec(0x000A, {});
    const QByteArray sheetBof = rec(0x0809, le16b(0x0600) + le16b(0x0010) + QByteArray(12, '\0'));
    return globals + sheetBof + sheetRecords + rec(0x000A, {});
}

// An RK number keeps flags in its low two bits: 2 marks an integer, 1 a division by 100. So 5
// becomes 22, and 125 with bit 0 added is read as 1.25.
quint32 rkInt(int v) {
    return quint32(v) << 2 | 2;
}

// Uses EXPECT because ASSERT cannot return from a function with a result. The file is closed
// before reading so that its bytes are on disk.
SheetTable readBytes(const QByteArray& file, QString* err) {
    testlib::TempDir dir;
    QFile f(dir.file(QStringLiteral("t.xls")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    QVector<SheetTable> s;
    if (!SheetReader::read(f.fileName(), s, err)) return SheetTable{QStringLiteral("!")};
    return s.value(0);
}

// Row 0 supplies the field names and the two rows below the data, with a different record type for
// nearly every cell. A3 gets no record, so it must come back as an invalid value.
QByteArray valuesSheet(int padding) {
    QByteArray r;
    r += rec(0x00FD, cell(0, 0, 0) + le32b(0));
    r += rec(0x0204, cell(0, 1, 0) + le16b(5) + '\0' + "Datus");
    r += rec(0x0204, cell(0, 2, 0) + le16b(5) + '\0' + "Laiks");
    r += rec(0x0204, cell(0, 3, 0) + le16b(4) + '\0' + "Cits");
    r += rec(0x00FD, cell(1, 0, 0) + le32b(1));
    r += rec(0x0203, cell(1, 1, 1) + dbl(0));             // day 0 of the 1904 system
    r += rec(0x027E, cell(1, 2, 2) + le32b(0x3FE00000u)); // RK 0.5 as a time
    // The 0xFFFF at the end of the 8-byte result says it is not a number, and the leading 0 that
    // it is text, held in the STRING record that has to follow directly.
    r += rec(0x0006,
             cell(1, 3, 0) + QByteArray("\x00\x00\x00\x00\x00\x00\xFF\xFF", 8) + QByteArray(6, 0) + le16b(0));
    r += rec(0x0207, le16b(3) + '\0' + "r=x");
    // MULRK: 5 and 1.25 (125 / 100) at B3..C3; BOOLERR TRUE in D3.
    r += rec(0x00BD,
             le16b(2) + le16b(1) + le16b(0) + le32b(rkInt(5)) + le16b(0) + le32b(rkInt(125) | 1) + le16b(2));
    r += rec(0x0205, cell(2, 3, 0) + QByteArray("\x01\x00", 2));
    if (padding) r += rec(0x00EC, QByteArray(padding, 'p')); // a drawing the reader passes over
    return r;
}

// The parameter is the number of padding bytes, which decides where the workbook stream is stored;
// the expected values are the same for both.
class XlsBookLayouts : public ::testing::TestWithParam<int> {};

TEST_P(XlsBookLayouts, ValuesOfEveryCellRecordInBothStreamKinds) {
    // Added after the shared strings, since a CONTINUE must directly follow the record it extends.
    const QByteArray dateMode1904 = rec(0x0022, le16b(1));
    QString err;
    const SheetTable t = readBytes(
        compound(QStringLiteral("Workbook"), biff8(valuesSheet(GetParam()), sharedStrings() + dateMode1904)),
        &err);
    ASSERT_TRUE(err.isEmpty()) << err.toStdString();
    EXPECT_EQ(t.name, QStringLiteral("Lapa"));
    EXPECT_EQ(t.fieldNames, (QStringList{"Nosaukums", "Datus", "Laiks", "Cits"}));
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.rows[0][0], QVariant(QString::fromUtf8("Ābols€")));
    EXPECT_EQ(t.rows[0][1], QVariant(QDate(1904, 1, 1)));
    EXPECT_EQ(t.rows[0][2], QVariant(QTime(12, 0)));
    EXPECT_EQ(t.rows[0][3], QVariant(QStringLiteral("r=x")));
    EXPECT_FALSE(t.rows[1][0].isValid());
    EXPECT_EQ(t.rows[1][1], QVariant(5.0));
    EXPECT_EQ(t.rows[1][2], QVariant(1.25));
    EXPECT_EQ(t.rows[1][3], QVariant(true));
}

// Under 4096 bytes the workbook lives in the mini stream; the padding moves it to sectors.
INSTANTIATE_TEST_SUITE_P(Streams, XlsBookLayouts, ::testing::Values(0, 6000));

TEST(XlsBook, OlderBiffTextInTheFilesCodePage) {
    const QByteArray bof = rec(0x0809, le16b(0x0500) + le16b(0x0005) + QByteArray(4, '\0'));
    QByteArray g = bof + rec(0x0042, le16b(1257));
    // Before BIFF8 a sheet name is a length byte and single-byte characters, with no flag byte;
    // the cell text below lacks one too.
    const QByteArray name = QByteArray(1, 4) + core::toCp1257(u"Šķis");
    const qsizetype sheetAt = g.size() + 4 + 6 + name.size() + 4;
    g += rec(0x0085, le32b(quint32(sheetAt)) + QByteArray(2, '\0') + name) + rec(0x000A, {});
    const QByteArray text = core::toCp1257(u"Ābols ķirsis");
    g += rec(0x0809, le16b(0x0500) + le16b(0x0010) + QByteArray(4, '\0'));
    g += rec(0x0204, cell(0, 0, 0) + le16b(quint16(text.size())) + text) + rec(0x000A, {});
    QString err;
    const SheetTable t = readBytes(compound(QStringLiteral("Book"), g), &err);
    ASSERT_TRUE(err.isEmpty()) << err.toStdString();
    EXPECT_EQ(t.name, QString::fromUtf8("Šķis"));
    EXPECT_EQ(t.fieldNames, QStringList{QString::fromUtf8("Ābols ķirsis")});
}

TEST(XlsBook, BrokenFilesAreRefusedWithTheReason) {
    const QByteArray good = biff8(valuesSheet(6000));
    const QByteArray sheetEnd = rec(0x000A, {});
    QByteArray noEof = biff8(valuesSheet(0));
    // Removes the last 4 bytes, the sheet's empty EOF record.
    noEof.chop(sheetEnd.size() * 1);
    // Padding to a full sector is at most 511 bytes, so cutting 700 is sure to reach the stream's
    // own data.
    QByteArray truncated = compound(QStringLiteral("Workbook"), good);
    truncated.chop(700);
    // The chain cases need the large workbook, whose sectors run on from 2 past 5: fat[5] = 3
    // makes 3, 4, 5 repeat, and 9999 lies beyond the 128 entries. The string case asks for index 2
    // where 0 and 1 exist.
    const struct {
        const char* what;
        QByteArray file;
        const char* reason;
    } cases[] = {
        {"sector chain loops", compound(QStringLiteral("Workbook"), good, [](auto& fat) { fat[5] = 3; }),
         "cilpa"},
        {"chain leaves the table",
         compound(QStringLiteral("Workbook"), good, [](auto& fat) { fat[4] = 9999; }), "ārpus"},
        {"file cut short", truncated, "nepilnīgs"},
        {"string index past the table",
         compound(QStringLiteral("Workbook"), biff8(rec(0x00FD, cell(0, 0, 0) + le32b(2)))),
         "neesošu tekstu"},
        {"sheet without its end", compound(QStringLiteral("Workbook"), noEof), "EOF"},
        {"password",
         compound(QStringLiteral("Workbook"), biff8({}, rec(0x002F, QByteArray(6, '\0')) + sharedStrings())),
         "paroli"},
        {"no workbook stream", compound(QStringLiteral("Cits"), good), "straumes"},
        {"not a compound file", QByteArray(600, 'x'), "nav XLS"},
        {"one sheet listed twice",
         compound(QStringLiteral("Workbook"), biff8(valuesSheet(0), sharedStrings(), 2)), "pārklājas"},
        {"cell record too short", compound(QStringLiteral("Workbook"), biff8(rec(0x0203, cell(0, 0, 0)))),
         "bojāts šūnas ieraksts"},
    };
    // Each refusal must give its own reason and name the file, so a case cannot pass by failing
    // for some other cause.
    for (const auto& c : cases) {
        QString err;
        const SheetTable t = readBytes(c.file, &err);
        EXPECT_EQ(t.name, QStringLiteral("!")) << c.what;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.reason))) << c.what << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("t.xls"))) << c.what;
    }
}

} // namespace
