/*
 * Checks the office file formats by round trip: text, tables and documents are written or edited,
 * then compared with expected values, raw bytes or error texts. The tests share no state; those
 * that need files get a temporary folder of their own. The CSV and DBF tests write through the
 * writer, then read the result with the matching reader or as plain bytes, so a mistake made alike
 * on both sides still shows. Where damaged DBF input is needed, a good table is written first and
 * its bytes are patched at fixed offsets. The XML and DOCX tests parse, change and serialize trees
 * in memory, apart from the refusal of files that are not DOCX.
 */
#include "platform/core/CodePage.h"
#include "platform/office/CsvWriter.h"
#include "platform/office/DbfFile.h"
#include "platform/office/DocxTemplate.h"
#include "platform/office/XmlTree.h"
#include "platform/proc/Zip.h"
#include "tests/testlib/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <tuple>

using namespace office;

namespace {

TEST(Cp1257, LatvianRoundTripsOthersBecomeQuestionMarks) {
    const QString lv = QStringLiteral("ĀČĒĢĪĶĻŅŠŪŽāčēģīķļņšūž €„“");
    EXPECT_EQ(core::fromCp1257(core::toCp1257(lv)), lv);
    // The code page is single-byte, so the byte count must equal the character count; a larger one
    // would mean some letter was written as several bytes.
    EXPECT_EQ(core::toCp1257(lv).size(), lv.size());
    // Gives the text as it would come back after being stored in the code page: the six Cyrillic
    // letters become six question marks, one each, while the blank and the x stay.
    EXPECT_EQ(core::through1257(QStringLiteral("Молоко x")), QStringLiteral("?????? x"));
}

// The plain mode quotes nothing: a separator or a line break inside a field becomes a blank, a quote
// stays, so each line keeps its fields for a reader that knows no quoting.
TEST(CsvWriter, PlainModeBlanksSeparatorsAndLineBreaks) {
    testlib::TempDir dir;
    CsvWriter w(QLatin1Char(';'), TextEncoding::Cp1257, CsvQuoting::Plain);
    w.addLine({"SIA \"A;B\"", "rinda\r\nnākamā", "", "Жук"});
    // The second line is built field by field, to show that addField blanks in the same way as
    // addLine: "a\nb;c" becomes "a b c".
    w.addField(QStringLiteral("a\nb;c"));
    w.addField(QStringLiteral("ē"));
    w.endLine();
    const QString path = dir.file(QStringLiteral("p.csv"));
    ASSERT_TRUE(w.save(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("SIA \"A B\";rinda  n\xe2kam\xe2;;???\r\na b c;\xe7\r\n"));
}

TEST(CsvWriter, FieldsWithSeparatorsQuotesAndLineBreaksRoundTrip) {
    testlib::TempDir dir;
    // The line of three empty fields must come back as three fields, not as an empty line or one
    // field. The last line holds nothing but the characters that force quoting.
    const QVector<QStringList> lines = {
        {"a;b", "\"citēts\"", "rinda\r\nnākamā", "", "vienkāršs"},
        {"", "", ""},
        {"\"", ";", "\n"},
    };
    for (TextEncoding enc : {TextEncoding::Cp1257, TextEncoding::Utf8}) {
        CsvWriter w(QLatin1Char(';'), enc);
        for (const auto& l : lines)
            w.addLine(l);
        const QString path = dir.file(QStringLiteral("x.csv"));
        ASSERT_TRUE(w.save(path));
        EXPECT_EQ(readCsv(path, QLatin1Char(';'), enc), lines);
        // the same lines field by field make the same bytes
        CsvWriter f(QLatin1Char(';'), enc);
        for (const auto& l : lines) {
            for (const QString& v : l)
                f.addField(v);
            f.endLine();
        }
        const QString path2 = dir.file(QStringLiteral("y.csv"));
        ASSERT_TRUE(f.save(path2));
        // Lines are counted by endLine here, so the three sample lines give 3 however many fields
        // or embedded line breaks they hold.
        EXPECT_EQ(f.lineCount(), lines.size());
        QFile a(path), b(path2);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll());
    }
    // only the separator in use, quotes and line breaks are quoted
    for (const auto& [sep, line, bytes] :
         {std::tuple{QLatin1Char(';'), QStringList{"a;b", "c\"d", "e"},
                     QByteArray("\"a;b\";\"c\"\"d\";e\r\n")},
          std::tuple{QLatin1Char(','), QStringList{"a;b", "1,5"}, QByteArray("a;b,\"1,5\"\r\n")}}) {
        // With ";" the field a;b is quoted, c"d is quoted with its quote doubled, and e stays
        // bare. With "," the same a;b stays bare and 1,5 is quoted instead.
        CsvWriter w(sep);
        w.addLine(line);
        const QString path = dir.file(QStringLiteral("q.csv"));
        ASSERT_TRUE(w.save(path));
        QFile q(path);
        ASSERT_TRUE(q.open(QIODevice::ReadOnly));
        EXPECT_EQ(q.readAll(), bytes);
    }
    // a field repeated is the same bytes as the field written that many times, at a line's start too
    CsvWriter r(QChar(0x0100)); // a separator outside ASCII
    // The counts add up to 15 zeros. The count of 0 comes first, at the line's start, and must add
    // nothing, not even a separator, or the line would read back with an extra empty field.
    for (const qsizetype n : {0, 1, 2, 5, 7})
        r.addFields(u"0", n);
    r.addField(u"x");
    r.endLine();
    r.addFields(u"a;b", 3);
    r.endLine();
    const QString path = dir.file(QStringLiteral("r.csv"));
    ASSERT_TRUE(r.save(path));
    EXPECT_EQ(readCsv(path, QChar(0x0100)),
              (QVector<QStringList>{QStringList(15, QStringLiteral("0")) << QStringLiteral("x"),
                                    QStringList(3, QStringLiteral("a;b"))}));
}

// A writer sent into its file as it goes makes the bytes a kept one saves, across many of its sends;
// the file of that name stays as it was until the end, and a writer dropped midway (a stop) leaves it
// so, with nothing beside it.
TEST(CsvWriter, StreamedFileIsTheSavedOneAndTakesItsNameOnlyWhenWhole) {
    testlib::TempDir dir;
    const QString kept = dir.file(QStringLiteral("kept.csv")), path = dir.file(QStringLiteral("x.csv"));
    const auto fill = [](CsvWriter& w) {
        for (int i = 0; i < 60000; ++i) { // about 12 MB, so the bytes leave in several sends
            w.addField(QStringLiteral("prece %1").arg(i));
            w.addFields(u"0,000", 30);
            w.addField(u"Kļava; Ko");
            w.endLine();
        }
        // This line is deliberately not ended: save() and finish() must both take it in, which is
        // why the count below is 60001 and not 60000.
        w.addField(u"open line");
    };
    const auto bytes = [](const QString& p) {
        QFile f(p);
        // A file that cannot be opened gives a word of its own, so it is not mistaken for an empty
        // file in the comparisons.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    };
    CsvWriter whole;
    fill(whole);
    ASSERT_TRUE(whole.save(kept));

    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();
    {
        // The inner block matters: the writer is destroyed at its end without finish(), and that
        // is the stop being tested.
        CsvWriter stopped;
        ASSERT_TRUE(stopped.open(path));
        fill(stopped);
        EXPECT_EQ(bytes(path), QByteArray("old\r\n"));
    }
    EXPECT_EQ(bytes(path), QByteArray("old\r\n"));
    // The two files are kept.csv and x.csv; a third would be a leftover of the writer's unfinished
    // output.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    CsvWriter streamed;
    ASSERT_TRUE(streamed.open(path));
    fill(streamed);
    // All fields have been added, yet the old content must still be there: the new file takes the
    // name in finish(), not in open() or while sending.
    EXPECT_EQ(bytes(path), QByteArray("old\r\n"));
    QString error;
    ASSERT_TRUE(streamed.finish(&error)) << error.toStdString();
    EXPECT_EQ(streamed.lineCount(), 60001);
    EXPECT_EQ(bytes(path), bytes(kept));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    CsvWriter nowhere;
    // Missing folders are not created; the failure is reported by open() already, before any line
    // is written.
    EXPECT_FALSE(nowhere.open(dir.file(QStringLiteral("nav/tadas/mapes/x.csv")), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Nevar izveidot failu"))) << error.toStdString();
}

// A quote never closed would swallow the rest of the file into one field: no lines, and the line
// where it opened.
TEST(CsvWriter, AQuoteNeverClosedIsReportedWithItsLine) {
    QString error;
    // The second line's quotes do close: its doubled quotes are literal, giving c;"d" as one
    // field. The quote before f in the third line stays open, so 3 is named, though the text runs
    // on to a fourth.
    EXPECT_TRUE(
        parseCsv(QStringLiteral("a;b\r\n\"c;\"\"d\"\"\"\r\ne;\"f\r\ng;h\r\n"), QLatin1Char(';'), &error)
            .isEmpty());
    EXPECT_EQ(error, QStringLiteral("3. rindā atvērtās pēdiņas netiek aizvērtas"));
    error.clear();
    // A quoted field may span a line break as long as it closes; the break is kept in the value
    // and no error is set.
    EXPECT_EQ(parseCsv(QStringLiteral("a;\"b\r\nc\"\r\n"), QLatin1Char(';'), &error),
              (QVector<QStringList>{{"a", "b\r\nc"}}));
    EXPECT_TRUE(error.isEmpty());
    testlib::TempDir dir;
    const QString path = dir.file(QStringLiteral("x.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a;\"b\n");
    f.close();
    // Reading from a file puts the file's name before the same message, and again returns no
    // lines.
    EXPECT_TRUE(readCsv(path, QLatin1Char(';'), TextEncoding::Utf8, &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("Failā %1 1. rindā atvērtās pēdiņas netiek aizvērtas").arg(path));
}

TEST(DbfFile, WritesAndReadsEveryFieldType) {
    testlib::TempDir dir;
    const QString path = dir.file(QStringLiteral("T.DBF"));
    DbfFile f;
    QString err;
    ASSERT_TRUE(f.create(
        path, {{"NOS", 'C', 10, 0}, {"SUMMA", 'N', 10, 2}, {"DAT", 'D', 8, 0}, {"IR", 'L', 1, 0}}, &err))
        << err.toStdString();
    ASSERT_TRUE(f.append({QStringLiteral("Žubīte ar garu nosaukumu"), -12.345, QDate(2024, 2, 29), true}));
    // a text the code page cannot hold is written with "?" and said, naming the field and record
    QString warning;
    // A text with a decimal comma is accepted for a number field and reads back as 1.5. The null
    // date is stored as an empty one and reads back as an invalid QVariant, not as some default
    // date.
    ASSERT_TRUE(f.append({QString(), QStringLiteral("1,5"), QVariant(), false}, &err, &warning));
    EXPECT_TRUE(warning.isEmpty());
    ASSERT_TRUE(f.append({QStringLiteral("Молоко"), 1, QVariant(), false}, &err, &warning));
    EXPECT_EQ(warning,
              QStringLiteral("Laukā NOS ierakstā 3 ir rakstzīmes, ko DBF fails (kodu lapa 1257) nevar "
                             "saturēt: tās ierakstītas kā \"?\""));
    // With two decimals the value needs 12 characters, 123456789.00, and the field has 10. The
    // append is refused whole, so the table read below still has 3 records.
    EXPECT_FALSE(f.append({QStringLiteral("x"), 123456789.0, QVariant(), true}, &err)); // wider than N(10,2)
    EXPECT_FALSE(err.isEmpty());
    ASSERT_TRUE(f.close());

    DbfTable t;
    ASSERT_TRUE(DbfFile::read(path, t, &err)) << err.toStdString();
    ASSERT_EQ(t.records.size(), 3);
    EXPECT_EQ(t.records[2][0], QVariant(QStringLiteral("??????")));
    // The first ten characters are "Žubīte ar" and a blank, and that blank is dropped together
    // with the padding.
    EXPECT_EQ(t.records[0][0], QVariant(QStringLiteral("Žubīte ar"))); // cut to 10, padding dropped
    // The value is rounded to the field's two decimals when written, so -12.345 comes back as
    // -12.35.
    EXPECT_DOUBLE_EQ(t.records[0][1].toDouble(), -12.35);
    EXPECT_EQ(t.records[0][2].toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(t.records[0][3], QVariant(true));
    EXPECT_EQ(t.records[1][0], QVariant(QString()));
    EXPECT_DOUBLE_EQ(t.records[1][1].toDouble(), 1.5);
    EXPECT_FALSE(t.records[1][2].isValid());
    EXPECT_EQ(t.records[1][3], QVariant(false));

    DbfFile bad;
    // Refused field lists: a text field of length zero, one with a field of type X whose name also
    // repeats the first but for case, and an empty list.
    EXPECT_FALSE(bad.create(path, {{"A", 'C', 0, 0}}, &err));
    EXPECT_FALSE(bad.create(path, {{"A", 'C', 5, 0}, {"a", 'X', 5, 0}}, &err));
    EXPECT_FALSE(bad.create(path, {}, &err));
}

// A one-field table written by us, then its mark and first cell replaced by raw bytes.
QString dbfWithCell(const testlib::TempDir& dir, char type, int length, uchar mark, const QByteArray& cell) {
    // The name is fixed, so a second call in the same folder replaces the earlier table; read one
    // before making the next.
    const QString path = dir.file(QStringLiteral("cp.dbf"));
    DbfFile f;
    f.create(path, {{"LAUKS", type, length, type == 'N' ? 2 : 0}});
    f.append({QVariant()});
    f.close();
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    QByteArray bytes = file.readAll();
    // Byte 29 of a DBF header is the language driver mark, from which the reader picks the codec.
    bytes[29] = char(mark);
    // The offset skips the 32-byte header, one 32-byte field descriptor, the header's end byte and
    // the record's deletion flag, so the cell starts at 66. Padding and cutting to the field's
    // length keep the file's size, and with it the header's figures, correct.
    bytes.replace(32 + 32 + 1 + 1, length, cell.leftJustified(length, ' ').left(length));
    file.seek(0);
    file.write(bytes);
    return path;
}

TEST(DbfFile, TextsAreDecodedByTheCodePageMark) {
    testlib::TempDir dir;
    // Some byte strings recur under different marks, so the mark alone decides the codec expected
    // for them.
    const struct {
        uchar mark;
        QByteArray bytes;
        const char* text;
        const char* codec;
    } cases[] = {
        {0xF0, "\xC5\xBD\xC5\xABrija", "Žūrija", "UTF-8"},
        {0x03, "Caf\xE9 No\xEBl", "Café Noël", "windows-1252"},
        {0x57, "Caf\xE9", "Café", "windows-1252"},
        {0x02, "Caf\x82 \x9C", "Café £", "IBM850"},
        {0x65, "\x8F\xE0\xA8\xA2\xA5\xE2", "Привет", "IBM866"},
        {0x26, "\x8F\xE0\xA8\xA2\xA5\xE2", "Привет", "IBM866"},
        {0xCC, "\xDE\xFBrija", "Žūrija", "windows-1257"},
        {0x00, "\xDE\xFBrija", "Žūrija", "windows-1257"}, // no mark: 1257, as always
        {0x7F, "\xDE\xFBrija", "Žūrija", "windows-1257"}, // unknown mark
    };
    for (const auto& c : cases) {
        // Twelve bytes hold the longest sample, 9 bytes, so nothing is cut; the padding must be
        // gone from the text read back.
        const QString path = dbfWithCell(dir, 'C', 12, c.mark, c.bytes);
        DbfTable t;
        QString err;
        ASSERT_TRUE(DbfFile::read(path, t, &err)) << err.toStdString();
        EXPECT_EQ(t.codec, QString::fromLatin1(c.codec)) << int(c.mark);
        ASSERT_EQ(t.records.size(), 1);
        EXPECT_EQ(t.records[0][0].toString(), QString::fromUtf8(c.text)) << int(c.mark);
    }
    // Files we write keep the 1257 mark.
    DbfFile f;
    ASSERT_TRUE(f.create(dir.file(QStringLiteral("m.dbf")), {{"A", 'C', 1, 0}}));
    f.close();
    QFile written(dir.file(QStringLiteral("m.dbf")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(uchar(written.readAll()[29]), DbfFile::kLanguageDriver1257);
}

TEST(DbfFile, UnreadableNumbersAndDatesNameTheirRecordAndField) {
    testlib::TempDir dir;
    // Cells accepted as numbers: a missing leading zero, an exponent, a plus sign, and all blanks,
    // which is an empty value and no error.
    for (const char* good : {"  -.50", "1E3", "+12.25", "      "}) {
        DbfTable t;
        QString err;
        EXPECT_TRUE(
            DbfFile::read(dbfWithCell(dir, 'N', 6, 0xCC, QByteArray(good).rightJustified(6)), t, &err))
            << good << ": " << err.toStdString();
    }
    // A decimal comma is refused here although append() takes one in a text, because it is the
    // stored cell that must have a point. 1e999 has the form of a number but overflows a double.
    for (const char* bad : {"1,5", "12abc", "1e999", "******", "1.2.3", "- 5"}) {
        const QString path = dbfWithCell(dir, 'N', 6, 0xCC, QByteArray(bad).rightJustified(6));
        DbfTable t;
        QString err;
        DbfBadValue where;
        EXPECT_FALSE(DbfFile::read(path, t, &err, &where)) << bad;
        EXPECT_TRUE(t.records.isEmpty()) << bad;
        EXPECT_EQ(err, QStringLiteral("Failā %1 ierakstā 1 laukā LAUKS nav skaitlis: \"%2\"").arg(path, bad));
        EXPECT_EQ(where.record, 1);
        EXPECT_EQ(where.field, QStringLiteral("LAUKS"));
        // The cell is padded to 6 characters, so the value is trimmed before it is compared; the
        // message above quotes it without the padding.
        EXPECT_EQ(where.value.trimmed(), QString::fromLatin1(bad));
    }
    // A bad value in a later record: nothing of the file is kept.
    DbfFile two;
    const QString path = dir.file(QStringLiteral("two.dbf"));
    ASSERT_TRUE(two.create(path, {{"A", 'N', 3, 0}}));
    two.append({1});
    two.append({2});
    two.close();
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
    QByteArray bytes = raw.readAll();
    // One end-of-file byte follows the last record, so the byte before it is the last digit of
    // record 2: "  2" becomes "  x".
    bytes[bytes.size() - 2] = 'x';
    raw.seek(0);
    raw.write(bytes);
    raw.close();
    DbfTable t;
    QString err;
    DbfBadValue where;
    EXPECT_FALSE(DbfFile::read(path, t, &err, &where));
    EXPECT_EQ(where.record, 2);
    // Record 1 was good, yet neither it nor the field list may remain, so a caller cannot take
    // half a table for a whole one.
    EXPECT_TRUE(t.fields.isEmpty() && t.records.isEmpty());

    // Eight digits are not enough: 30 February is not in the calendar and is an error, whereas all
    // zeros below count as an empty date.
    EXPECT_FALSE(DbfFile::read(dbfWithCell(dir, 'D', 8, 0xCC, "20240230"), t, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("laukā LAUKS nav datums: \"20240230\""))) << err.toStdString();
    ASSERT_TRUE(DbfFile::read(dbfWithCell(dir, 'D', 8, 0xCC, "00000000"), t, &err)) << err.toStdString();
    EXPECT_FALSE(t.records[0][0].isValid());
}

TEST(XmlTree, NestingAndNodesBeyondTheLimitsAreErrors) {
    // The limit itself passes and one level more fails; 200000 levels could exhaust the stack of
    // code that recursed without a limit.
    for (int depth : {XmlTree::kMaxDepth, XmlTree::kMaxDepth + 1, 200000}) {
        QByteArray xml;
        for (int i = 0; i < depth; ++i)
            xml += "<a>";
        for (int i = 0; i < depth; ++i)
            xml += "</a>";
        XmlTree t;
        QString err;
        const bool ok = t.parse(xml, &err);
        EXPECT_EQ(ok, depth <= XmlTree::kMaxDepth) << depth;
        if (ok) {
            EXPECT_EQ(t.serialize().count("<a>"), depth - 1); // the innermost is written <a/>
        } else {
            EXPECT_TRUE(err.contains(QStringLiteral("dziļāk par 256"))) << err.toStdString();
            // A failed parse leaves no partial tree behind.
            EXPECT_EQ(t.documentElement(), nullptr);
        }
    }
    QByteArray wide = "<a>";
    // The root counts as well, so kMaxNodes children make one element too many.
    for (int i = 0; i < XmlTree::kMaxNodes; ++i)
        wide += "<b/>";
    XmlTree t;
    QString err;
    EXPECT_FALSE(t.parse(wide + "</a>", &err));
    EXPECT_TRUE(err.contains(QStringLiteral("vairāk nekā 1000000 elementu"))) << err.toStdString();
}

TEST(DocxTemplate, SplitRunsReadAsOneAndKeepFormattingAndSpaces) {
    XmlTree t;
    ASSERT_TRUE(t.parse("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                        "<w:document xmlns:w=\"urn:w\"><w:body><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>"
                        "<w:r><w:rPr><w:b/></w:rPr><w:t>Sveiki &lt;NO</w:t></w:r><w:proofErr/>"
                        "<w:r><w:t>S&gt;</w:t><w:tab/><w:t xml:space=\"preserve\"> </w:t></w:r>"
                        "<w:hyperlink><w:r><w:t>!</w:t></w:r></w:hyperlink></w:p></w:body></w:document>"));
    XmlNode* p = t.documentElement()->firstChild(QStringLiteral("w:body"))->firstChild(QStringLiteral("w:p"));
    // The text is joined across runs, past the proofErr element and into the hyperlink; w:tab
    // reads as a tab, and the blank kept by xml:space survives.
    EXPECT_EQ(DocxTemplate::paragraphText(p), QStringLiteral("Sveiki <NOS>\t !"));
    // The new text takes the first run's formatting, here bold, and replaces the hyperlink's "!"
    // too. A line feed is written as w:br and reads back as a line feed.
    DocxTemplate::setParagraphText(p, QStringLiteral("Sveiki Jānis\n2. rinda\t "));
    EXPECT_EQ(DocxTemplate::paragraphText(p), QStringLiteral("Sveiki Jānis\n2. rinda\t "));
    const QByteArray out = t.serialize();
    EXPECT_TRUE(out.contains("<w:jc w:val=\"center\"/>"));
    EXPECT_TRUE(out.contains("<w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Sveiki Jānis</w:t><w:br/>"));
    EXPECT_TRUE(out.contains("xmlns:w=\"urn:w\""));
    XmlTree again;
    ASSERT_TRUE(again.parse(out));
    // Parsing the output and writing it again must change nothing, so repeated edits do not alter
    // the rest of the document.
    EXPECT_EQ(again.serialize(), out);
}

TEST(DocxTemplate, RefusesFilesThatAreNotDocx) {
    testlib::TempDir dir;
    QFile f(dir.file(QStringLiteral("vecs.doc")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // These eight bytes are the signature of the OLE compound file, the container of the older
    // .doc format, which is not a zip.
    f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    f.close();
    DocxTemplate d;
    QString err;
    EXPECT_FALSE(d.open(f.fileName(), &err));
    EXPECT_TRUE(err.contains(QStringLiteral(".docx")));
    // A valid zip with the right extension is still refused when it lacks the main document part,
    // and the message names that part.
    ASSERT_TRUE(proc::writeZip(dir.file(QStringLiteral("cits.docx")), {{"a.txt", "x"}}));
    EXPECT_FALSE(d.open(dir.file(QStringLiteral("cits.docx")), &err));
    EXPECT_TRUE(err.contains(QStringLiteral("word/document.xml")));
}

} // namespace
