/*
 * Pins how numbers become text and text becomes numbers, through masks, shortest text, lenient
 * parsing and printf-like formats. The decimal separator is shared state: setDecimalSeparator
 * changes what later formatting calls write, while a separator passed as an argument wins over it.
 * The tests are mostly tables of input and expected text, written with a point and then checked
 * with a comma as well. Text made by formatFloat and shortestText is also fed back to parseNumber,
 * so a change in one side shows up against the other.
 */
#include "platform/core/NumberFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include <cmath>
#include <gtest/gtest.h>

// Every test sets the separator it needs and restores the point afterwards.
class NumberFormat : public testing::Test {
protected:
    // Runs after a failed test too, so a comma left set, as the mask test leaves it, does not
    // reach the next test's expected texts.
    void TearDown() override { core::setDecimalSeparator(u'.'); }
};

namespace {
// The expected text is kept with a point; the comma form is derived from it in the test.
struct MaskCase {
    const char16_t* mask;
    double value;
    const char16_t* point;
};

const MaskCase kMaskCases[] = {
    {u"#0", 12.5, u"13"},
    {u"#0", 0.4, u"0"},
    {u"#0", -0.4, u"0"}, // no "-0"
    {u"#0.0", 2.25, u"2.3"},
    {u"0.00", 2.675, u"2.68"},
    {u"0.00", 1.005, u"1.00"}, // two decimals are money: half to even
    {u"0.00", -1.005, u"-1.00"},
    {u"0.00 EUR", 0.125, u"0.12 EUR"},
    {u"#0.0", 0.25, u"0.3"}, // other masks round half away from zero
    {u"0.000", 1.0005, u"1.001"},
    {u"0.00", -0.001, u"0.00"},
    {u"#0.00", 1234567.891, u"1234567.89"},
    {u"#0.000", 0.0005, u"0.001"},
    {u"0.000", 12, u"12.000"},
    {u"#0.0000", 1.23456, u"1.2346"},
    {u"#0.00000", 1.5, u"1.50000"},
    {u"0.000000", 0.1234565, u"0.123457"},
    {u"#0.0000000", 3.14159265358979, u"3.1415927"},
    {u"0.000 %", 12.3456, u"12.346 %"},
    {u"0.00 EUR", 150, u"150.00 EUR"},
    {u"00", 5, u"05"},
    {u"000000", 250, u"000250"},
    {u"0000.0", 0, u"0000.0"},
    {u"000.000", 12.5, u"012.500"},
    {u"##0.###", 12.5, u"12.5"},
    {u"##0.###", 12, u"12"},
    {u"#.00", 0.5, u".50"},
    {u"\"h=\"0.0", 2.25, u"h=2.3"},
    {u"'Nr.'0 'gab.'", 7, u"Nr.7 gab."}, // points inside quotes stay points
    {u"h=0", 123, u"h=123"},             // digits beyond the placeholders go before the first one
    {u".00", 1.5, u"1.50"},
    {u"0.", 7.6, u"8"},
    {u"#", 0, u""},
    {u"", 12.5, u"12.5"},
};
} // namespace

TEST_F(NumberFormat, MasksWithBothSeparators) {
    for (const auto& c : kMaskCases) {
        const QString mask = QString::fromUtf16(c.mask);
        const QString point = QString::fromUtf16(c.point);
        SCOPED_TRACE(mask.toStdString() + " " + std::to_string(c.value));
        // Set again for each case, as the case before it ended with the comma.
        core::setDecimalSeparator(u'.');
        EXPECT_EQ(core::formatFloat(mask, c.value), point);
        core::setDecimalSeparator(u',');
        QString comma = point;
        // A point in single quotes is literal and has to survive the comma, so such a mask expects
        // the same text under both separators. That works because the one case of this kind prints
        // no decimals.
        if (!mask.contains(u'\'')) comma.replace(u'.', u',');
        EXPECT_EQ(core::formatFloat(mask, c.value), comma);
        // The comma is still set here, so this proves that the argument overrides it.
        EXPECT_EQ(core::formatFloat(mask, c.value, u'.'), point);
    }
}

// NaN and infinity have no digits to lay out, so a word comes back instead of the mask's form; the
// minus of an infinity stays.
TEST_F(NumberFormat, MasksOfNonFiniteValues) {
    EXPECT_EQ(core::formatFloat(u"0.00", NAN), "NAN");
    EXPECT_EQ(core::formatFloat(u"0.00", -INFINITY), "-INF");
}

// The text holds at most 15 significant digits, which drops binary noise: 0.1 + 0.2 is stored as
// 0.30000000000000004 and reads 0.3. The table also fixes where the exponent starts: 0.0001 and
// 123456789012345 are written plainly, 0.00001 and 1e15 are not.
TEST_F(NumberFormat, ShortestText) {
    struct {
        double value;
        const char* text;
    } cases[] = {
        {12.5, "12.5"},
        {21, "21"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {-1.25, "-1.25"},
        {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {1e15, "1E15"},
        {123456789012345.0, "123456789012345"},
        {2.5e20, "2.5E20"},
        {100, "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::shortestText(c.value), QString::fromLatin1(c.text)) << c.value;
        // the number without its text is the one the text reads back as
        EXPECT_EQ(core::shortestValue(c.value), core::parseNumber(QString::fromLatin1(c.text))) << c.value;
    }
    core::setDecimalSeparator(u',');
    EXPECT_EQ(core::shortestText(12.5), "12,5");
    EXPECT_EQ(core::shortestText(1.5e-7), "1,5E-7");
    EXPECT_EQ(core::shortestText(12.5, u'.'), "12.5");
}

TEST_F(NumberFormat, LenientParse) {
    struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12.5", 12.5},  {"12,5", 12.5}, {" -1,25 ", -1.25}, {"+3", 3},     {".5", 0.5},
        {"5.", 5},       {"1E3", 1000},  {"2,5e-1", 0.25},   {"0", 0},      {"", {}},
        {"  ", {}},      {"-", {}},      {".", {}},          {"1.2.3", {}}, {"1,2.3", {}},
        {"1 234,5", {}}, {"12a", {}},    {"1E", {}},         {"1e400", {}}, {"abc", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::parseNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    // Text that is no number gives the caller's fallback.
    EXPECT_EQ(core::toNumber(u"x", -1), -1);
    EXPECT_EQ(core::toNumber(u"1,5"), 1.5);
}

TEST_F(NumberFormat, FormattedTextParsesBack) {
    for (QChar sep : {QChar(u'.'), QChar(u',')}) {
        core::setDecimalSeparator(sep);
        for (double v : {0.0, 1.5, -1234.567, 0.001, 98765.4321}) {
            // The mask has three decimals and so rounds half away from zero; the expected value is
            // rounded the same way, 98765.4321 to 98765.432.
            EXPECT_EQ(core::parseNumber(core::formatFloat(u"#0.000", v)), core::roundHalfAway(v, 3));
            EXPECT_EQ(core::parseNumber(core::shortestText(v)), v);
        }
    }
}

// Width is a minimum and cuts nothing, while precision cuts a string and pads an integer with
// zeros, the sign not counted: -42 under %.5d is -00042. %f without a precision takes two
// decimals. %u wraps -1 at 32 bits to 4294967295, yet %d passes 5000000000 through whole. Width
// counts characters, not UTF-8 bytes, so Āboli gets ten spaces to reach 15.
TEST_F(NumberFormat, PrintfLike) {
    struct {
        const char16_t* fmt;
        QVariantList args;
        const char* text;
    } cases[] = {
        {u"%d", {42}, "42"},
        {u"%5d|%-5d|", {-42, 7}, "  -42|7    |"},
        {u"%.5d", {-42}, "-00042"},
        {u"%u", {-1}, "4294967295"},
        {u"%x", {255}, "FF"},
        {u"%10.2f", {1234.565}, "   1234.56"}, // two decimals: the money rule
        {u"%.1f", {0.25}, "0.3"},              // others half away from zero
        {u"%7.3f", {-0.0005}, " -0.001"},
        {u"%7.5f", {0.025}, "0.02500"},
        {u"%3.0f", {2.5}, "  3"},
        {u"%f", {1}, "1.00"},
        {u"%.2f", {-0.001}, "0.00"},
        {u"%15.7f", {qlonglong(3)}, "      3.0000000"},
        {u"%-15s|%10s", {QStringLiteral("Āboli"), QStringLiteral("x")}, "Āboli          |         x"},
        {u"%13s (%7d) %30s",
         {QStringLiteral("A1 "), 17, QStringLiteral("Prece ")},
         "          A1  (     17)                         Prece "},
        {u"%-s | %s", {QStringLiteral("a"), QStringLiteral("b")}, "a | b"},
        {u"%.3s", {QStringLiteral("abcdef")}, "abc"},
        {u"%3s", {QStringLiteral("abcdef")}, "abcdef"},
        {u"Apmaksas=%10.2f->%10.2f", {1.5, 2.0}, "Apmaksas=      1.50->      2.00"},
        {u"100%%", {}, "100%"},
        {u"%d,%d", {qlonglong(5000000000LL), 0}, "5000000000,0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::format(QString::fromUtf16(c.fmt), c.args), QString::fromUtf8(c.text))
            << QString::fromUtf16(c.fmt).toStdString();
    core::setDecimalSeparator(u',');
    EXPECT_EQ(core::format(u"h=%7.5f", {0.025}), "h=0,02500");
}

// In order: a fraction for %d, text for %f, a missing argument, an unknown letter and a lone
// percent at the end. Each has to throw core::Error, as a silent conversion would print a wrong
// number.
TEST_F(NumberFormat, PrintfRejectsWrongArguments) {
    const struct {
        const char16_t* fmt;
        QVariantList args;
    } cases[] = {
        {u"%d", {1.5}}, {u"%f", {QStringLiteral("1")}}, {u"%d", {}}, {u"%q", {1}}, {u"abc%", {}},
    };
    for (const auto& c : cases) {
        try {
            core::format(QString::fromUtf16(c.fmt), c.args);
            ADD_FAILURE() << "no error for " << QString::fromUtf16(c.fmt).toStdString();
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().startsWith(u"Formāts")) << e.message().toStdString();
        }
    }
}

// 1000 is the last size allowed, for width and precision alike. %99999999999d does not fit a
// 32-bit integer and must be refused as too large, not wrap round to a small width.
TEST_F(NumberFormat, PrintfBoundsWidthAndPrecision) {
    EXPECT_EQ(core::format(u"%1000s", {QStringLiteral("x")}).size(), 1000);
    EXPECT_EQ(core::format(u"%.1000d", {7}).size(), 1000);
    for (const char16_t* fmt :
         {u"%1001s", u"%.1001f", u"%2000000000s", u"%99999999999d", u"%.900000000d", u"%2000s %1"}) {
        try {
            core::format(fmt, {1});
            ADD_FAILURE() << "no error for " << QString::fromUtf16(fmt).toStdString();
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().contains(u"pārsniedz 1000")) << e.message().toStdString();
            // The message quotes the format unchanged, even one holding %1, which QString::arg
            // would take for a place to fill in.
            EXPECT_TRUE(e.message().contains(QString::fromUtf16(fmt))) << e.message().toStdString();
        }
    }
}
