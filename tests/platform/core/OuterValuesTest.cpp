/*
 * Pins how values from outside files are read: numbers, whole numbers, dates, lines and workbook
 * cells. parseOuterNumber knows no place and answers a bad text with no value; the readers given
 * an OuterPlace throw core::Error, whose Latvian message names the file, the line and the field.
 * Numbers pass two gates, first the form the format allows and then the limits of their
 * OuterNumber kind. An empty cell means no value, whereas an empty text given to outerDate is an
 * error.
 */
#include "platform/core/OuterValues.h"
#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using core::OuterNumber;
using core::OuterPlace;

// Stricter than core::parseNumber: the decimal mark has to be the format's own, and an exponent is
// taken only where the format allows it. Spaces around the number are dropped, but one inside
// refuses it, as in 1 000.
TEST(OuterValues, NumbersAreReadOnlyAsTheFormatWritesThem) {
    struct Case {
        const char* text;
        core::OuterNumberFormat format;
        std::optional<double> value;
    };
    // The second member allows the exponent. Even then 1e400 is refused, as it lies beyond the
    // largest double, about 1.8e308.
    const core::OuterNumberFormat withExponent{u'.', true};
    const Case cases[] = {
        {"12.5", core::kPointFormat, 12.5},
        {" -3 ", core::kPointFormat, -3},
        {"+0.25", core::kPointFormat, 0.25},
        {"12,5", core::kPointFormat, std::nullopt},
        {"12,5", core::kCommaFormat, 12.5},
        {"12.5", core::kCommaFormat, std::nullopt},
        {"1.2.3", core::kPointFormat, std::nullopt},
        {"NaN", core::kPointFormat, std::nullopt},
        {"inf", core::kPointFormat, std::nullopt},
        {"1e3", core::kPointFormat, std::nullopt},
        {"1e3", withExponent, 1000},
        {"1e99999", withExponent, std::nullopt},
        {"1e400", withExponent, std::nullopt},
        {"", core::kPointFormat, std::nullopt},
        {"-", core::kPointFormat, std::nullopt},
        {"12 kg", core::kPointFormat, std::nullopt},
        {"-0", core::kPointFormat, 0},
        {"1 000", core::kPointFormat, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto v = core::parseOuterNumber(QString::fromUtf8(c.text), c.format);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
        // Both must hold a value before either is read; a mismatch has already been reported
        // above.
        if (v && c.value) {
            EXPECT_EQ(*v, *c.value) << c.text;
            // -0 equals 0 in the comparison above, so the sign needs a check of its own.
            EXPECT_FALSE(std::signbit(*v) && *v == 0) << c.text;
        }
    }
}

TEST(OuterValues, ARefusedValueNamesTheFileTheLineAndTheValue) {
    const OuterPlace at{QStringLiteral("PAY.TXT"), 7};
    // Runs the read and returns the text of its error. A read that throws nothing gives an empty
    // string, which fails the comparisons below, so a missing error cannot pass unnoticed.
    auto message = [](auto&& read) {
        try {
            read();
        } catch (const core::Error& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(
        message([&] { core::outerNumber(u"abc", at, QStringLiteral("daudzums"), OuterNumber::Quantity); }),
        "Failā PAY.TXT 7. rindā: daudzums \"abc\" nav skaitlis. Nekas nav ielasīts; izlabojiet failu un "
        "lasiet to vēlreiz.");
    // The text is a well-formed number, so it passes the first gate and is refused by the limits
    // for a price.
    EXPECT_TRUE(message([&] {
                    core::outerNumber(u"100000000000000000000", at, QStringLiteral("cena"),
                                      OuterNumber::Price);
                }).contains("cena 1e+20 ir ārpus pieļaujamā"));
    EXPECT_TRUE(message([&] {
                    core::checkOuterNumber(1e308, at, QStringLiteral("daudzums"), OuterNumber::Quantity);
                }).contains("7. rindā"));
    // A NaN fails both a less-than and a greater-than test, so a check of limits alone could let
    // it through.
    EXPECT_TRUE(message([&] {
                    core::checkOuterNumber(std::numeric_limits<double>::quiet_NaN(), at,
                                           QStringLiteral("summa"), OuterNumber::Sum);
                }).contains("summa nav skaitlis"));
    // The last argument false forbids negative values.
    EXPECT_TRUE(message([&] {
                    core::outerNumber(u"-1", at, QStringLiteral("cena"), OuterNumber::Price,
                                      core::kPointFormat, false);
                }).contains("nevar būt negatīvs"));
    EXPECT_TRUE(message([&] {
                    core::outerNumber(u"2.5", at, QStringLiteral("skaits"), OuterNumber::Count);
                }).contains("nav vesels skaitlis"));
    EXPECT_EQ(core::outerNumber(u"1000000000", at, QStringLiteral("daudzums"), OuterNumber::Quantity), 1e9);
    // Doubles of this size lie 16 apart, so the literal ending in 678 is already stored as the one
    // ending in 680. The expected value is that stored number.
    EXPECT_EQ(core::outerWholeNumber(123456789012345678.0, at, QStringLiteral("kods")), 123456789012345680LL);
    EXPECT_TRUE(message([&] { core::outerWholeNumber(1e22, at, QStringLiteral("kods")); }).contains("kods"));
    // This is 2 to the 63rd, one more than the largest 64-bit integer. That largest integer itself
    // rounds up to the same double, so comparing against it with "not greater" would let this
    // value in and overflow the conversion.
    EXPECT_TRUE(message([&] {
                    core::outerWholeNumber(9223372036854775808.0, at, QStringLiteral("kods"));
                }).contains("nav vesels"));
}

TEST(OuterValues, DatesThatDoNotExistAreRefused) {
    const OuterPlace at{QStringLiteral("akcija.xlsx"), 3};
    EXPECT_EQ(core::outerDate(u"28.02.2026", at, QStringLiteral("sākums"), u"dd.MM.yyyy"),
              QDate(2026, 2, 28));
    // Qt by default places a two-digit year in the 1900s; here 26 has to come out as 2026.
    EXPECT_EQ(core::outerDate(u"260228", at, QStringLiteral("diena"), u"yyMMdd"), QDate(2026, 2, 28));
    // The text must fit the format to its end: 2026-02-28 is a real date in the wrong form, and
    // the last one has a letter left over.
    for (const char* bad : {"31.02.2026", "00.00.0000", "2026-02-28", "", "28.02.2026x"})
        EXPECT_THROW(core::outerDate(QString::fromUtf8(bad), at, QStringLiteral("sākums"), u"dd.MM.yyyy"),
                     core::Error)
            << bad;
    EXPECT_THROW(core::outerDate(u"0000-00-00", at, QStringLiteral("sākums"), u"yyyy-MM-dd"), core::Error);
}

// A carriage return with a line feed is one line end, and either of them alone is one too.
TEST(OuterValues, LinesSplitOnEveryLineEndAndALineTooLongIsRefused) {
    const OuterPlace f{QStringLiteral("a.txt")};
    EXPECT_EQ(core::outerLines("a\r\nb\nc\rd", f), (QList<QByteArray>{"a", "b", "c", "d"}));
    // Empty lines at the end are dropped, but one in the middle stays, so the lines after it keep
    // their numbers. The space before b is kept as well.
    EXPECT_EQ(core::outerLines("a\n\n b\n\n\r\n", f), (QList<QByteArray>{"a", "", " b"}));
    EXPECT_TRUE(core::outerLines("", f).isEmpty());
    try {
        // The place given has no line number; the 2 in the message is counted by outerLines
        // itself. The second line holds 100 bytes, one over the limit of 99.
        core::outerLines("ok\n" + QByteArray(100, 'x') + "\n", f, 99);
        FAIL();
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().startsWith("Failā a.txt 2. rindā: rinda ir garāka par 99 baitiem"))
            << e.message().toStdString();
    }
}

} // namespace

namespace {

TEST(OuterValues, EitherMarkAndWorkbookCells) {
    EXPECT_EQ(core::parseOuterNumber(u"12,5", core::kPointOrCommaFormat), 12.5);
    EXPECT_EQ(core::parseOuterNumber(u"12.5", core::kPointOrCommaFormat), 12.5);
    // With both marks present the text is refused, not read as grouped thousands.
    EXPECT_FALSE(core::parseOuterNumber(u"1.234,5", core::kPointOrCommaFormat));
    EXPECT_FALSE(core::parseOuterNumber(u"1,2,3", core::kPointOrCommaFormat));

    const OuterPlace v{QStringLiteral("L.xlsx"), 4};
    // These test whether there is a value, not whether it is zero. A cell of spaces counts as
    // empty.
    EXPECT_FALSE(core::outerCellNumber(QVariant(), v, "cena", OuterNumber::Price));
    EXPECT_FALSE(core::outerCellNumber(QStringLiteral("  "), v, "cena", OuterNumber::Price));
    EXPECT_EQ(core::outerCellNumber(2.5, v, "cena", OuterNumber::Price), 2.5);
    EXPECT_EQ(core::outerCellNumber(QStringLiteral("2,5"), v, "cena", OuterNumber::Price), 2.5);
    // A QVariant would convert true to 1 without complaint, so the cell's type has to be looked at
    // first. 1e308 is a valid double and fails on the limits for a price.
    const struct {
        QVariant cell;
        const char* message;
    } refused[] = {
        {1e308, "Failā L.xlsx 4. rindā: cena 1e+308 ir ārpus"},
        {std::numeric_limits<double>::quiet_NaN(), "Failā L.xlsx 4. rindā: cena nav skaitlis"},
        {QStringLiteral("NaN"), "Failā L.xlsx 4. rindā: cena \"NaN\" nav skaitlis"},
        {true, "Failā L.xlsx 4. rindā: cena \"true\" nav skaitlis"},
        {QDate(2026, 1, 1), "Failā L.xlsx 4. rindā: cena"},
    };
    for (const auto& r : refused) {
        try {
            core::outerCellNumber(r.cell, v, "cena", OuterNumber::Price);
            ADD_FAILURE() << r.message;
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(r.message))) << e.message().toStdString();
        }
    }

    EXPECT_FALSE(core::outerCellDate(QVariant(), v, "datums", {u"dd.MM.yyyy"}));
    EXPECT_EQ(core::outerCellDate(QDate(2026, 2, 28), v, "datums", {u"dd.MM.yyyy"}), QDate(2026, 2, 28));
    // The text lacks the leading zeros of the first format; fitting one format of the list is
    // enough.
    EXPECT_EQ(core::outerCellDate(QStringLiteral("1.3.2026"), v, "datums", {u"dd.MM.yyyy", u"d.M.yyyy"}),
              QDate(2026, 3, 1));
    // A text shaped like one of the formats is still refused when the calendar has no such day, as
    // with 31 February.
    for (const char* t : {"31.02.2026", "0000-00-00", "rīt"})
        EXPECT_THROW(core::outerCellDate(QString::fromUtf8(t), v, "datums", {u"dd.MM.yyyy", u"yyyy-MM-dd"}),
                     core::Error)
            << t;
}

} // namespace
