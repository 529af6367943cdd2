/*
 * Writes workbooks with XlsxWriter and reads them back with SheetReader, so most tests check the
 * two together, while old .xls fixtures cover reading alone. The writer takes a sheet first, then
 * rows or unboxed cells, and ends with close, which reports whether the file could be made, or
 * with abandon, which leaves the target as it was. Reading with titles takes the first row as
 * field names, so record 0 is sheet row 2; reading by position keeps that row as a record. Errors
 * name the sheet or cell concerned, and the tests check those texts.
 */
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/XlsxNames.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace office;

namespace {

// Each kind of value goes through a file and must come back with its type, including markup
// characters, outer spaces and gaps in the middle of a row.
TEST(SheetRoundTrip, TextNumbersDatesAndGapsComeBack) {
    testlib::TempDir dir;
    const QString path = dir.file(QStringLiteral("t.xlsx"));
    {
        XlsxWriter w(path);
        ASSERT_TRUE(w.addSheet(QStringLiteral("Preces")));
        ASSERT_TRUE(w.writeRow({QStringLiteral("NOSAUKUMS"), QStringLiteral("CENA"), QStringLiteral("DATUMS"),
                                QStringLiteral("LAIKS"), QStringLiteral("PIEZĪMES"), QStringLiteral("PL")}));
        ASSERT_TRUE(
            w.writeRow({QStringLiteral("Ābols <&> \"x\""), 1.25, QDate(2024, 3, 5),
                        QDateTime(QDate(2024, 12, 31), QTime(13, 45, 10)), QVariant(), QTime(7, 30, 15)}));
        ASSERT_TRUE(
            w.writeRow({QStringLiteral("Молоко"), -3, QVariant(), QVariant(),
                        QStringLiteral("  ar atstarpēm "), QVariant::fromValue(qint64(123456789012345678))}));
        // Adding a sheet ends the one before it: the next row goes to Otra as its title row.
        ASSERT_TRUE(w.addSheet(QStringLiteral("Otra")));
        ASSERT_TRUE(w.writeRow({QStringLiteral("K")}));
        QString err;
        ASSERT_TRUE(w.close(&err)) << err.toStdString();
    }
    QVector<SheetTable> s;
    QString err;
    ASSERT_TRUE(SheetReader::read(path, s, &err)) << err.toStdString();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].name, QStringLiteral("Preces"));
    EXPECT_EQ(s[0].fieldNames, (QStringList{"NOSAUKUMS", "CENA", "DATUMS", "LAIKS", "PIEZĪMES", "PL"}));
    ASSERT_EQ(s[0].rows.size(), 2);
    const auto& r = s[0].rows[0];
    EXPECT_EQ(r[0], QVariant(QStringLiteral("Ābols <&> \"x\"")));
    EXPECT_EQ(r[1].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(r[1].toDouble(), 1.25);
    EXPECT_EQ(r[2], QVariant(QDate(2024, 3, 5)));
    EXPECT_EQ(r[3].toDateTime(), QDateTime(QDate(2024, 12, 31), QTime(13, 45, 10)));
    // The empty cell holds its place, so the time after it is still found in column 5.
    EXPECT_FALSE(r[4].isValid());
    EXPECT_EQ(r[5], QVariant(QTime(7, 30, 15))); // a typed time cell, not its text
    EXPECT_EQ(s[0].rows[1][0], QVariant(QStringLiteral("Молоко")));
    EXPECT_DOUBLE_EQ(s[0].rows[1][1].toDouble(), -3);
    EXPECT_EQ(s[0].rows[1][4], QVariant(QStringLiteral("  ar atstarpēm ")));
    // an integer past 15 digits keeps every digit as its text
    EXPECT_EQ(s[0].rows[1][5], QVariant(QStringLiteral("123456789012345678")));
    // Field names are found without regard to case.
    EXPECT_EQ(s[0].fieldIndex(QStringLiteral("cena")), 1);
    // A sheet with a title row alone is a table with no records, not an error.
    EXPECT_TRUE(s[1].rows.isEmpty());

    SheetTable one;
    // The sheet is found without regard to case, and the table carries the name as the workbook
    // spells it.
    ASSERT_TRUE(SheetReader::readSheet(path, QStringLiteral("otra"), one));
    EXPECT_EQ(one.name, QStringLiteral("Otra"));
    EXPECT_FALSE(SheetReader::readSheet(path, QStringLiteral("Nav"), one, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("Nav")));
}

// The binary format has to give the same typed values as the new one: numbers as doubles, dates as
// dates and Unicode text intact.
TEST(SheetReader, ReadsOldXlsWorkbooks) {
    QVector<SheetTable> s;
    QString err;
    ASSERT_TRUE(SheetReader::read(QStringLiteral(OFFICE_FIXTURES "/preces.xls"), s, &err))
        << err.toStdString();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].fieldNames, (QStringList{"ARTIKULS", "NOSAUKUMS", "CENA", "DATUMS"}));
    ASSERT_EQ(s[0].rows.size(), 2);
    EXPECT_EQ(s[0].rows[0][1], QVariant(QStringLiteral("Ābols zaļais")));
    EXPECT_DOUBLE_EQ(s[0].rows[0][2].toDouble(), 1.25);
    EXPECT_EQ(s[0].rows[0][3].toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(s[0].rows[1][1], QVariant(QStringLiteral("Молоко")));
    EXPECT_EQ(s[1].name, QStringLiteral("Otra"));
}

TEST(SheetReader, ClearErrorsForMissingAndForeignFiles) {
    testlib::TempDir dir;
    QVector<SheetTable> s;
    QString err;
    EXPECT_FALSE(SheetReader::read(dir.file(QStringLiteral("nav.xlsx")), s, &err));
    EXPECT_TRUE(err.startsWith(QStringLiteral("Fails neeksistē")));
    QFile f(dir.file(QStringLiteral("teksts.xls")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ne tabula");
    // Closing flushes the text to disk before the reader opens the file. The name stays available
    // from the closed QFile.
    f.close();
    EXPECT_FALSE(SheetReader::read(f.fileName(), s, &err));
    EXPECT_FALSE(err.isEmpty());
}

// Covers values a cell cannot hold as they are: null dates become empty cells, early dates become
// texts, and a text that is too long is refused without losing the row.
TEST(XlsxWriter, DatesWithoutSpreadsheetDaysBooleansAndOverlongTexts) {
    testlib::TempDir dir;
    const QString path = dir.file(QStringLiteral("d.xlsx"));
    {
        XlsxWriter w(path);
        ASSERT_TRUE(w.addSheet(QStringLiteral("L")));
        ASSERT_TRUE(w.writeRow({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        ASSERT_TRUE(w.writeRow({QDate(), QDate(1899, 12, 31), true}));
        ASSERT_TRUE(w.writeRow({QDateTime(), QDateTime(QDate(1812, 6, 1), QTime(8, 5)), false}));
        QString err;
        // The address is row and column counted from 1: the title is row 1 and two records follow,
        // so this is row 4, column 1. The call returns false, yet the row is written with that
        // cell left empty.
        EXPECT_FALSE(w.writeRow({QString(40000, QLatin1Char('x')), 2, QDate(9999, 12, 31)}, &err));
        EXPECT_TRUE(err.contains(QStringLiteral("(4, 1)"))) << err.toStdString();
        // A refused cell does not end the workbook: later rows and close still succeed.
        ASSERT_TRUE(w.writeRow({QStringLiteral("pēc")}));
        ASSERT_TRUE(w.close(&err)) << err.toStdString();
    }
    SheetTable t;
    QString err;
    // With an empty sheet name the workbook's only sheet is read.
    ASSERT_TRUE(SheetReader::readSheet(path, QString(), t, &err)) << err.toStdString();
    ASSERT_EQ(t.rows.size(), 4);
    EXPECT_FALSE(t.rows[0][0].isValid());
    // The writer turns days before 1900 into text in the form dd.mm.yyyy, with the time added for
    // a QDateTime, so they come back as strings.
    EXPECT_EQ(t.rows[0][1], QVariant(QStringLiteral("31.12.1899")));
    EXPECT_EQ(t.rows[0][2], QVariant(true));
    EXPECT_FALSE(t.rows[1][0].isValid());
    EXPECT_EQ(t.rows[1][1], QVariant(QStringLiteral("01.06.1812 08:05:00")));
    EXPECT_EQ(t.rows[1][2], QVariant(false));
    EXPECT_FALSE(t.rows[2][0].isValid()); // the cell it could not take; the rest of the row stays
    EXPECT_EQ(t.rows[2][1], QVariant(2.0));
    EXPECT_EQ(t.rows[2][2], QVariant(QDate(9999, 12, 31)));
    EXPECT_EQ(t.rows[3][0], QVariant(QStringLiteral("pēc")));
}

// Unboxed rows: texts as given, numbers as numbers, an empty text or a non-finite number as an
// empty cell, and a text past what a cell holds refused by name while the rest of its row stays.
TEST(XlsxWriter, UnboxedCellsKeepTheRulesOfRows) {
    testlib::TempDir dir;
    const QString path = dir.file(QStringLiteral("c.xlsx"));
    using C = XlsxWriter::Cell;
    {
        XlsxWriter w(path);
        ASSERT_TRUE(w.addSheet(QStringLiteral("L")));
        const C galva[] = {{"A"}, {"B"}, {"C"}};
        ASSERT_TRUE(w.writeCells(galva, 3));
        // A cell is either a text or, with a null text, a number. An empty text is neither and
        // leaves the cell empty.
        const C rinda[] = {{"Ābols"}, {nullptr, -0.5}, {""}};
        ASSERT_TRUE(w.writeCells(rinda, 3));
        // The cell takes a bare pointer into this array, so the array has to live until writeCells
        // has returned.
        const QByteArray gars(40000, 'x');
        // The NaN in column 1 becomes an empty cell without an error. Only the long text is
        // reported, as (3, 2), and the 3 behind it is still written.
        const C garaRinda[] = {{nullptr, std::nan("")}, {gars.constData()}, {nullptr, 3}};
        QString err;
        EXPECT_FALSE(w.writeCells(garaRinda, 3, &err));
        EXPECT_TRUE(err.contains(QStringLiteral("(3, 2)"))) << err.toStdString();
        ASSERT_TRUE(w.close(&err)) << err.toStdString();
    }
    SheetTable t;
    QString err;
    ASSERT_TRUE(SheetReader::readSheet(path, QString(), t, &err)) << err.toStdString();
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.rows[0], (QVector<QVariant>{QStringLiteral("Ābols"), -0.5, QVariant()}));
    EXPECT_EQ(t.rows[1], (QVector<QVariant>{QVariant(), QVariant(), 3.0}));
}

// Texts are encoded into a reused buffer; the bytes must be those of QString::toUtf8, lone
// surrogates included, so a value reads the same whichever way it reached the workbook.
TEST(XlsxWriter, TextBytesAreThoseOfQtsOwnEncoding) {
    // The cases are an empty text, two- to four-byte characters, a lone high and a lone low
    // surrogate, a high one at the very end, and a high one standing before a valid pair.
    const QString teksti[] = {QString(),
                              QStringLiteral("Ābols ŽŪ"),
                              QStringLiteral("Молоко"),
                              QString::fromUtf8("€ 😀 x"),
                              QString(QChar(0xD800)),
                              QString(QChar(0xDC00)) + QLatin1Char('a'),
                              QLatin1Char('a') + QString(QChar(0xD83D)),
                              QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00)};
    // The leading byte shows that appendUtf8 adds to the buffer and does not overwrite it.
    QByteArray buferis("x");
    for (const QString& t : teksti) {
        // Cuts the buffer back to that one byte, so each text is appended to the same starting
        // state.
        buferis.resize(1);
        // The return value is the number of bytes added, not the new size of the buffer.
        EXPECT_EQ(appendUtf8(buferis, t), t.toUtf8().size());
        EXPECT_EQ(buferis.mid(1), t.toUtf8()) << t.toUtf8().toHex().toStdString();
    }
}

TEST(XlsxWriter, BadSheetNamesAndUnwritableFilesFail) {
    testlib::TempDir dir;
    XlsxWriter w(dir.file(QStringLiteral("x.xlsx")));
    QString err;
    EXPECT_FALSE(w.addSheet(QStringLiteral("a/b"), &err));
    // Sheet names may have at most 31 characters, so 32 is the first length refused.
    EXPECT_FALSE(w.addSheet(QString(32, QLatin1Char('x')), &err));
    EXPECT_FALSE(w.addSheet(QStringLiteral("'a"), &err));
    EXPECT_FALSE(w.addSheet(QString(), &err));
    EXPECT_FALSE(w.writeRow({1}, &err)); // no sheet yet
    ASSERT_TRUE(w.addSheet(QStringLiteral("Lapa")));
    // Sheet names differing only in case count as the same, so LAPA collides with Lapa.
    EXPECT_FALSE(w.addSheet(QStringLiteral("LAPA"), &err));
    EXPECT_EQ(err, QStringLiteral("Nederīgs lapas nosaukums \"LAPA\": tāda lapa jau ir"));
    // The folder nav does not exist. Sheets and rows are still accepted, and the failure shows
    // only in close, so a caller has to check its result.
    XlsxWriter nav(dir.file(QStringLiteral("nav/x.xlsx")));
    ASSERT_TRUE(nav.addSheet(QStringLiteral("A")));
    ASSERT_TRUE(nav.writeRow({1}));
    EXPECT_FALSE(nav.close(&err));
    EXPECT_FALSE(err.isEmpty());
}

} // namespace

// readTables gives the sheets and, after them, a table for each usable named range. Names that do
// not describe one block on a sheet of the workbook are passed over without an error.
TEST(SheetReader, NamedRangesReadAsTablesOfTheirOwn) {
    testlib::TempDir dir;
    const QString path = dir.file(QStringLiteral("n.xlsx"));
    {
        XlsxWriter w(path);
        ASSERT_TRUE(w.addSheet(QStringLiteral("Eksports 1")));
        // The empty column C parts two tables standing side by side on one sheet, which the ranges
        // below pick out separately.
        ASSERT_TRUE(
            w.writeRow({QStringLiteral("NR"), QStringLiteral("SUMMA"), QVariant(), QStringLiteral("ART")}));
        ASSERT_TRUE(w.writeRow({QStringLiteral("A-1"), 10, QVariant(), QStringLiteral("X1")}));
        ASSERT_TRUE(w.writeRow({QStringLiteral("A-2"), 2.5, QVariant(), QStringLiteral("Y1")}));
        ASSERT_TRUE(w.writeRow({QStringLiteral("ārpus"), 99, QVariant(), QStringLiteral("Z1")}));
        ASSERT_TRUE(w.close());
    }
    // HEAD1 stops a row short of the data and DETAIL1 is a whole column. The other names yield no
    // table: a hidden filter range, a single cell, a pair of separate cells, and a range on a
    // sheet that does not exist.
    testlib::addDefinedNames(
        path, QStringLiteral("<definedName name=\"HEAD1\">'Eksports 1'!$A$1:$B$3</definedName>"
                             "<definedName name=\"DETAIL1\">'Eksports 1'!$D:$D</definedName>"
                             "<definedName name=\"_xlnm._FilterDatabase\" hidden=\"1\">"
                             "'Eksports 1'!$A$1:$B$4</definedName>"
                             "<definedName name=\"VIENAI\" localSheetId=\"0\">'Eksports 1'!$A$1"
                             "</definedName>"
                             "<definedName name=\"DIVAS\">'Eksports 1'!$A$1,'Eksports 1'!$D$1"
                             "</definedName>"
                             "<definedName name=\"CITA\">Nav!$A$1:$B$2</definedName>"));
    QVector<SheetTable> t;
    QString err;
    ASSERT_TRUE(SheetReader::readTables(path, t, &err)) << err.toStdString();
    QStringList names;
    for (const SheetTable& s : t)
        names << s.name;
    EXPECT_EQ(names, (QStringList{"Eksports 1", "HEAD1", "DETAIL1"}));
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[1].fieldNames, (QStringList{"NR", "SUMMA"}));
    // The range covers rows 1 to 3: one row of titles and two records. The fourth row, with 99,
    // stays out.
    ASSERT_EQ(t[1].rows.size(), 2);
    EXPECT_EQ(t[1].rows[1][0], QVariant(QStringLiteral("A-2")));
    EXPECT_DOUBLE_EQ(t[1].rows[1][1].toDouble(), 2.5);
    EXPECT_EQ(t[2].fieldNames, (QStringList{"ART"}));
    // A whole-column range ends where the sheet's data ends, so it has the title ART and three
    // records.
    EXPECT_EQ(t[2].rows.size(), 3);
    // the plain reading lists sheets only
    ASSERT_TRUE(SheetReader::read(path, t, &err));
    EXPECT_EQ(t.size(), 1);
}

namespace {

// Without a title row: the first row is a record, columns go by position from the first column even
// when it is empty, empty rows stay in their places, and a column of texts and numbers reads as text
// while a column of numbers only keeps its numbers.
TEST(SheetReader, SheetByPositionKeepsEveryRowAndReadsMixedColumnsAsText) {
    testlib::TempDir dir;
    const QString path = dir.file(QStringLiteral("poz.xlsx"));
    {
        XlsxWriter w(path);
        ASSERT_TRUE(w.addSheet(QStringLiteral("Pirmā")));
        // This sheet comes first so that the named read below has to search for its sheet, and the
        // unnamed one has another to find.
        ASSERT_TRUE(w.writeRow({QStringLiteral("x")}));
        ASSERT_TRUE(w.addSheet(QStringLiteral("Sheet1")));
        ASSERT_TRUE(w.writeRow({QVariant(), QStringLiteral("Artikuls"), QStringLiteral("Daudz")}));
        // A row without cells still takes its place, so the next row is sheet row 3.
        ASSERT_TRUE(w.writeRow({}));
        ASSERT_TRUE(w.writeRow({QVariant(), 12345.0, 2.5, QDate(2026, 12, 18)}));
        // The longest row, with five cells, sets the width of the whole table.
        ASSERT_TRUE(w.writeRow({QVariant(), QStringLiteral("A-7"), 0.0, QDate(2026, 12, 19), true}));
        QString err;
        ASSERT_TRUE(w.close(&err)) << err.toStdString();
    }
    SheetTable t;
    QString err;
    ASSERT_TRUE(SheetReader::readSheetByPosition(path, QStringLiteral("sheet1"), t, &err))
        << err.toStdString();
    EXPECT_EQ(t.name, QStringLiteral("Sheet1"));
    // Fields are named F and the column's position from 1, so the empty column A is still F1.
    EXPECT_EQ(t.fieldNames, (QStringList{"F1", "F2", "F3", "F4", "F5"}));
    ASSERT_EQ(t.rows.size(), 4);
    EXPECT_EQ(t.rows[0][1], QVariant(QStringLiteral("Artikuls")));
    // The empty row is padded to the full width with five invalid values.
    EXPECT_EQ(t.rows[1], QVector<QVariant>(5));
    // column B and C hold a title beside numbers: text; D holds dates only, E one logical value
    EXPECT_EQ(t.rows[2][1], QVariant(QStringLiteral("12345")));
    EXPECT_EQ(t.rows[2][2], QVariant(QStringLiteral("2.5")));
    EXPECT_EQ(t.rows[3][1], QVariant(QStringLiteral("A-7")));
    EXPECT_EQ(t.rows[3][2], QVariant(QStringLiteral("0")));
    EXPECT_EQ(t.rows[2][3], QVariant(QDate(2026, 12, 18)));
    EXPECT_EQ(t.rows[3][4], QVariant(true));
    EXPECT_FALSE(t.rows[2][0].isValid());

    // the first sheet when no name is given; the titled read of the same sheet is unchanged
    ASSERT_TRUE(SheetReader::readSheetByPosition(path, QString(), t, &err));
    // With an empty name the first sheet, Pirmā, is read, and its single row is a record.
    EXPECT_EQ(t.rows, (QVector<QVector<QVariant>>{{QStringLiteral("x")}}));
    EXPECT_FALSE(SheetReader::readSheetByPosition(path, QStringLiteral("Nav"), t, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("Nav")));

    // an old binary workbook: its title row is a record and the price column becomes text
    ASSERT_TRUE(
        SheetReader::readSheetByPosition(QStringLiteral(OFFICE_FIXTURES "/preces.xls"), QString(), t, &err))
        << err.toStdString();
    // The same workbook gives two records when read with titles; here its title row makes a third.
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_EQ(t.rows[0][0], QVariant(QStringLiteral("ARTIKULS")));
    EXPECT_EQ(t.rows[1][2], QVariant(QStringLiteral("1.25")));
    // A title above dates makes that column text too, so the date comes back as dd.mm.yyyy.
    EXPECT_EQ(t.rows[1][3], QVariant(QStringLiteral("05.03.2024")));
}

} // namespace

// A workbook dropped after rows were written leaves no file, and no open row file behind however
// often it happens.
TEST(XlsxWriter, AbandonedWorkbooksLeaveNoFileAndNoOpenFiles) {
    testlib::TempDir dir;
    const QString path = dir.file(QStringLiteral("atmests.xlsx"));
    // Counts this process's open descriptors that lead to files through /proc, so the test needs
    // Linux.
    const auto atvertie = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files).size(); };
    // The count is taken after the folder is made and before any writer exists, so whatever a
    // writer leaves open shows as a difference.
    const qsizetype pirms = atvertie();
    // Twenty rounds with two sheets each would make even one forgotten file per workbook plain in
    // the count.
    for (int i = 0; i < 20; ++i) {
        XlsxWriter w(path);
        ASSERT_TRUE(w.addSheet(QStringLiteral("A")));
        ASSERT_TRUE(w.addSheet(QStringLiteral("B")));
        ASSERT_TRUE(w.writeRow({1.5, QStringLiteral("x")}));
        ASSERT_TRUE(w.writeRow({2.5, QStringLiteral("y")}));
        w.abandon();
        // Closing after abandon succeeds and does nothing, so a caller may run the same ending on
        // both paths.
        EXPECT_TRUE(w.close()); // nothing left to write
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(atvertie(), pirms);
}

// A sheet far larger than one piece of XML, texts with characters XML cannot hold, a number
// format of the caller's own; and a workbook given up leaves the file it would have replaced.
TEST(XlsxWriter, LongSheetsControlCharactersAndOwnFormats) {
    // numbers read back as their 16 significant digits give them, whichever text makes them
    const double skaitli[] = {0.1 + 0.2,
                              1.0 / 3,
                              1e-7,
                              123456.789,
                              2.5e20,
                              -0.0001234,
                              1e15,
                              9007199254740993.0,
                              5e-324,
                              1.7976931348623157e308,
                              9.99999999999999e307,
                              4.35,
                              100.0 / 7};
    testlib::TempDir dir;
    const QString path = dir.file(QStringLiteral("l.xlsx"));
    {
        XlsxWriter w(path);
        ASSERT_TRUE(w.addSheet(QStringLiteral("Garā & <lapa>")));
        ASSERT_TRUE(w.writeRow({QStringLiteral("N"), QStringLiteral("T")}));
        // Record i holds i * 0.5 and its own number as text, so a row lost or doubled anywhere
        // would shift the last ones checked below.
        for (int i = 0; i < 30000; ++i)
            ASSERT_TRUE(w.writeRow({i * 0.5, QStringLiteral("rinda %1").arg(i)}));
        // The literal is split after \x01 because a hex escape takes in all hex digits that
        // follow, and the b would become part of it.
        ASSERT_TRUE(w.writeRow({1, QStringLiteral("a\x01"
                                                  "b\rc\td")}));
        // Asking again for the same code gives the same number, and General is format 0.
        const int tris = w.numberFormat(QStringLiteral("0.000"));
        EXPECT_EQ(w.numberFormat(QStringLiteral("0.000")), tris);
        EXPECT_EQ(w.numberFormat(QStringLiteral("General")), 0);
        // The third member is the format number. The code 0.000 is a plain number format, so the
        // cell still reads back as the double 2.5.
        const XlsxWriter::Cell c[] = {{nullptr, 2.5, tris}, {"beigas"}};
        ASSERT_TRUE(w.writeCells(c, 2));
        for (const double v : skaitli)
            ASSERT_TRUE(w.writeRow({v}));
        QString err;
        ASSERT_TRUE(w.close(&err)) << err.toStdString();
    }
    SheetTable t;
    QString err;
    ASSERT_TRUE(SheetReader::readSheet(path, QString(), t, &err)) << err.toStdString();
    EXPECT_EQ(t.name, QStringLiteral("Garā & <lapa>"));
    // Before the listed numbers come 30000 counted rows, the one with control characters and the
    // one with its own format, so they start at record 30002.
    ASSERT_EQ(t.rows.size(), 30002 + qsizetype(std::size(skaitli)));
    for (size_t i = 0; i < std::size(skaitli); ++i) {
        // the largest double's 16 digits would round past what a double holds: it keeps all 17
        const double sespadsmit = QString::number(skaitli[i], 'g', 16).toDouble();
        EXPECT_EQ(t.rows[30002 + qsizetype(i)][0].toDouble(),
                  std::isfinite(sespadsmit) ? sespadsmit : skaitli[i])
            << skaitli[i];
    }
    EXPECT_EQ(t.rows[29999], (QVector<QVariant>{29999 * 0.5, QStringLiteral("rinda 29999")}));
    // Control characters come back as visible _xHHHH_ marks, \x01 and the carriage return alike,
    // and a tab is kept as it is.
    EXPECT_EQ(t.rows[30000][1], QVariant(QStringLiteral("a_x0001_b_x000D_c\td")));
    EXPECT_EQ(t.rows[30001], (QVector<QVariant>{2.5, QStringLiteral("beigas")}));

    // Takes the finished file's bytes before a second writer is pointed at the same path, to show
    // afterwards that giving up changed nothing.
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
        XlsxWriter w(path);
        ASSERT_TRUE(w.addSheet(QStringLiteral("A")));
        ASSERT_TRUE(w.writeRow({1}));
        w.abandon();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // Nothing else may remain in the folder, so a temporary file left by either writer would fail
    // the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("l.xlsx")});
}
