/*
 * Drives TExcelExport as its callers do and then reads the finished workbook back with
 * SheetReader, so most expectations are about the file on disk and not about the writer's own
 * state. The path is the same nearly throughout: pick a sheet, add its columns, set cells, insert
 * the row, Close, read. The order matters, because columns must exist before the first row and
 * reading back needs Close first. What the writer reports is collected in lists the tests reach
 * through funkcijas() and zinojumi(). Those lists, the decimal separator and the DokumentuIzvade
 * folders are static state, so tests that change them clear or restore them.
 */
#include "tests/testlib/IzvadesFixture.h"

#include "common/output/Excelexport.h"
#include "platform/core/NumberFormat.h"
#include "platform/office/SheetReader.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <cstring>
#include <limits>
#include <sys/resource.h>

using office::SheetReader;
using office::SheetTable;

namespace {

// Reads one sheet back. A failed read is recorded with the reader's own reason but does not stop
// the test, and the table comes back as the reader left it, so callers check the row count with
// ASSERT before they index rows.
SheetTable lasit(const QString& path, const QString& lapa) {
    SheetTable t;
    QString err;
    EXPECT_TRUE(SheetReader::readSheet(path, lapa, t, &err)) << err.toStdString();
    return t;
}

// Takes one full row and one nearly empty row through the writer and checks names, types and
// values after reading. The inner block destroys the writer before the file is read.
TEST_F(IzvadesTests, ExcelWrittenRowsReadBackWithNamesTypesAndValues) {
    const QString garsTeksts(300, QLatin1Char('x'));
    {
        // A bare file name, without a folder, resolves into the test's directory, as the next
        // expectation shows.
        TExcelExport x(QStringLiteral("atskaite.xlsx"));
        EXPECT_EQ(x.FailaNosaukums(), QDir(dir.path()).filePath(QStringLiteral("atskaite.xlsx")));
        // The second argument is the column's type code. As the tests here bear out, 1 is text cut
        // at 255 characters, 3 and 6 are numbers, 9 is a date, 11 a date with time and 15 a long
        // text that may pass 255.
        x.AddColumn(QStringLiteral("Artikuls"), 1);
        // Becomes KOPĀ_PIECENOJUMS__PROCENTI_ in the sheet: letters go to upper case, and the
        // space and each bracket turn into an underscore, hence the two in the middle. The "&" and
        // "%" below become AND and PROC instead.
        x.AddColumn(QStringLiteral("KOPĀ Piecenojums (procenti)"), 6);
        x.AddColumn(QStringLiteral("Daudz"), 3);
        x.AddColumn(QStringLiteral("Datums"), 9);
        x.AddColumn(QStringLiteral("A&B"), 1);
        x.AddColumn(QStringLiteral("50%"), 6);
        x.AddColumn(QStringLiteral("Piezīmes"), 15);

        // Cells are addressed by the name given to AddColumn, in any letter case, and not by the
        // name the sheet ends up with.
        x.SetValue(QStringLiteral("artikuls"), QStringLiteral("Ābols ŽŪ"));
        // The comma is taken as a decimal mark here and the point in "1.25" a few lines below,
        // both under one separator setting.
        EXPECT_TRUE(x.SetValue(QStringLiteral("kopā piecenojums (procenti)"), QStringLiteral("12,5")));
        x.SetValue(QStringLiteral("DAUDZ"), QStringLiteral("7"));
        x.SetValue(QStringLiteral("Datums"), QStringLiteral("31.12.2024"));
        x.SetValue(QStringLiteral("a&b"), QStringLiteral("Молоко"));
        x.SetValue(QStringLiteral("50%"), QStringLiteral("1.25"));
        x.SetValue(QStringLiteral("Piezīmes"), garsTeksts);
        // An unknown column is refused by the return value alone. The check after Close that
        // nothing was reported covers this call too.
        EXPECT_FALSE(x.SetValue(QStringLiteral("Nav tādas"), QStringLiteral("1")));
        EXPECT_TRUE(x.InsertLine());

        // Nothing carries over; empty numbers become 0, texts longer than 255 are cut and said so.
        x.SetValue(QStringLiteral("Artikuls"), garsTeksts);
        EXPECT_TRUE(x.InsertLine());
        // Only the Artikuls text of the second row counts as cut. The 300 characters put into
        // Piezīmes in the first row went into a column of type 15 and are kept whole.
        EXPECT_EQ(x.NogrieztasVertibas(), 1);
        ASSERT_EQ(x.Bridinajumi().size(), 1);
        EXPECT_TRUE(x.Bridinajumi()[0].contains(QStringLiteral("ARTIKULS")));
        EXPECT_TRUE(x.Close());
    }
    // An empty list of reporting functions means no error was raised. The messages are streamed
    // only to explain a failure.
    EXPECT_TRUE(funkcijas().isEmpty()) << zinojumi().join(QLatin1Char('|')).toStdString();

    const SheetTable t =
        lasit(QDir(dir.path()).filePath(QStringLiteral("atskaite.xlsx")), QStringLiteral("Sheet1"));
    EXPECT_EQ(t.fieldNames, (QStringList{"ARTIKULS", "KOPĀ_PIECENOJUMS__PROCENTI_", "DAUDZ", "DATUMS",
                                         "AANDB", "50PROC", "PIEZĪMES"}));
    ASSERT_EQ(t.rows.size(), 2);
    const auto& r = t.rows[0];
    EXPECT_EQ(r[0], QVariant(QStringLiteral("Ābols ŽŪ")));
    EXPECT_EQ(r[1].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(r[1].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(r[2].toDouble(), 7);
    EXPECT_EQ(r[3], QVariant(QDate(2024, 12, 31)));
    EXPECT_EQ(r[4], QVariant(QStringLiteral("Молоко")));
    EXPECT_DOUBLE_EQ(r[5].toDouble(), 1.25);
    EXPECT_EQ(r[6].toString().size(), 300);
    const auto& r2 = t.rows[1];
    // The cut keeps the first 255 of the 300 characters. In the same row the number column that
    // was not set reads as 0, while the text column that was not set has no value at all.
    EXPECT_EQ(r2[0].toString(), QString(255, QLatin1Char('x')));
    EXPECT_EQ(r2[1].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(r2[1].toDouble(), 0);
    EXPECT_FALSE(r2[4].isValid());
}

// Two sheets share a column name but keep separate tables, and a file already lying under the
// target name is replaced.
TEST_F(IzvadesTests, ExcelSheetsGetTheirOwnTablesAndReplaceAnOldFile) {
    const QString path = dir.file(QStringLiteral("lapas.xlsx"));
    {
        // The three bytes written here are no workbook, so the later read can succeed only if the
        // writer really replaced the file.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    TExcelExport x(path);
    x.NewSheet(QStringLiteral("Kopā"));
    x.AddColumn(QStringLiteral("NOS"), 1);
    x.NewSheet(QStringLiteral("Rindas"));
    x.AddColumn(QStringLiteral("NOS"), 1);
    x.AddColumn(QStringLiteral("SUMMA"), 6);

    // Going back to a sheet by name finds the columns it was given earlier, so NOS can be set
    // without a second AddColumn.
    x.NewSheet(QStringLiteral("Kopā"));
    x.SetValue(QStringLiteral("NOS"), QStringLiteral("kopsumma"));
    EXPECT_FALSE(x.SetValue(QStringLiteral("SUMMA"), QStringLiteral("5"))); // a column of another sheet
    EXPECT_TRUE(x.InsertLine());
    x.NewSheet(QStringLiteral("Rindas"));
    for (int i = 1; i <= 3; ++i) {
        x.SetValue(QStringLiteral("NOS"), QStringLiteral("r%1").arg(i));
        x.SetValue(QStringLiteral("SUMMA"), QString::number(i * 1.5));
        // InsertLineToSheet makes the table with its first row here because Rindas is the current
        // sheet. For a sheet that is not current and has no table yet the call returns false,
        // which the test of failures covers.
        EXPECT_TRUE(x.InsertLineToSheet(QStringLiteral("Rindas")));
    }
    EXPECT_TRUE(x.Close());

    QVector<SheetTable> sheets;
    ASSERT_TRUE(SheetReader::read(path, sheets));
    ASSERT_EQ(sheets.size(), 2);
    // The name in the workbook is the one given to NewSheet with "1" added. The sheet used without
    // NewSheet is called Sheet and so appears as Sheet1.
    EXPECT_EQ(sheets[0].name, QStringLiteral("Kopā1"));
    EXPECT_EQ(sheets[0].rows.size(), 1);
    EXPECT_EQ(sheets[1].name, QStringLiteral("Rindas1"));
    ASSERT_EQ(sheets[1].rows.size(), 3);
    // The third row holds 3 * 1.5 = 4.5.
    EXPECT_DOUBLE_EQ(sheets[1].rows[2][1].toDouble(), 4.5);
}

// A writer asked for empty sheets closes a run without rows into a whole workbook of column rows
// (the old file gone); a sheet that got rows keeps them. Without it no file is made.
TEST_F(IzvadesTests, ExcelEmptySheetsOnRequest) {
    const QString path = dir.file(QStringLiteral("tukss.xlsx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        TExcelExport x(path);
        // Asks Close to write sheets that have columns but no rows. Left unset, a run without rows
        // produces no file, as the second writer below shows.
        x.TuksasLapas = true;
        x.AddColumn(QStringLiteral("NOS"), 1);
        x.AddColumn(QStringLiteral("SUMMA"), 6);
        x.NewSheet(QStringLiteral("Rindas"));
        x.AddColumn(QStringLiteral("NR"), 3);
        x.SetValue(QStringLiteral("NR"), QStringLiteral("4"));
        EXPECT_TRUE(x.InsertLine());
        EXPECT_TRUE(x.Close());
    }
    QVector<SheetTable> sheets;
    ASSERT_TRUE(SheetReader::read(path, sheets));
    ASSERT_EQ(sheets.size(), 2);
    // Rindas comes first although the default sheet got its columns earlier: a sheet with rows
    // goes ahead, and sheets without rows are added after it.
    EXPECT_EQ(sheets[0].name, QStringLiteral("Rindas1"));
    EXPECT_EQ(sheets[0].rows.size(), 1);
    EXPECT_EQ(sheets[1].name, QStringLiteral("Sheet1"));
    EXPECT_EQ(sheets[1].fieldNames, (QStringList{"NOS", "SUMMA"}));
    EXPECT_TRUE(sheets[1].rows.isEmpty());
    EXPECT_TRUE(funkcijas().isEmpty()) << zinojumi().join(QLatin1Char('|')).toStdString();
    {
        // This writer reuses the path of the workbook just checked. Close still returns true with
        // no rows, and the earlier workbook is gone afterwards, so a stale report cannot be taken
        // for the new one.
        TExcelExport x(path);
        x.AddColumn(QStringLiteral("NOS"), 1);
        EXPECT_TRUE(x.Close());
    }
    EXPECT_FALSE(QFile::exists(path));
}

// Looks up and changes numbers in rows already inserted, while the workbook is still open. The key
// value is matched literally, whatever characters it holds.
TEST_F(IzvadesTests, ExcelSelectAndUpdateDoubleUseBoundKeys) {
    const QString path = dir.file(QStringLiteral("pelna.xlsx"));
    TExcelExport x(path);
    x.AddColumn(QStringLiteral("Grupa"), 1);
    x.AddColumn(QStringLiteral("Peļņa"), 6);
    x.AddColumn(QStringLiteral("Peļņa Proc"), 6);
    // The middle key holds quotes and SQL words, which would break or widen a condition built by
    // pasting the text in. "Piens" appears twice to show what happens with duplicate keys. The
    // profits are 10, 20 and 30 in this order.
    const QStringList grupas{"Piens", "O'Brien' OR 1=1 --", "Piens"};
    for (int i = 0; i < grupas.size(); ++i) {
        x.SetValue(QStringLiteral("Grupa"), grupas[i]);
        x.SetValue(QStringLiteral("Peļņa"), QString::number(10 * (i + 1)));
        ASSERT_TRUE(x.InsertLine());
    }
    EXPECT_DOUBLE_EQ(x.SelectDouble(QString(), QStringLiteral("Peļņa"), QStringLiteral("Grupa"), grupas[1]),
                     20);
    // Two rows match "Piens", with 10 and 30, and the first one inserted is the answer.
    EXPECT_DOUBLE_EQ(
        x.SelectDouble(QString(), QStringLiteral("Peļņa"), QStringLiteral("Grupa"), QStringLiteral("Piens")),
        10);
    // A key without a row gives 0 and no report, so a caller cannot tell it from a stored 0.
    EXPECT_DOUBLE_EQ(
        x.SelectDouble(QString(), QStringLiteral("Peļņa"), QStringLiteral("Grupa"), QStringLiteral("Nav")),
        0);
    EXPECT_TRUE(funkcijas().isEmpty());

    // The number is rounded to two decimals before it is stored, so 12.499 reads back as 12.5.
    // Unlike SelectDouble, the update reaches every matching row: the read at the end finds 12.5
    // in both "Piens" rows and 0 in the one between.
    EXPECT_TRUE(x.UpdateDouble(QString(), QStringLiteral("Peļņa Proc"), 12.499, QStringLiteral("Grupa"),
                               QStringLiteral("Piens")));
    EXPECT_DOUBLE_EQ(x.SelectDouble(QString(), QStringLiteral("Peļņa Proc"), QStringLiteral("Grupa"),
                                    QStringLiteral("Piens")),
                     12.5);

    // An unknown column also gives 0, but this time with a report, which is what separates it from
    // a missing key.
    EXPECT_DOUBLE_EQ(x.SelectDouble(QString(), QStringLiteral("Nav kolonnas"), QStringLiteral("Grupa"),
                                    QStringLiteral("Piens")),
                     0);
    EXPECT_FALSE(x.UpdateDouble(QString(), QStringLiteral("Nav kolonnas"), 1, QStringLiteral("Grupa"),
                                QStringLiteral("x")));
    EXPECT_EQ(funkcijas(), (QStringList{"TExcelExport::SelectDouble", "TExcelExport::UpdateDouble"}));
    EXPECT_TRUE(zinojumi()[0].startsWith(QStringLiteral("Kļūda saņemot datus no XLSX faila !\nRinda:")));
    ASSERT_TRUE(x.Close());

    const SheetTable t = lasit(path, QStringLiteral("Sheet1"));
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_DOUBLE_EQ(t.rows[0][2].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(t.rows[1][2].toDouble(), 0);
    EXPECT_DOUBLE_EQ(t.rows[2][2].toDouble(), 12.5);
    EXPECT_EQ(t.rows[1][0].toString(), grupas[1]);
}

// Rows written long ago wait in the temporary file, not in memory; SelectDouble and UpdateDouble
// reach them there as well, a changed number in place and a changed text of another length by
// moving the rows after it, and rows still go on after both.
TEST_F(IzvadesTests, ExcelSelectAndUpdateReachRowsWrittenLongAgo) {
    const QString path = dir.file(QStringLiteral("tali.xlsx"));
    // QString::number keeps six significant digits by default, and the largest value here, 59999 *
    // 0.5 = 29999.5, just fits. With n above 200001 some halves would be rounded away and the
    // comparisons would fail.
    const int n = 60000; // several megabytes of rows
    // What Summa should hold after the update of group G3: rows with i % 7 == 3 carry 7.777
    // rounded to 7.78, the others keep i * 0.5.
    auto summa = [](int i) { return i % 7 == 3 ? 7.78 : i * 0.5; };
    {
        TExcelExport x(path);
        x.AddColumn(QStringLiteral("Grupa"), 1);
        x.AddColumn(QStringLiteral("Nr"), 3);
        x.AddColumn(QStringLiteral("Summa"), 6);
        x.AddColumn(QStringLiteral("Piezīme"), 1);
        for (int i = 0; i < n; ++i) {
            x.SetValue(QStringLiteral("Grupa"), QStringLiteral("G%1").arg(i % 7));
            x.SetValue(QStringLiteral("Nr"), QString::number(i));
            x.SetValue(QStringLiteral("Summa"), QString::number(i * 0.5));
            x.SetValue(QStringLiteral("Piezīme"),
                       QStringLiteral("rinda %1 ar tekstu, kas pilda bloku").arg(i));
            ASSERT_TRUE(x.InsertLine());
        }
        // The first, a middle and the last row: places far back in the store as well as the rows
        // written most recently.
        for (int nr : {0, 31234, n - 1})
            EXPECT_DOUBLE_EQ(
                x.SelectDouble(QString(), QStringLiteral("Summa"), QStringLiteral("Nr"), QString::number(nr)),
                nr * 0.5);
        // Changes about one row in seven over the whole store, old rows and recent ones alike.
        EXPECT_TRUE(x.UpdateDouble(QString(), QStringLiteral("Summa"), 7.777, QStringLiteral("Grupa"),
                                   QStringLiteral("G3")));
        // Piezīme is a text column, so the number is stored as the text "1.00", much shorter than
        // the sentence it replaces. The rows after 40000 therefore have to move.
        EXPECT_TRUE(x.UpdateDouble(QString(), QStringLiteral("Piezīme"), 1, QStringLiteral("Nr"),
                                   QStringLiteral("40000")));
        EXPECT_DOUBLE_EQ(x.SelectDouble(QString(), QStringLiteral("Piezīme"), QStringLiteral("Nr"),
                                        QStringLiteral("40000")),
                         1);
        // Row 3 belongs to G3 and must read 7.78. Row 40000 had its text changed, and 50003 and
        // the last row lie behind it, so they show whether the shift kept the later rows readable.
        for (int nr : {3, 40000, 50003, n - 1})
            EXPECT_DOUBLE_EQ(
                x.SelectDouble(QString(), QStringLiteral("Summa"), QStringLiteral("Nr"), QString::number(nr)),
                summa(nr))
                << nr;
        // A row inserted after both updates proves that appending goes on at the right place. Its
        // Summa is not set and reads as 0 at the end.
        x.SetValue(QStringLiteral("Grupa"), QStringLiteral("pēdējā"));
        ASSERT_TRUE(x.InsertLine());
        EXPECT_TRUE(x.Close());
    }
    EXPECT_TRUE(funkcijas().isEmpty()) << zinojumi().join(QLatin1Char('|')).toStdString();
    const SheetTable t = lasit(path, QString());
    ASSERT_EQ(t.rows.size(), n + 1);
    for (int i = 0; i < n; ++i) {
        const auto& r = t.rows[i];
        ASSERT_EQ(r[1].toInt(), i);
        ASSERT_DOUBLE_EQ(r[2].toDouble(), summa(i)) << i;
        ASSERT_EQ(r[3].toString(), i == 40000 ? QStringLiteral("1.00")
                                              : QStringLiteral("rinda %1 ar tekstu, kas pilda bloku").arg(i))
            << i;
    }
    EXPECT_EQ(t.rows[n][0].toString(), QStringLiteral("pēdējā"));
    EXPECT_DOUBLE_EQ(t.rows[n][2].toDouble(), 0);
}

// Each block brings about one kind of failure and checks the return value, the report and what is
// left on disk. The later blocks show that one failed row does not spoil the rest of the workbook.
TEST_F(IzvadesTests, ExcelFailuresAreReportedNeverSilent) {
    { // A sheet without columns cannot be created.
        TExcelExport x(QStringLiteral("tukss.xlsx"));
        x.NewSheet(QStringLiteral("A"));
        EXPECT_FALSE(x.InsertLine());
        EXPECT_EQ(funkcijas().value(0), QStringLiteral("TExcelExport::InsertLine"));
        EXPECT_TRUE(zinojumi().value(0).contains(dir.path()));
    }
    // Only the list of functions is emptied here. The messages go on piling up, which is why the
    // checks below look at the last one.
    IzvadesZinas::funkcijas().clear();
    { // Rows for a sheet whose table was never created.
        TExcelExport x(QStringLiteral("ab.xlsx"));
        x.NewSheet(QStringLiteral("A"));
        x.AddColumn(QStringLiteral("K"), 1);
        x.NewSheet(QStringLiteral("B"));
        x.AddColumn(QStringLiteral("K"), 1);
        x.NewSheet(QStringLiteral("A"));
        EXPECT_TRUE(x.InsertLine());
        // A is the current sheet and B has columns but no row yet, so B has no table.
        // InsertLineToSheet refuses the row instead of creating the table.
        EXPECT_FALSE(x.InsertLineToSheet(QStringLiteral("B")));
        EXPECT_TRUE(zinojumi().last().startsWith(QStringLiteral("Kļūda ievietojot XLSX failā !\nRinda:")));
        // Two columns of one name, and a number column given a text.
        x.NewSheet(QStringLiteral("C"));
        x.AddColumn(QStringLiteral("Dubults"), 1);
        // Names are compared in upper case, so "Dubults" and "dubults" clash. The clash shows up
        // at InsertLine, when the table is to be made.
        x.AddColumn(QStringLiteral("dubults"), 1);
        EXPECT_FALSE(x.InsertLine());
        x.NewSheet(QStringLiteral("D"));
        x.AddColumn(QStringLiteral("Skaitlis"), 6);
        x.SetValue(QStringLiteral("Skaitlis"), QStringLiteral("abc"));
        // A text in a number column fails the whole row. The message carries the statement, the
        // values and the reason. Five AddColumn calls have been made over the four sheets by now,
        // so Skaitlis has place 4 counted from zero, the last digit of PRM14.
        EXPECT_FALSE(x.InsertLine());
        // the statement, the row and the reason, numbered by the column's place among all sheets
        EXPECT_EQ(zinojumi().last(), QStringLiteral("Kļūda ievietojot XLSX failā !\nRinda:insert into [D1] "
                                                    "(SKAITLIS) values (:PRM14);\nabc\nKolonnā SKAITLIS "
                                                    "vērtība \"abc\" nav skaitlis"));
        // After a refused row the writer is still usable: a valid value in the same column goes
        // in, and Close succeeds despite the earlier failures.
        x.SetValue(QStringLiteral("Skaitlis"), QStringLiteral("2"));
        EXPECT_TRUE(x.InsertLine());
        EXPECT_TRUE(x.Close());
    }
    IzvadesZinas::funkcijas().clear();
    { // The 1001st column is refused and said.
        TExcelExport x(QStringLiteral("plats.xlsx"));
        for (int i = 0; i < 1000; ++i)
            ASSERT_TRUE(x.AddColumn(QStringLiteral("K%1").arg(i), 3));
        // Columns K0 to K999 fill the limit. The next one gives a warning, cells set for it are
        // refused, and the workbook keeps its 1000 columns.
        EXPECT_FALSE(x.AddColumn(QStringLiteral("K1000"), 3));
        EXPECT_FALSE(x.SetValue(QStringLiteral("K1000"), QStringLiteral("1")));
        EXPECT_EQ(x.Bridinajumi().size(), 1);
        EXPECT_TRUE(x.InsertLine());
        EXPECT_TRUE(x.Close());
        EXPECT_EQ(lasit(x.FailaNosaukums(), QString()).fieldNames.size(), 1000);
    }
    { // A folder that does not exist: the first row already fails.
        // The missing folder is not created. The failure comes with the first row, not as late as
        // Close.
        TExcelExport x(dir.file(QStringLiteral("nav/fails.xlsx")));
        x.AddColumn(QStringLiteral("K"), 1);
        EXPECT_FALSE(x.InsertLine());
        EXPECT_FALSE(QFile::exists(x.FailaNosaukums()));
    }
    IzvadesZinas::funkcijas().clear();
    { // A name that cannot be replaced: nothing written, and said so.
        // A directory takes the target name, so no file can be put there. The writer knows this
        // from construction on and is inert: InsertLine and Close both return false, yet only one
        // report is made and the directory stays.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("aiznemts.xlsx")));
        TExcelExport x(QStringLiteral("aiznemts.xlsx"));
        EXPECT_TRUE(x.Inerts());
        x.AddColumn(QStringLiteral("K"), 1);
        EXPECT_FALSE(x.InsertLine());
        EXPECT_FALSE(x.Close());
        EXPECT_EQ(funkcijas().size(), 1);
        EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("aiznemts.xlsx"))).isDir());
    }
}

// On Linux ru_maxrss is the highest resident size so far, in kilobytes. It never falls, so the
// difference of two readings is the growth of the peak, not the memory in use at that moment.
long peakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

TEST_F(IzvadesTests, ExcelHundredThousandRowsInFlatMemory) {
    const QString path = dir.file(QStringLiteral("liels.xlsx"));
    // Warm up allocators and libraries first, so only the rows can move the peak.
    {
        TExcelExport w(dir.file(QStringLiteral("silts.xlsx")));
        w.AddColumn(QStringLiteral("A"), 1);
        w.SetValue(QStringLiteral("A"), QStringLiteral("x"));
        w.InsertLine();
        w.Close();
    }
    // Taken after the warm-up and before the first row, so one-time costs of the libraries fall
    // outside the difference.
    const long before = peakRssKb();
    {
        TExcelExport x(path);
        const QStringList kol{"NOSAUKUMS", "ARTIKULS", "DAUDZUMS", "CENA", "SUMMA"};
        const int veidi[] = {1, 1, 3, 6, 6};
        for (int c = 0; c < kol.size(); ++c)
            x.AddColumn(kol[c], veidi[c]);
        for (int i = 0; i < 100000; ++i) {
            x.SetValue(QStringLiteral("NOSAUKUMS"),
                       QStringLiteral("Prece Nr. %1 ar garāku nosaukumu").arg(i));
            x.SetValue(QStringLiteral("ARTIKULS"), QStringLiteral("ART-%1").arg(i));
            x.SetValue(QStringLiteral("DAUDZUMS"), QString::number(i % 97));
            x.SetValue(QStringLiteral("CENA"), QStringLiteral("1.25"));
            x.SetValue(QStringLiteral("SUMMA"), QString::number((i % 97) * 1.25));
            ASSERT_TRUE(x.InsertLine());
        }
        ASSERT_TRUE(x.Close());
    }
    // Must be read before the workbook is loaded back: the reader holds all 100000 rows in memory
    // and would raise the peak itself. The limit below is 20 * 1024 kB, that is 20 MB.
    const long grewKb = peakRssKb() - before;
    // The rows themselves are tens of megabytes; the writer must not hold them.
    EXPECT_LT(grewKb, 20 * 1024) << "peak memory grew by " << grewKb << " kB";
    const SheetTable t = lasit(path, QString());
    ASSERT_EQ(t.rows.size(), 100000);
    EXPECT_EQ(t.rows[99999][1].toString(), QStringLiteral("ART-99999"));
}

} // namespace

namespace {

// A memo text past what a cell holds is cut at InsertLine with its row named; the workbook stays.
TEST_F(IzvadesTests, ExcelMemoPastTheCellLimitIsCutAndTheWorkbookKept) {
    // Only the second of three rows has a text too long, so the test shows that the warning names
    // the right row and that the rows around it are unharmed.
    const QString path = dir.file(QStringLiteral("garais.xlsx"));
    {
        TExcelExport x(path);
        x.AddColumn(QStringLiteral("Nr"), 3);
        x.AddColumn(QStringLiteral("Teksts"), 15);
        for (int i = 1; i <= 3; ++i) {
            x.SetValue(QStringLiteral("Nr"), QString::number(i));
            x.SetValue(QStringLiteral("Teksts"),
                       i == 2 ? QString(40000, QLatin1Char('g')) : QStringLiteral("īss"));
            EXPECT_TRUE(x.InsertLine());
        }
        EXPECT_EQ(x.NogrieztasVertibas(), 1);
        ASSERT_EQ(x.Bridinajumi().size(), 1);
        EXPECT_TRUE(x.Bridinajumi()[0].contains(QStringLiteral("2. rindā")))
            << x.Bridinajumi()[0].toStdString();
        EXPECT_TRUE(x.Close());
    }
    EXPECT_TRUE(funkcijas().isEmpty()) << zinojumi().join(QLatin1Char('|')).toStdString();
    const SheetTable t = lasit(path, QString());
    ASSERT_EQ(t.rows.size(), 3);
    // A column of type 15 is not cut at 255 characters but at the writer's own cell limit, which
    // is below the 40000 given.
    EXPECT_EQ(t.rows[1][1].toString().size(), TExcelExport::MaxSunasGarums);
    EXPECT_EQ(t.rows[2][0], QVariant(3.0));
}

} // namespace

namespace {

// A number and a text column, row by row, through SetValue with the number's general form or through
// SetSkaitlis with the number; the sheet's rows and every report.
struct SkaitluIzvade {
    QVector<QVector<QVariant>> rindas;
    QStringList zinojumi;
};

SkaitluIzvade rakstitSkaitlus(const QString& fails, const std::vector<double>& vertibas, bool kaSkaitli) {
    // Both lists are static and this function runs four times within one test, so without clearing
    // them each result would also contain the reports of the runs before.
    IzvadesZinas::funkcijas().clear();
    IzvadesZinas::zinojumi().clear();
    TExcelExport x(fails);
    x.AddColumn(QStringLiteral("Skaitlis"), 6);
    x.AddColumn(QStringLiteral("Teksts"), 1);
    x.AddColumn(QStringLiteral("Vesels"), 3);
    // Each value goes into all three columns, so one number is tried as a decimal, as a text and
    // in the column of type 3.
    for (double v : vertibas) {
        for (const char* k : {"Skaitlis", "Teksts", "Vesels"}) {
            const QString kolonna = QString::fromLatin1(k);
            if (kaSkaitli)
                x.SetSkaitlis(kolonna, v);
            else
                x.SetValue(kolonna, core::shortestText(v));
        }
        x.InsertLine();
    }
    // a number column left empty is 0 either way
    x.SetValue(QStringLiteral("Teksts"), QStringLiteral("tukšs"));
    x.InsertLine();
    EXPECT_TRUE(x.Close());
    SkaitluIzvade r;
    // Rows and reports are taken only after Close. The message about empty cells carries their
    // total, which is not known before the last row.
    r.rindas = lasit(x.FailaNosaukums(), QString()).rows;
    r.zinojumi = IzvadesZinas::zinojumi();
    return r;
}

} // namespace

// A number handed over as a number is the number its general form reads back as: fifteen significant
// digits, zero without a sign, the same text in a text column, and a value that is no number refused
// with the same report.
TEST_F(IzvadesTests, ExcelNumbersSetAsNumbersEqualTheirTexts) {
    // Picked for the edges of the conversion: the sign of zero, more than fifteen digits (0.1 +
    // 0.2 is stored slightly above 0.3 and must come out as 0.3), very small and very large
    // magnitudes, and two values that are no finite number.
    const std::vector<double> vertibas{0.0,
                                       -0.0,
                                       1.0 / 3,
                                       0.1 + 0.2,
                                       -2.5,
                                       123456789.123456789,
                                       1e20,
                                       -1.234567890123456e-5,
                                       0.000123456789012345,
                                       99999999999999.99,
                                       1e-310,
                                       5e305,
                                       std::numeric_limits<double>::infinity(),
                                       std::nan("")};
    // The whole comparison runs under both decimal marks, because the general form of a number is
    // text and the route through SetValue has to read it back.
    for (QChar atdalitajs : {QChar(u'.'), QChar(u',')}) {
        SCOPED_TRACE(QString(atdalitajs).toStdString());
        core::setDecimalSeparator(atdalitajs);
        const SkaitluIzvade teksti = rakstitSkaitlus(QStringLiteral("teksti.xlsx"), vertibas, false);
        const SkaitluIzvade skaitli = rakstitSkaitlus(QStringLiteral("skaitli.xlsx"), vertibas, true);
        // infinity and NaN: their rows kept with empty number cells, said once per workbook
        ASSERT_EQ(teksti.zinojumi.size(), 1);
        ASSERT_EQ(skaitli.zinojumi.size(), 1);
        // Four empty cells: infinity and NaN, each in the two number columns. The text column is
        // not counted.
        EXPECT_TRUE(teksti.zinojumi[0].contains(QStringLiteral(": 4\n"))) << teksti.zinojumi[0].toStdString();
        EXPECT_TRUE(skaitli.zinojumi[0].contains(QStringLiteral(": 4\n")));
        ASSERT_EQ(skaitli.rindas.size(), teksti.rindas.size());
        // One row for each value and one more for the row "tukšs", whose number columns were left
        // unset.
        ASSERT_EQ(skaitli.rindas.size(), qsizetype(vertibas.size()) + 1);
        for (qsizetype i = 0; i < teksti.rindas.size(); ++i) {
            SCOPED_TRACE(i);
            const auto &a = teksti.rindas[i], &b = skaitli.rindas[i];
            for (int c : {0, 2}) {
                // The bound on i keeps the extra last row from indexing past the end of vertibas.
                if (i < qsizetype(vertibas.size()) && !std::isfinite(vertibas[size_t(i)])) {
                    EXPECT_FALSE(a[c].isValid());
                    EXPECT_FALSE(b[c].isValid());
                    continue;
                }
                ASSERT_EQ(b[c].typeId(), QMetaType::Double);
                const double x = a[c].toDouble(), y = b[c].toDouble();
                // Compares the bits, since == would call 0.0 and -0.0 equal and miss a sign left
                // on zero.
                EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << x << " " << y;
            }
            EXPECT_EQ(b[1], a[1]);
        }
    }
    // The separator is set for the whole process, so the point is put back for the tests that
    // follow.
    core::setDecimalSeparator(u'.');
}

// A sheet finished early goes into the workbook in its place while later sheets are written: one
// finished before the sheet ahead of it waits for that one, and a finished sheet takes no more rows,
// changes or a new start. A sheet without rows is left to Close and TuksasLapas.
TEST_F(IzvadesTests, ExcelSheetsFinishedEarlyKeepTheirPlaceAndRefuseChanges) {
    // Begins a sheet and writes rows numbered from no up to but not including lidz. ASSERT_TRUE
    // needs a function returning void, which this lambda is. A failure there ends the lambda, not
    // the test.
    const auto rindas = [](TExcelExport& x, const QString& lapa, int no, int lidz) {
        x.NewSheet(lapa);
        x.AddColumn(QStringLiteral("NR"), 3);
        x.AddColumn(QStringLiteral("TEKSTS"), 1);
        for (int i = no; i < lidz; ++i) {
            x.SetSkaitlis(QStringLiteral("NR"), i);
            x.SetValue(QStringLiteral("TEKSTS"), QStringLiteral("%1 ā").arg(i));
            ASSERT_TRUE(x.InsertLine());
        }
    };
    const QString path = dir.file(QStringLiteral("agri.xlsx"));
    {
        TExcelExport x(path);
        // Needed for the sheet Tuksa, which gets a column but no row and would otherwise be
        // missing from the workbook.
        x.TuksasLapas = true;
        rindas(x, QStringLiteral("A"), 0, 30000); // past one block of the row store
        rindas(x, QStringLiteral("B"), 0, 3);
        x.LapaPabeigta(); // waits for A
        x.NewSheet(QStringLiteral("Tuksa"));
        x.AddColumn(QStringLiteral("K"), 1);
        x.LapaPabeigta(); // no table yet: nothing happens
        x.NewSheet(QStringLiteral("A"));
        // LapaPabeigta acts on the current sheet, so A is made current first. Coming back to it
        // this way does not drop its rows: all 30000 are found at the end.
        x.LapaPabeigta(); // A and B go
        EXPECT_TRUE(funkcijas().isEmpty()) << zinojumi().join(QLatin1Char('|')).toStdString();

        // A finished sheet may already be in the workbook, so each way of changing it must be
        // refused with its name: a further row, an update of a stored number and a new start
        // through NewSheet and InsertLine.
        x.SetSkaitlis(QStringLiteral("NR"), 1);
        EXPECT_FALSE(x.InsertLineToSheet(QStringLiteral("A")));
        EXPECT_TRUE(zinojumi().last().endsWith(QStringLiteral("Lapa A jau pabeigta")));
        EXPECT_FALSE(x.UpdateDouble(QStringLiteral("B"), QStringLiteral("NR"), 5, QStringLiteral("NR"),
                                    QStringLiteral("1")));
        x.NewSheet(QStringLiteral("B"));
        EXPECT_FALSE(x.InsertLine());
        EXPECT_TRUE(zinojumi().last().endsWith(QStringLiteral("Lapa B jau pabeigta")));
        // A new sheet can still be added after those refusals. It holds the numbers 5 and 6, so
        // its first cell reads 5.
        rindas(x, QStringLiteral("C"), 5, 7);
        EXPECT_TRUE(x.Close());
    }
    QVector<SheetTable> sheets;
    ASSERT_TRUE(SheetReader::read(path, sheets));
    ASSERT_EQ(sheets.size(), 4);
    // Tuksa was declared before C but stands last, because a sheet without rows is written only at
    // Close, after those that have rows.
    const QStringList vardi{"A1", "B1", "C1", "Tuksa1"};
    const int skaits[] = {30000, 3, 2, 0};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(sheets[s].name, vardi[s]);
        ASSERT_EQ(sheets[s].rows.size(), skaits[s]);
    }
    EXPECT_EQ(sheets[0].rows[29999][0].toDouble(), 29999);
    EXPECT_EQ(sheets[0].rows[29999][1].toString(), QStringLiteral("29999 ā"));
    EXPECT_EQ(sheets[1].rows[2][0].toDouble(), 2);
    EXPECT_EQ(sheets[2].rows[0][0].toDouble(), 5);
    EXPECT_EQ(sheets[3].fieldNames, QStringList{"K"});

    // dropped after a sheet went ahead: no file
    {
        TExcelExport x(dir.file(QStringLiteral("atmests.xlsx")));
        rindas(x, QStringLiteral("A"), 0, 10);
        x.LapaPabeigta();
        // Atmest is called instead of Close. Sheet A had already gone into the workbook, so this
        // also covers discarding something partly written.
        x.Atmest();
    }
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("atmests.xlsx"))));
}

// A long first sheet goes into the workbook while its rows still come (its part file lies beside
// the target before Close), and Close tells it once, as whole; a caller following Close's progress
// gets every row told; a sheet begun again, or a workbook dropped, leaves nothing of what went in.
TEST_F(IzvadesTests, ExcelFirstSheetGoesInAsItsRowsCome) {
    const int n = 5000; // well past one hand-over of rows
    const auto rindas = [](TExcelExport& x, int no, int lidz) {
        for (int i = no; i < lidz; ++i) {
            x.SetSkaitlis(QStringLiteral("NR"), i);
            x.SetValue(QStringLiteral("TEKSTS"), QStringLiteral("rinda %1 ā").arg(i));
            ASSERT_TRUE(x.InsertLine());
        }
    };
    const auto kolonnas = [](TExcelExport& x) {
        x.AddColumn(QStringLiteral("NR"), 3);
        x.AddColumn(QStringLiteral("TEKSTS"), 1);
    };
    // Counts the part files lying beside the target, told by ".~" in their names. One means that
    // rows are already streaming into a workbook, none that they still wait or that everything is
    // finished.
    const auto dalas = [&] {
        return QDir(dir.path()).entryList({QStringLiteral("*.~*")}, QDir::Files).size();
    };
    const QString path = dir.file(QStringLiteral("straume.xlsx"));
    QStringList gaita;
    const auto sekot = [&gaita](qint64 i, qint64 n) { gaita << QStringLiteral("%1/%2").arg(i).arg(n); };
    {
        TExcelExport x(path);
        // Setting Gaita before the rows holds the streaming back: no part file appears, and Close
        // writes the sheet itself and calls back once for each of the 5000 rows.
        x.Gaita = sekot;
        kolonnas(x);
        rindas(x, 0, n);
        EXPECT_EQ(dalas(), 0);
        ASSERT_TRUE(x.Close());
        EXPECT_EQ(gaita.size(), n);
        EXPECT_EQ(gaita.last(), QStringLiteral("5000/5000"));
    }
    EXPECT_EQ(lasit(path, QString()).rows.size(), n);
    gaita.clear();
    {
        TExcelExport x(path);
        kolonnas(x);
        rindas(x, 0, n);
        EXPECT_EQ(dalas(), 1);
        // Set only after the rows, so the sheet has been streaming already. Close then tells it in
        // a single step, "5000/5000", and the small second sheet row by row. Moving this line
        // above the rows would give the first case again.
        x.Gaita = sekot;
        x.NewSheet(QStringLiteral("Otra"));
        x.AddColumn(QStringLiteral("K"), 1);
        x.SetValue(QStringLiteral("K"), QStringLiteral("x"));
        ASSERT_TRUE(x.InsertLine());
        ASSERT_TRUE(x.Close());
        EXPECT_EQ(gaita, (QStringList{"5000/5000", "1/1"}));
    }
    EXPECT_EQ(dalas(), 0);
    EXPECT_TRUE(funkcijas().isEmpty()) << zinojumi().join(QLatin1Char('|')).toStdString();
    QVector<SheetTable> sheets;
    ASSERT_TRUE(SheetReader::read(path, sheets));
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].name, QStringLiteral("Sheet1"));
    EXPECT_EQ(sheets[0].fieldNames, (QStringList{"NR", "TEKSTS"}));
    ASSERT_EQ(sheets[0].rows.size(), n);
    for (int i : {0, 1234, n - 1}) {
        EXPECT_EQ(sheets[0].rows[i][0].toDouble(), i);
        EXPECT_EQ(sheets[0].rows[i][1].toString(), QStringLiteral("rinda %1 ā").arg(i));
    }
    EXPECT_EQ(sheets[1].rows.value(0).value(0).toString(), QStringLiteral("x"));

    { // begun again: only the rows after that
        TExcelExport x(path);
        kolonnas(x);
        rindas(x, 0, n);
        // Names the default sheet itself. With the next InsertLine it starts over: the 5000 rows
        // already handed over are discarded and the columns stay, so only the numbers 5000 to 5002
        // are left.
        x.NewSheet(QStringLiteral("Sheet"));
        rindas(x, n, n + 3);
        ASSERT_TRUE(x.Close());
    }
    const SheetTable t = lasit(path, QString());
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_EQ(t.rows[0][0].toDouble(), n);

    { // dropped: neither the file nor its part
        TExcelExport x(dir.file(QStringLiteral("atmests.xlsx")));
        kolonnas(x);
        rindas(x, 0, n);
        x.Atmest();
    }
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("atmests.xlsx"))));
    // Covers the blocks above as well: closing, starting over and dropping each leave no part file
    // behind.
    EXPECT_EQ(dalas(), 0);
    EXPECT_TRUE(funkcijas().isEmpty()) << zinojumi().join(QLatin1Char('|')).toStdString();
}

// Cells set by their column's number land as those set by name, in the sheet the number is of.
TEST_F(IzvadesTests, ExcelCellsSetByColumnNumber) {
    const QString path = dir.file(QStringLiteral("numuri.xlsx"));
    {
        TExcelExport x(path);
        int nr[2][2];
        for (int s = 0; s < 2; ++s) {
            x.NewSheet(QStringLiteral("L%1").arg(s));
            x.AddColumn(QStringLiteral("Nosaukums"), 1);
            x.AddColumn(QStringLiteral("Summa"), 6);
            // The lookup ignores letter case like SetValue does, and gives -1 for a name the
            // current sheet lacks.
            nr[s][0] = x.KolonnasNr(QStringLiteral("nosaukums"));
            nr[s][1] = x.KolonnasNr(QStringLiteral("Summa"));
            EXPECT_EQ(x.KolonnasNr(QStringLiteral("Nav")), -1);
        }
        // Numbers run over all sheets together. Columns of the same name in two sheets get
        // different numbers, so a number also tells which sheet is meant.
        EXPECT_NE(nr[0][0], nr[1][0]);
        // -1 is what a failed lookup returns. Passing it on is refused by the return value, as is
        // a number beyond the last column.
        EXPECT_FALSE(x.SetValue(-1, QStringLiteral("x")));
        EXPECT_FALSE(x.SetSkaitlis(1000, 1));
        for (int s = 0; s < 2; ++s) {
            x.NewSheet(QStringLiteral("L%1").arg(s));
            // The first row is set by number and the second by name. Both get 0.1 + 0.2, so equal
            // cells in the file show that the two routes treat a number alike.
            ASSERT_TRUE(x.SetValue(nr[s][0], QStringLiteral("pēc numura %1").arg(s)));
            ASSERT_TRUE(x.SetSkaitlis(nr[s][1], 0.1 + 0.2));
            ASSERT_TRUE(x.InsertLine());
            x.SetValue(QStringLiteral("Nosaukums"), QStringLiteral("pēc vārda"));
            x.SetSkaitlis(QStringLiteral("Summa"), 0.1 + 0.2);
            ASSERT_TRUE(x.InsertLine());
        }
        ASSERT_TRUE(x.Close());
    }
    for (int s = 0; s < 2; ++s) {
        // The sheet named L0 is stored as L01 and L1 as L11, because of the "1" added to each
        // name.
        const SheetTable t = lasit(path, QStringLiteral("L%1").arg(s) + QLatin1Char('1'));
        ASSERT_EQ(t.rows.size(), 2);
        EXPECT_EQ(t.rows[0][0].toString(), QStringLiteral("pēc numura %1").arg(s));
        EXPECT_EQ(t.rows[0][1], t.rows[1][1]);
    }
}

// Close tells its progress row by row with each sheet's row count, and only for what it writes
// itself: a sheet that went early is not told again.
TEST_F(IzvadesTests, ExcelCloseTellsItsProgressPerSheet) {
    TExcelExport x(QStringLiteral("gaita.xlsx"));
    QStringList gaita;
    x.Gaita = [&gaita](qint64 i, qint64 n) { gaita << QStringLiteral("%1/%2").arg(i).arg(n); };
    for (const auto& [lapa, rindas] : {std::pair{"Agri", 2}, {"A", 3}, {"B", 1}}) {
        x.NewSheet(QString::fromLatin1(lapa));
        x.AddColumn(QStringLiteral("NR"), 3);
        for (int i = 0; i < rindas; ++i) {
            x.SetSkaitlis(QStringLiteral("NR"), i);
            ASSERT_TRUE(x.InsertLine());
        }
        // Finishes the first sheet before Close, so its two rows must not appear in the progress.
        if (QLatin1String(lapa) == QLatin1String("Agri")) x.LapaPabeigta();
    }
    EXPECT_TRUE(gaita.isEmpty());
    EXPECT_TRUE(x.Close());
    // Three steps for A and one for B, each counted against the rows of its own sheet and not
    // against a total for the workbook.
    EXPECT_EQ(gaita, (QStringList{"1/3", "2/3", "3/3", "1/1"}));
}

namespace {

// A value no sheet holds leaves its cell empty and keeps the row, said once; a whole number past
// 15 digits keeps every digit as its text; dates are date cells, a text that is no date its text.
TEST_F(IzvadesTests, ExcelValuesASheetCannotHoldAndLongIntegers) {
    // Each case is one row. The expected QVariant fixes the type of the cell as well as its value:
    // a number, a text, or no value where the cell is left empty.
    const double inf = std::numeric_limits<double>::infinity();
    struct Gadijums {
        const char* teksts; // through SetValue, else the number through SetSkaitlis
        double skaitlis;
        QVariant sagaidams;
    };
    // The bounds lie between neighbouring cases: 1e300 is kept and 1e308 is not; 123456789012345
    // with 15 digits is a number, while 1234567890123456 with 16 becomes a text, because a double
    // cell holds only about 15 digits exactly.
    const std::vector<Gadijums> gadijumi{
        {nullptr, std::nan(""), QVariant()},
        {nullptr, inf, QVariant()},
        {nullptr, -inf, QVariant()},
        {nullptr, 1.5e308, QVariant()},
        {nullptr, 1e300, QVariant(1e300)},
        {"NaN", 0, QVariant()},
        {"-inf", 0, QVariant()},
        {"1e308", 0, QVariant()},
        {"123456789012345678", 0, QVariant(QStringLiteral("123456789012345678"))},
        {"-123456789012345678", 0, QVariant(QStringLiteral("-123456789012345678"))},
        {"1234567890123456", 0, QVariant(QStringLiteral("1234567890123456"))},
        {"123456789012345", 0, QVariant(123456789012345.0)},
        {"12,5", 0, QVariant(12.5)},
    };
    {
        TExcelExport x(QStringLiteral("robezas.xlsx"));
        x.AddColumn(QStringLiteral("Nr"), 3);
        // The third argument is a number format. It leaves the stored value alone: 12.5 reads back
        // as 12.5.
        x.AddColumn(QStringLiteral("Vertiba"), 6, QStringLiteral("#0.000"));
        x.AddColumn(QStringLiteral("Datums"), 9);
        x.AddColumn(QStringLiteral("Laiks"), 11);
        int nr = 0;
        for (const Gadijums& g : gadijumi) {
            x.SetSkaitlis(QStringLiteral("Nr"), ++nr);
            if (g.teksts)
                x.SetValue(QStringLiteral("Vertiba"), QString::fromLatin1(g.teksts));
            else
                x.SetSkaitlis(QStringLiteral("Vertiba"), g.skaitlis);
            // nr is already raised to 1 for the first row, so the first row takes index 1,
            // "1.2.2025", and the fifth wraps round to index 0, "31.12.2024". The expectations on
            // column 2 at the end follow this shift.
            const char* const datumi[] = {"31.12.2024", "1.2.2025", "nav datums", "", "2025-03-04"};
            x.SetValue(QStringLiteral("Datums"), QString::fromLatin1(datumi[nr % 5]));
            x.SetValue(QStringLiteral("Laiks"), QStringLiteral("31.12.2024 10:30:15"));
            EXPECT_TRUE(x.InsertLine()) << nr;
        }
        EXPECT_TRUE(x.Close());
        // The seven are NaN, both infinities and 1.5e308 given as numbers, and "NaN", "-inf" and
        // "1e308" given as texts.
        EXPECT_EQ(x.TuksasVertibas(), 7);
        // the first one named with its sheet, column and row
        EXPECT_EQ(
            x.Bridinajumi().value(0),
            QStringLiteral("Lapas Sheet kolonnas VERTIBA vērtība NAN 1. rindā nav ierakstāma izklājlapā: "
                           "šūna atstāta tukša"));
    }
    // An empty cell is not an error of the writer: no function of TExcelExport reports anything,
    // and one summary with the total comes through "msg".
    EXPECT_TRUE(funkcijas().filter(QStringLiteral("TExcelExport")).isEmpty())
        << zinojumi().join('|').toStdString();
    ASSERT_EQ(funkcijas(), QStringList{QStringLiteral("msg")});
    EXPECT_TRUE(zinojumi()[0].contains(QStringLiteral("tukšas: 7\n")));

    const SheetTable t = lasit(dir.file(QStringLiteral("robezas.xlsx")), QString());
    ASSERT_EQ(t.rows.size(), qsizetype(gadijumi.size()));
    for (qsizetype i = 0; i < t.rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& r = t.rows[i];
        EXPECT_EQ(r[0], QVariant(double(i + 1)));
        EXPECT_EQ(r[1], gadijumi[size_t(i)].sagaidams);
        EXPECT_EQ(r[3], QVariant(QDateTime(QDate(2024, 12, 31), QTime(10, 30, 15))));
    }
    EXPECT_EQ(t.rows[0][2], QVariant(QDate(2025, 2, 1)));
    // A text that is no date stays in the date column as text instead of being lost, while the
    // empty text of the next row gives an empty cell.
    EXPECT_EQ(t.rows[1][2], QVariant(QStringLiteral("nav datums")));
    EXPECT_FALSE(t.rows[2][2].isValid());
    EXPECT_EQ(t.rows[3][2], QVariant(QDate(2025, 3, 4)));
    EXPECT_EQ(t.rows[4][2], QVariant(QDate(2024, 12, 31)));
}

// A long integer key is still found and changed by SelectDouble and UpdateDouble.
TEST_F(IzvadesTests, ExcelSelectAndUpdateOverTaggedCells) {
    TExcelExport x(QStringLiteral("atslegas.xlsx"));
    x.AddColumn(QStringLiteral("Kods"), 3);
    x.AddColumn(QStringLiteral("Summa"), 6);
    // The two long keys differ only in the last digit, and as doubles both would be
    // 123456789012345680. They can be told apart only because integers this long are kept as text.
    for (const char* kods : {"123456789012345678", "7", "123456789012345679"}) {
        x.SetValue(QStringLiteral("Kods"), QString::fromLatin1(kods));
        x.SetSkaitlis(QStringLiteral("Summa"), kods[0] == '7' ? std::nan("") : 2.5);
        ASSERT_TRUE(x.InsertLine());
    }
    EXPECT_EQ(x.SelectDouble({}, QStringLiteral("Summa"), QStringLiteral("Kods"),
                             QStringLiteral("123456789012345679")),
              2.5);
    // The NaN given for key 7 left the cell empty, and an empty cell reads as 0 like a missing key
    // does.
    EXPECT_EQ(x.SelectDouble({}, QStringLiteral("Summa"), QStringLiteral("Kods"), QStringLiteral("7")), 0);
    // an empty cell takes the number: the rows are copied, the others kept
    EXPECT_TRUE(
        x.UpdateDouble({}, QStringLiteral("Summa"), 3.456, QStringLiteral("Kods"), QStringLiteral("7")));
    // Must change the first row only. If the keys were compared as doubles, the third row would
    // match too and lose its 2.5, which the last expectation would show.
    EXPECT_TRUE(x.UpdateDouble({}, QStringLiteral("Summa"), 1, QStringLiteral("Kods"),
                               QStringLiteral("123456789012345678")));
    EXPECT_TRUE(x.Close());
    const SheetTable t = lasit(x.FailaNosaukums(), QString());
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_EQ(t.rows[0], (QVector<QVariant>{QStringLiteral("123456789012345678"), 1.0}));
    // 3.456 is rounded to two decimals as in any other update, here into a cell that held no
    // number before.
    EXPECT_EQ(t.rows[1], (QVector<QVariant>{7.0, 3.46}));
    EXPECT_EQ(t.rows[2], (QVector<QVariant>{QStringLiteral("123456789012345679"), 2.5}));
}

// Without a report folder a bare name is a working copy in the user's private folder, never in the
// shared temporary folder: 0700, a name of its own, the same all through the run, gone at the end.
TEST_F(IzvadesTests, ExcelWorkingCopyStaysPrivate) {
    // With no report folder set, bare names go to DarbaMape. That folder does not exist yet, so
    // the test also covers its creation.
    DokumentuIzvade::AtskaisuKatalogs.clear();
    DokumentuIzvade::DarbaMape = dir.file(QStringLiteral("privata/kopijas"));
    QString cels;
    {
        TExcelExport x(QStringLiteral("ApgrIzversta.XLSX"));
        cels = x.FailaNosaukums();
        x.AddColumn(QStringLiteral("K"), 6);
        x.SetSkaitlis(QStringLiteral("K"), 1);
        EXPECT_TRUE(x.InsertLine());
        EXPECT_TRUE(x.Close());
    }
    // The writer is already destroyed here and the copy is still present. It stays until
    // DzestDarbaKopijas is called.
    const QFileInfo fi(cels);
    EXPECT_EQ(fi.absolutePath(), DokumentuIzvade::DarbaMape);
    EXPECT_TRUE(fi.fileName().startsWith(QStringLiteral("ApgrIzversta-")));
    EXPECT_TRUE(fi.fileName().endsWith(QStringLiteral(".XLSX")));
    EXPECT_NE(fi.fileName(), QStringLiteral("ApgrIzversta.XLSX"));
    EXPECT_FALSE(cels.startsWith(QDir::tempPath() + QLatin1Char('/') + fi.fileName()));
    EXPECT_TRUE(fi.isFile());
    // Masks out the owner's bits and expects the rest to be zero, so neither the group nor others
    // may read, write or enter the folder.
    EXPECT_EQ(QFileInfo(DokumentuIzvade::DarbaMape).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                   QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    // the next run of the report replaces its own copy
    EXPECT_EQ(DokumentuIzvade::PilnsCels(QStringLiteral("ApgrIzversta.XLSX")), cels);
    // Another report name gets another path, so two reports of one run do not overwrite each
    // other's copies.
    EXPECT_NE(DokumentuIzvade::PilnsCels(QStringLiteral("Cits.XLSX")), cels);
    DokumentuIzvade::DzestDarbaKopijas();
    EXPECT_FALSE(QFileInfo::exists(cels));

    // a folder others may read is no private folder: nothing is written there, and it is said
    const QString vala = dir.file(QStringLiteral("vala"));
    ASSERT_TRUE(QDir().mkpath(vala));
    // Qt's permission flags are hexadecimal digits for owner, user, group and others. 0x7755 lets
    // the group and others read and enter, which is enough for the folder to be refused.
    QFile::setPermissions(vala, QFile::Permissions(0x7755));
    DokumentuIzvade::DarbaMape = vala;
    {
        TExcelExport x(QStringLiteral("ApgrIzversta.XLSX"));
        x.AddColumn(QStringLiteral("K"), 6);
        EXPECT_FALSE(x.InsertLine());
    }
    EXPECT_EQ(funkcijas().value(0), QStringLiteral("TExcelExport::InsertLine"));
    EXPECT_TRUE(QDir(vala).isEmpty());
    // DarbaMape is static and points into this test's temporary directory, so it is cleared before
    // that directory goes away.
    DokumentuIzvade::DarbaMape.clear();
}

} // namespace

namespace {

// A folder under the working folder's name that others may enter is never used: the run makes a
// fresh one of its own.
TEST_F(IzvadesTests, ExcelWorkingFolderNeverOneOthersReach) {
    // Remembers the variable for restoring. A null array means it was not set at all, which
    // differs from set but empty, and the restoring below keeps that difference.
    const QByteArray agrakais = qgetenv("XDG_RUNTIME_DIR");
    const QString vide = dir.file(QStringLiteral("runtime"));
    const QString vala = vide + QStringLiteral("/zovade-kopijas");
    ASSERT_TRUE(QDir().mkpath(vala));
    // The folder the run would pick is made beforehand and opened to everyone, so a folder of the
    // expected name alone must not be enough for it to be used.
    QFile::setPermissions(vala, QFile::Permissions(0x7777));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(vide));
    DokumentuIzvade::AtskaisuKatalogs.clear();
    // The folder is chosen while the changed variable is in force. The variable is put back
    // straight after, before any expectation, so a failing one cannot leave it changed for other
    // tests.
    const QString mape = DokumentuIzvade::Katalogs();
    if (agrakais.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", agrakais);
    EXPECT_NE(mape, vala);
    ASSERT_TRUE(QFileInfo(mape).isDir()) << mape.toStdString();
    EXPECT_EQ(QFileInfo(mape).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther |
                                               QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup),
              QFile::Permissions());
    // Besides choosing another folder, the run must have left nothing in the open one.
    EXPECT_TRUE(QDir(vala).isEmpty());
    // The fresh folder is the run's own and need not lie inside the test's temporary directory, so
    // it is removed here explicitly.
    QDir(mape).removeRecursively();
}

} // namespace
