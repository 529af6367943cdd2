/*
 * Feeds the office readers files that are too big, on disk or once unpacked, and checks that they
 * refuse them with a telling message or stream them, while peak memory stays under 100 MB. Inputs
 * are made cheaply: sparse files for size on disk, and zip parts of hundreds of megabytes written
 * from repeated blocks. Reads whose memory is measured go through testlib::readInChild, so each
 * reading callback folds its outcome, error text or values, into one string. A workbook has to be
 * closed before it is read, which the inner scopes take care of.
 */
#include "platform/core/FileLimits.h"
#include "platform/office/CsvWriter.h"
#include "platform/office/DbfFile.h"
#include "platform/office/DocxTemplate.h"
#include "platform/office/SheetReader.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <minizip/zip.h>

using namespace office;

namespace {

// Every file reader of this library, fed a file one byte over its kind's limit: the message names
// the file and the limit, and the file is never read into memory.
TEST(OuterFileLimits, EachReaderRefusesAFileOneByteOverItsLimit) {
    // Returns "read" on success, a text holding neither the file name nor the limit, so a reader
    // that accepts the oversized file fails the message check.
    const auto sheet = [](const QString& path) {
        QVector<SheetTable> sheets;
        QString error;
        return SheetReader::read(path, sheets, &error) ? QStringLiteral("read") : error;
    };
    const struct {
        core::OuterFile kind;
        const char* name;
        QByteArray head;
        std::function<QString(const QString&)> read;
    } cases[] = {
        {core::OuterFile::Xlsx, "liels.xlsx", QByteArray("PK\x03\x04", 4), sheet},
        {core::OuterFile::Xls, "liels.xls", "\xD0\xCF\x11\xE0", sheet},
        {core::OuterFile::Dbf, "liels.dbf", "\x03",
         [](const QString& path) {
             DbfTable t;
             QString error;
             return DbfFile::read(path, t, &error) ? QStringLiteral("read") : error;
         }},
        {core::OuterFile::Csv, "liels.csv", "a;b\r\n",
         [](const QString& path) {
             QString error;
             // readCsv gives back lines and no success flag, so an empty result stands for a
             // refusal. The head holds one full line, so a file that was really read would not
             // come back empty.
             const auto lines = readCsv(path, QLatin1Char(';'), TextEncoding::Utf8, &error);
             return lines.isEmpty() ? error : QStringLiteral("read");
         }},
        {core::OuterFile::Docx, "liels.docx", QByteArray("PK\x03\x04", 4),
         [](const QString& path) {
             DocxTemplate d;
             QString error;
             return d.open(path, &error) ? QStringLiteral("read") : error;
         }},
    };
    testlib::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.file(QString::fromUtf8(c.name));
        const core::OuterFileLimit& limit = core::outerFileLimit(c.kind);
        // One byte over is the smallest size that has to be refused. The test stops if the file
        // cannot be made, as an error about a missing file would prove nothing about limits.
        ASSERT_TRUE(testlib::sparseFile(path, limit.maxBytes + 1, c.head));
        const testlib::ChildRead r = testlib::readInChild([&] { return c.read(path); });
        ASSERT_TRUE(r.exited);
        // Shifting by 20 turns bytes into whole megabytes, as the message shows them: 104857600
        // bytes would read as 100 MB.
        EXPECT_TRUE(
            r.message.contains(QString::fromUtf8(c.name)) &&
            r.message.contains(QStringLiteral("nevar būt lielāks par %1 MB").arg(limit.maxBytes >> 20)))
            << r.message.toStdString();
        EXPECT_LT(r.peakMb, 100);
    }
}

// An .xlsx written entry by entry, each entry's text made in pieces, so the test itself never
// holds a part whole.
class StreamedXlsx {
public:
    // Mode 0 makes minizip create a new file. The encoded name is a temporary that lives until
    // zipOpen64 returns, which is long enough for the call.
    explicit StreamedXlsx(const QString& path) : m_zip(zipOpen64(QFile::encodeName(path).constData(), 0)) {}
    // zipClose writes the directory at the end of the zip, so the workbook can be read only after
    // this object is gone.
    ~StreamedXlsx() { zipClose(m_zip, nullptr); }
    // Opens one entry, lets make send its content through the function it is given, then closes
    // the entry. That function writes into the entry now open, so it must not be kept after make
    // returns, nor may entries be nested.
    void entry(const char* name,
               const std::function<void(const std::function<void(const QByteArray&)>&)>& make) {
        zip_fileinfo zi{};
        // Level 1 is the quickest deflate, which matters for parts of 400 MB and more. The last 1
        // asks for zip64, because the entry's size is not known when it is opened.
        zipOpenNewFileInZip64(m_zip, name, &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 1, 1);
        make([this](const QByteArray& b) { zipWriteInFileInZip(m_zip, b.constData(), unsigned(b.size())); });
        zipCloseFileInZip(m_zip);
    }
    void text(const char* name, const QByteArray& text) {
        entry(name, [&](const auto& put) { put(text); });
    }
    // The parts a one-sheet workbook needs besides its sheet.
    void frame() {
        // The id rId1 links the sheet to its target in the relationships part, so each test has to
        // write its sheet as xl/worksheets/sheet1.xml. The sheet name L comes back in the error
        // texts.
        text("xl/workbook.xml", "<workbook xmlns:r=\"r\"><sheets><sheet name=\"L\" sheetId=\"1\" "
                                "r:id=\"rId1\"/></sheets></workbook>");
        text("xl/_rels/workbook.xml.rels",
             "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
    }

private:
    zipFile m_zip;
};

// Sends piece the given number of times in blocks of about 1 MB, so no more than a block is held
// at once. A piece of 256 KB goes 4 to a block, so 1800 of them take 450 calls. The piece must not
// be empty, since its size is a divisor.
void repeated(const QByteArray& piece, qint64 times, const std::function<void(const QByteArray&)>& put) {
    const QByteArray block = piece.repeated(qsizetype(std::max<qint64>(1, (1 << 20) / piece.size())));
    const qint64 perBlock = block.size() / piece.size();
    // A last block that would overshoot is cut to the pieces still due: with 10 pieces and 4 to a
    // block, the calls carry 4, 4 and 2.
    for (qint64 done = 0; done < times; done += perBlock)
        put(done + perBlock <= times ? block : piece.repeated(qsizetype(times - done)));
}

// Gives the error text, or the row count of the first sheet. The caller's tables are filled only
// after a successful read.
QString readSheet(const QString& path, QVector<SheetTable>* out = nullptr) {
    QVector<SheetTable> sheets;
    QString error;
    if (!SheetReader::read(path, sheets, &error)) return error;
    if (out) *out = sheets;
    return QStringLiteral("read %1 rows").arg(sheets.value(0).rows.size());
}

// Text held to what a cell may hold, while it is read: a shared text of 400 MB and a long inline
// text are refused naming where they stand, in little memory; 32,767 characters are read.
TEST(OuterFileLimits, CellTextIsHeldToItsLimitWhileReading) {
    testlib::TempDir dir;
    const auto sheetWithInline = [&](const QString& name, int chars) {
        const QString path = dir.file(name);
        StreamedXlsx x(path);
        x.frame();
        x.text("xl/worksheets/sheet1.xml",
               "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>K"
               "</t></is></c></row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>" +
                   QByteArray(chars, 'x') + "</t></is></c></row></sheetData></worksheet>");
        return path;
    };
    QVector<SheetTable> sheets;
    // Row 1 holds the title K, so the long text in A2 is the one record counted.
    EXPECT_EQ(readSheet(sheetWithInline("garums.xlsx", 32767), &sheets), "read 1 rows");
    EXPECT_EQ(sheets.value(0).rows.value(0).value(0).toString().size(), 32767);
    EXPECT_TRUE(readSheet(sheetWithInline("par.xlsx", 32768))
                    .endsWith("lapas \"L\" šūnā A2 teksts garāks par 32767 rakstzīmēm"));

    const QString bomb = dir.file("teksts.xlsx");
    {
        StreamedXlsx x(bomb);
        x.frame();
        x.text("xl/worksheets/sheet1.xml",
               "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"
               "</sheetData></worksheet>");
        // The sheet's only cell points at shared text 0, which is this one. The error therefore
        // names the part that holds the text and not a cell.
        x.entry("xl/sharedStrings.xml", [](const auto& put) {
            put("<sst><si><t>");
            repeated("a", qint64(400) << 20, put);
            put("</t></si></sst>");
        });
    }
    const testlib::ChildRead r = testlib::readInChild([&] { return readSheet(bomb); });
    EXPECT_TRUE(r.message.endsWith("daļā xl/sharedStrings.xml teksts garāks par 32767 rakstzīmēm"))
        << r.message.toStdString();
    EXPECT_LT(r.peakMb, 100);
}

// A sheet part that unpacks to 450 MB (comments between its cells, which parse quickly) is read
// as it streams: its values come back and memory stays small.
TEST(OuterFileLimits, ALargeSheetPartIsStreamed) {
    testlib::TempDir dir;
    const QString path = dir.file("tuksas.xlsx");
    {
        StreamedXlsx x(path);
        x.frame();
        x.entry("xl/worksheets/sheet1.xml", [](const auto& put) {
            put("<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>K</t></is></c>"
                "<c r=\"B1\" t=\"inlineStr\"><is><t>L</t></is></c></row>"
                "<row r=\"2\"><c r=\"A2\"><v>7</v></c>");
            // The 7 bytes taken off are the comment's own marks, 4 before and 3 after, so each
            // piece is exactly 256 KB.
            const QByteArray comment = "<!--" + QByteArray((256 << 10) - 7, 'x') + "-->";
            repeated(comment, 1800, put);
            // B2 stands behind all the comments, so its value comes back only if the reader goes
            // through the whole part.
            put("<c r=\"B2\" t=\"inlineStr\"><is><t>b</t></is></c>");
            put("</row></sheetData></worksheet>");
        });
    }
    const testlib::ChildRead r = testlib::readInChild([&] {
        QVector<SheetTable> sheets;
        const QString said = readSheet(path, &sheets);
        const auto row = sheets.value(0).rows.value(0);
        return said + QLatin1Char('|') + row.value(0).toString() + QLatin1Char('|') + row.value(1).toString();
    });
    EXPECT_EQ(r.message, "read 1 rows|7|b");
    EXPECT_LT(r.peakMb, 100);
}

} // namespace
