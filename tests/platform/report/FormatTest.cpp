/*
 * Pins down the text that the report code gives for numbers, dates and codes. Numbers go through a
 * mask that rounds them and keeps the literal text around the digits, dates through a date mask or
 * a default form, and bar-code input through the check digit. The decimal separator is state
 * shared by formatting and parsing, so a test that changes it has to put it back.
 */
#include "platform/report/Format.h"
#include "platform/core/NumberFormat.h"
#include "platform/report/Render.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

using rep::formatValue;

TEST(ReportFormat, NumberMasks) {
    struct Case {
        double v;
        const char* mask;
        const char* out;
    } cases[] = {
        {2.675, "0.00", "2.68"}, // two decimals: the money rule on the decimal text
        {-2.675, "#0.00", "-2.68"},
        {0.125, "#0.00", "0.12"},
        {0.25, "#0.0", "0.3"}, // other masks: half away from zero
        {5, "#0", "5"},
        {0.4, "#0", "0"},
        {-0.004, "0.00", "0.00"}, // no "-0.00"
        {1234.5, "#0.000", "1234.500"},
        {0.5, ".00", ".50"},
        {0.12345, "0.000 %", "0.123 %"}, // literal percent, caller multiplies
        {123.454, "Bez PVN 0.00", "Bez PVN 123.45"},
        {150, "0.00 EUR", "150.00 EUR"},
        {3.1, "#0.0000000", "3.1000000"},
        {9.9999, "0.00", "10.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rep::formatNumber(c.v, QString::fromUtf8(c.mask)), QString::fromUtf8(c.out))
            << c.v << " " << c.mask;
}

TEST(ReportFormat, GeneralFormsAndDates) {
    EXPECT_EQ(formatValue(QVariant(), "#0.00"), "");
    EXPECT_EQ(formatValue(21.0, ""), "21");
    EXPECT_EQ(formatValue(0.1 + 0.2, ""), "0.3");
    EXPECT_EQ(formatValue(QStringLiteral("teksts"), "#0.00"), "teksts");
    EXPECT_EQ(formatValue(QDate(2024, 3, 5), "dd.mm.yyyy"), "05.03.2024");
    // A time of exactly midnight is left out of the default form, so this prints as a plain date,
    // while 07:08:09 below is kept.
    EXPECT_EQ(formatValue(QDateTime(QDate(2024, 3, 5), QTime(0, 0)), ""), "05.03.2024");
    EXPECT_EQ(formatValue(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), ""), "05.03.2024 07:08:09");
    EXPECT_EQ(formatValue(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), "dd.mm.yyyy hh:nn"),
              "05.03.2024 07:08");
    // After dd the letters mm mean the month, but after hh they mean the minutes, so this gives
    // 07:08 and not 07:03.
    EXPECT_EQ(formatValue(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), "hh:mm"), "07:08");

    // The separator outlives these checks, and the later ones expect a point. A failed EXPECT does
    // not return, so the line that sets it back is still reached.
    core::setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(rep::formatNumber(1234.5, "#0.00"), "1234,50");
    EXPECT_EQ(formatValue(2.5, ""), "2,5");
    bool ok = false;
    EXPECT_DOUBLE_EQ(rep::parseNumber(" 1234,50 ", &ok), 1234.5);
    EXPECT_TRUE(ok);
    core::setDecimalSeparator(QLatin1Char('.'));
    EXPECT_DOUBLE_EQ(rep::parseNumber("   12.300", &ok), 12.3);
    EXPECT_DOUBLE_EQ(rep::parseNumber("abc", &ok), 0.0);
    EXPECT_FALSE(ok);
}

TEST(ReportFormat, BarcodesAndQr) {
    EXPECT_EQ(rep::ean13Digits("400638133393"), "4006381333931"); // check digit added
    EXPECT_EQ(rep::ean13Digits("4006381333931"), "4006381333931");
    EXPECT_EQ(rep::ean13Digits("4006381333932"), ""); // wrong check digit
    EXPECT_EQ(rep::ean13Digits("40063813339A"), "");
    const auto qr = rep::qrModules(QStringLiteral("Rēķins Nr. 12 Счёт"));
    ASSERT_FALSE(qr.empty());
    // The smallest QR code has 21 modules a side, and the matrix must be square.
    EXPECT_GE(qr.size(), 21u);
    EXPECT_EQ(qr.size(), qr.front().size());
    EXPECT_TRUE(qr[0][0]);                               // finder pattern corner
    EXPECT_NE(rep::qrModules("a"), rep::qrModules("A")); // case kept
}
