/*
 * Checks the mapping between calendar moments and a double that counts days from 30.12.1899, with
 * the time of day as its fraction, and the dd.MM.yyyy text of dates. Known pairs are converted
 * both ways, then a grid of dates and times makes the round trip, and the remaining cases pin
 * rounding, unusable input and strict parsing.
 */
#include "platform/core/DayNumber.h"
#include <cmath>
#include <gtest/gtest.h>

TEST(DayNumber, KnownDays) {
    // The whole part picks the day and the size of the fraction gives the time, also below zero:
    // -1.25 is day -1 (29.12.1899) plus 0.25 * 24 = 6 hours, where a linear count would give
    // -0.75.
    struct {
        QDateTime when;
        double days;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1899, 12, 31), QTime(0, 0)), 1.0},
        {QDateTime(QDate(1900, 1, 1), QTime(12, 0)), 2.5},
        {QDateTime(QDate(2024, 2, 29), QTime(0, 0)), 45351.0},
        {QDateTime(QDate(2024, 2, 29), QTime(18, 0)), 45351.75},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25}, // before the zero day the time still adds
        {QDateTime(QDate(1899, 12, 30), QTime(6, 0)), 0.25},
        {QDateTime(QDate(1800, 1, 1), QTime(0, 0)), -36522.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(core::dayNumber(c.when), c.days);
        EXPECT_EQ(core::fromDayNumber(c.days), c.when);
    }
    EXPECT_EQ(core::zeroDate(), QDate(1899, 12, 30));
    EXPECT_EQ(core::dayNumber(QDate(2024, 2, 29)), 45351.0);
    // The time is cut off, not rounded: .999 is 23:58:33.6 and still belongs to the 29th.
    EXPECT_EQ(core::dateFromDayNumber(45351.999), QDate(2024, 2, 29));
}

TEST(DayNumber, RoundTripsDatesAndTimesToTheMillisecond) {
    // One millisecond is about 1.2e-8 of a day, while doubles near the year 9999 (about 2.96
    // million days) lie some 5e-10 apart, so an exact comparison holds once the result is rounded
    // to milliseconds.
    const QTime times[] = {QTime(0, 0), QTime(0, 0, 0, 1), QTime(8, 30, 15, 250), QTime(23, 59, 59, 999)};
    const QDate dates[] = {QDate(1, 1, 1),      QDate(1752, 9, 14),  QDate(1899, 12, 28),
                           QDate(1899, 12, 29), QDate(1899, 12, 30), QDate(1900, 3, 1),
                           QDate(2000, 2, 29),  QDate(2038, 1, 19),  QDate(9999, 12, 31)};
    for (const QDate& d : dates)
        for (const QTime& t : times) {
            const QDateTime dt(d, t);
            EXPECT_EQ(core::fromDayNumber(core::dayNumber(dt)), dt) << dt.toString(Qt::ISODate).toStdString();
        }
}

TEST(DayNumber, EdgesAndInvalidValues) {
    // A time that rounds to the next midnight moves to the next day.
    EXPECT_EQ(core::fromDayNumber(10.9999999999), QDateTime(QDate(1900, 1, 10), QTime(0, 0)));
    // Below zero the rounding goes away from zero: the value is 8.64 microseconds short of -2, and
    // day -2 is 28.12.1899.
    EXPECT_EQ(core::fromDayNumber(-1.9999999999), QDateTime(QDate(1899, 12, 28), QTime(0, 0)));
    EXPECT_FALSE(core::fromDayNumber(NAN).isValid());
    EXPECT_FALSE(core::fromDayNumber(INFINITY).isValid());
    EXPECT_FALSE(core::fromDayNumber(1e300).isValid());
    // Invalid input shares 0.0 with 30.12.1899 at midnight, so the number alone cannot tell them
    // apart.
    EXPECT_EQ(core::dayNumber(QDate()), 0.0);
    EXPECT_EQ(core::dayNumber(QDateTime()), 0.0);
}

TEST(DateText, FormatsAndParsesStrictly) {
    EXPECT_EQ(core::dateText(QDate(2024, 2, 5)), "05.02.2024");
    EXPECT_EQ(core::dateText(QDate()), "");
    // the same text as Qt's dd.MM.yyyy, years of fewer digits and the edges of the four-digit ones too
    for (const QDate d : {QDate(1, 1, 1), QDate(999, 12, 31), QDate(1899, 12, 30), QDate(2024, 10, 9),
                          QDate(9999, 12, 31), QDate(10000, 1, 2), QDate(-1, 3, 4)})
        EXPECT_EQ(core::dateText(d), d.toString(QStringLiteral("dd.MM.yyyy"))) << d.toJulianDay();
    // Day and month take one or two digits, the year exactly four, and outer spaces are ignored; a
    // refused text gives the null date that {} stands for.
    struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"05.02.2024", QDate(2024, 2, 5)},
        {"5.2.2024", QDate(2024, 2, 5)},
        {" 29.02.2024 ", QDate(2024, 2, 29)},
        {"31.12.1899", QDate(1899, 12, 31)},
        {"31.02.2024", {}},
        {"29.02.2023", {}},
        {"00.01.2024", {}},
        {"01.13.2024", {}},
        {"1.2.24", {}},
        {"20.12.26", {}},
        {"15.01.202", {}},
        {"15.01.20260", {}},
        {"1.12.2026", QDate(2026, 12, 1)},
        {"2024-02-05", {}},
        {"05.02.2024.", {}},
        {"05/02/2024", {}},
        {"a5.02.2024", {}},
        {"", {}},
        {"005.02.2024", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::parseDate(QString::fromLatin1(c.text)), c.date) << c.text;
}

TEST(DateText, DateTimeShowsTimeOnlyWhenSet) {
    // Midnight counts as no time, so a moment at exactly 00:00 reads like a bare date.
    EXPECT_EQ(core::dateTimeText(QDateTime(QDate(2024, 2, 5), QTime(0, 0))), "05.02.2024");
    EXPECT_EQ(core::dateTimeText(QDateTime(QDate(2024, 2, 5), QTime(9, 5, 7))), "05.02.2024 09:05:07");
    EXPECT_EQ(core::dateTimeText(QDateTime()), "");
}
