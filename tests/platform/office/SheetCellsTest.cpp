/*
 * Checks the rules that turn raw spreadsheet cells into typed values and tables, without any
 * workbook file. A format code or built-in format number gives a NumberKind, the kind decides how
 * serialValue reads a serial number, and toTable lays out loose cells as titles and records. The
 * first two tests run tables of cases, and the last one builds RawSheet values by hand.
 */
#include "platform/office/SheetCells.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

using namespace office::sheetcells;

namespace {

// From 61 on, a serial counts days from 30.12.1899, so 45292 is 01.01.2024. Serials 1 to 59 lie
// one day later than that count, because the calendar gives 60 to a day that did not exist.
TEST(SheetCells, SerialNumbersBecomeTheDaysASpreadsheetShows) {
    const struct {
        double serial;
        // With Time, a fraction of a day gives a plain time, 0.5 being 12:00, while 45292.75 still
        // gives a date with its time. A negative Time stays a number.
        NumberKind kind;
        // The 1904 calendar starts at 0 on 01.01.1904, which is 1462 days later: its last day is
        // 2957003 instead of 2958465.
        bool date1904;
        // A serial outside the calendar comes back as the number itself. Negative fractions count
        // forward from the day below: -32000.25 is day -32001 plus 0.75, so 18:00.
        QVariant want;
    } cases[] = {
        {45292, NumberKind::Date, false, QDate(2024, 1, 1)},
        {36585, NumberKind::Date, false, QDate(2000, 2, 29)},
        {61, NumberKind::Date, false, QDate(1900, 3, 1)},
        {59, NumberKind::Date, false, QDate(1900, 2, 28)},
        {1, NumberKind::Date, false, QDate(1900, 1, 1)},
        {60, NumberKind::Date, false, 60.0}, // 29.02.1900 never was
        {2958465, NumberKind::Date, false, QDate(9999, 12, 31)},
        {2958465.5, NumberKind::Date, false, QDateTime(QDate(9999, 12, 31), QTime(12, 0))},
        {2958466, NumberKind::Date, false, 2958466.0},
        {1e300, NumberKind::Date, false, 1e300},
        // before 1900, as office suites write such dates: counted back from 30.12.1899
        {-1, NumberKind::Date, false, QDate(1899, 12, 29)},
        {-32000.25, NumberKind::Date, false, QDateTime(QDate(1812, 5, 19), QTime(18, 0))},
        {-693593, NumberKind::Date, false, QDate(1, 1, 1)},
        {-693594, NumberKind::Date, false, -693594.0},
        {-1, NumberKind::Date, true, QDate(1903, 12, 31)},
        {-0.5, NumberKind::Time, false, -0.5},
        {0, NumberKind::Date, true, QDate(1904, 1, 1)},
        {2957003, NumberKind::Date, true, QDate(9999, 12, 31)},
        {0.5, NumberKind::Time, false, QTime(12, 0)},
        {0.99999999, NumberKind::Time, false, QTime(23, 59, 59, 999)},
        {45292.75, NumberKind::Time, false, QDateTime(QDate(2024, 1, 1), QTime(18, 0))},
        {45292, NumberKind::Number, false, 45292.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(serialValue(c.serial, c.kind, c.date1904), c.want) << c.serial;
}

TEST(SheetCells, FormatCodesTellDatesTimesAndNumbers) {
    const struct {
        // Letters in quotes or brackets must not count, such as the d in "days" and [Red]. The m
        // is a month in "mmm yy" but minutes in "mm:ss", and a code with both date and time is a
        // Date.
        const char* code;
        NumberKind kind;
    } cases[] = {
        {"dd.mm.yyyy", NumberKind::Date},
        {"[$-426]DD.MM.YYYY\\ HH:MM", NumberKind::Date},
        {"mmm yy", NumberKind::Date},
        {"hh:mm:ss", NumberKind::Time},
        {"mm:ss", NumberKind::Time},
        {"[h]:mm", NumberKind::Time},
        {"h:mm AM/PM", NumberKind::Time},
        {"0.00%", NumberKind::Number},
        {"#,##0.00\\ [$€-426]", NumberKind::Number},
        {"#,##0.00 \"days\"", NumberKind::Number},
        {"[Red]0.00;[Blue]-0.00", NumberKind::Number},
        {"0.00E+00", NumberKind::Number},
        {"General", NumberKind::Number},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kindOfFormatCode(QString::fromUtf8(c.code)), c.kind) << c.code;
    EXPECT_EQ(kindOfBuiltinFormat(14), NumberKind::Date);
    EXPECT_EQ(kindOfBuiltinFormat(20), NumberKind::Time);
    EXPECT_EQ(kindOfBuiltinFormat(10), NumberKind::Number);
}

TEST(SheetCells, TablesRefuseUnnamedColumnsAndHugeGridsButNotGaps) {
    QString name;
    QStringList fields;
    QVector<QVector<QVariant>> rows;
    // Cells are row, column and value, counted from 0, and need not come in row order. Column B
    // has no title but no values either, so it is kept under an empty name.
    RawSheet gaps{QStringLiteral("L"),
                  {{0, 0, QStringLiteral("A")}, {0, 2, QStringLiteral("C")}, {900000, 2, 1.0}, {5, 0, 2.0}}};
    ASSERT_EQ(toTable(gaps, name, fields, rows), QString());
    EXPECT_EQ(fields, (QStringList{"A", "", "C"}));
    ASSERT_EQ(rows.size(), 900000);
    // Row 0 gives the titles, so sheet row 5 becomes record 4.
    EXPECT_EQ(rows[4][0], QVariant(2.0));
    EXPECT_EQ(rows.last()[2], QVariant(1.0));
    EXPECT_FALSE(rows[100][2].isValid());

    // Row 3, column 1 is B4 in spreadsheet terms: a value under a column without a title, which is
    // refused by its address.
    RawSheet unnamed{QStringLiteral("L"), {{0, 0, QStringLiteral("A")}, {3, 1, QStringLiteral("x")}}};
    EXPECT_TRUE(toTable(unnamed, name, fields, rows).contains(QStringLiteral("B4")));

    // Few cells are filled here, a full title row and 300 values in column A, but the table would
    // need every column in each record. It is that full grid which is refused.
    RawSheet wide{QStringLiteral("L"), {}};
    for (int c = 0; c < MaxColumns; ++c)
        wide.cells.append({0, c, QStringLiteral("k")});
    for (int r = 1; r <= 300; ++r)
        wide.cells.append({r, 0, 1.0});
    EXPECT_TRUE(toTable(wide, name, fields, rows).contains(QStringLiteral("šūnu")));
}

} // namespace
