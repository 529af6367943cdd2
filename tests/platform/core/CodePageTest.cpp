#include "platform/core/CodePage.h"
#include "platform/core/Color.h"
#include <QSet>
#include <QStringEncoder>
#include <gtest/gtest.h>

TEST(CodePage, LatvianLettersTakeTheirBytes) {
    const QString latvian = QStringLiteral("āčēģīķļņšūž ĀČĒĢĪĶĻŅŠŪŽ €");
    const QByteArray bytes = core::toCp1257(latvian);
    ASSERT_EQ(bytes.size(), latvian.size());
    EXPECT_EQ(uchar(bytes[0]), 0xE2);  // ā
    EXPECT_EQ(uchar(bytes[12]), 0xC2); // Ā
    EXPECT_EQ(uchar(bytes[24]), 0x80); // €
    EXPECT_EQ(core::fromCp1257(bytes), latvian);
}

TEST(CodePage, UnknownCharactersBecomeQuestionMarksOnePerUnit) {
    // One '?' per UTF-16 unit keeps lengths equal, also for a surrogate pair.
    EXPECT_EQ(core::toCp1257(QStringLiteral("aжb")), QByteArray("a?b"));
    EXPECT_EQ(core::toCp1257(QString::fromUtf8("x\xF0\x9F\x98\x80")), QByteArray("x??"));
    EXPECT_EQ(core::toCp1257(QString(QChar(QChar::ReplacementCharacter))), QByteArray("?"));
}

TEST(CodePage, AgreesWithQtEncoderWhereTheCodePageHasTheCharacter) {
    QStringEncoder encoder("windows-1257");
    ASSERT_TRUE(encoder.isValid());
    for (int u = 1; u < 0xD800; ++u) {
        const QString s{QChar(char16_t(u))};
        const QByteArray qt = encoder(s);
        const QByteArray ours = core::toCp1257(s);
        // ICU gives SUB for a missing character and nothing for an ignorable one.
        if ((qt == "\x1A" && u != 0x1A) || qt.isEmpty())
            EXPECT_EQ(ours, "?") << u;
        else
            EXPECT_EQ(ours, qt) << u;
    }
}

TEST(CodePage, TotalMappingIsBijectiveAndStorable) {
    QSet<char16_t> seen;
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b) {
        all[b] = char(b);
        const QChar c = core::cp1257TotalChar(uchar(b));
        EXPECT_FALSE(c.isNull()) << b;
        EXPECT_FALSE(c.isSurrogate()) << b;
        EXPECT_FALSE(c == QChar::ReplacementCharacter) << b;
        seen.insert(c.unicode());
    }
    EXPECT_EQ(seen.size(), 256);
    const QString text = core::fromCp1257Total(all);
    EXPECT_EQ(core::toCp1257Total(text), all);
    EXPECT_EQ(text.toUtf8().size() >= 256, true);
    EXPECT_EQ(QString::fromUtf8(text.toUtf8()), text);
    // Defined bytes keep their normal character; the gaps get private-use ones.
    EXPECT_EQ(core::cp1257TotalChar(0xE2), QChar(u'ā'));
    EXPECT_EQ(core::cp1257TotalChar(0x00), QChar(char16_t(0xF700)));
    EXPECT_EQ(core::cp1257TotalChar(0xA1), QChar(char16_t(0xF7A1)));
    EXPECT_EQ(core::cp1257TotalChar(0x81), QChar(char16_t(0xF781)));
    // Text outside the mapping converts as the normal conversion does.
    EXPECT_EQ(core::toCp1257Total(QStringLiteral("ж")), QByteArray("?"));
}

// A character is in the code page exactly when it comes back from the trip as itself.
TEST(CodePage, HoldsACharacterExactlyWhenItSurvivesTheTrip) {
    for (char16_t u = 1; u < 0xFFFF; ++u) {
        const QChar c(u);
        if (c.isSurrogate()) continue;
        ASSERT_EQ(core::inCp1257(c), core::through1257(QStringView(&c, 1)) == QString(c)) << int(u);
    }
}

TEST(Color, BlueGreenRedIntegers) {
    EXPECT_EQ(core::colorFromBgr(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(core::colorFromBgr(0xC0DCC0), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(core::colorFromBgr(0xF0CAA6), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(core::bgrFromColor(QColor(0x80, 0, 0x80)), 0x800080);
    EXPECT_EQ(core::bgrFromColor(QColor(0, 0, 0x80)), 0x800000);
    for (int v : {0, 0xFF00FF, 0x008000, 0x123456, 0xFFFFFF})
        EXPECT_EQ(core::bgrFromColor(core::colorFromBgr(v)), v);
}
