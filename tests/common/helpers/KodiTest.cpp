/*
 * Checks the barcode helpers against tables of input and expected text, and the salted password
 * hash against the same formula rebuilt in the test.
 */
#include "common/helpers/Kodi.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The first digit is not printed but picks the alphabets of the left half: 4 gives A, B, A, A, B,
// B, so 751234 becomes 7F12DE. The right half 567890 becomes fghija.
TEST(Kodi, EAN13Svitrkods) {
    struct {
        const char* kods;
        const char* gaidits;
    } gadijumi[] = {
        {"4751234567890", "!7F12DE-fghija!"},
        {"0123456789012", "!123456-hijabc!"}, // AAAAA
        {"5901234123457", "!9AB23E-bcdefh!"}, // BBAAB
        {"9780201379624", "!7IA2A1-dhjgce!"}, // BABBA
        {"X123456789012", "!1CDEFG-hijabc!"}, // a non-digit first character: all B
        {"47512345678A0", "!7F12DE-fghiAa!"}, // non-digits pass the mapping
        {"475123456789", ""},
        {"47512345678901", ""},
        {"", ""},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(EAN13Svitrkods(g.kods), QString::fromLatin1(g.gaidits)) << g.kods;
}

// For 475123456789? the digits weighted 1 and 3 in turn sum to 29 + 96 = 125, so 5 completes 130;
// a sum of 0 gives 0, not 10. A code without the question mark comes back as it was, its last
// digit not verified.
TEST(Kodi, EANKontrolcipars) {
    struct {
        const char* kods;
        const char* gaidits;
    } gadijumi[] = {
        {"475123456789?", "4751234567895"},
        {"590123412345?", "5901234123457"},
        {"400638133393?", "4006381333931"},
        {"000000000000?", "0000000000000"},
        {"978020137962?", "9780201379624"},
        {"4751234567890", "4751234567890"},
        {"47512345678?", "47512345678?"},
        {"47512A456789?", "47512A456789?"},
        {"", ""},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(EANKontrolcipars(g.kods), QString::fromLatin1(g.gaidits)) << g.kods;
}

TEST(Kodi, ParolesHash) {
    // Each round hashes the hex text of the round before, not its raw bytes.
    auto sha1 = [](const QString& s) {
        return QString::fromLatin1(QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha1).toHex());
    };
    QString sals = "abc123def", hash;
    ParolesHash("slepens", sals, hash);
    EXPECT_EQ(sals, "abc123def");
    EXPECT_EQ(hash, sha1("abc123def" + sha1("abc123def" + sha1("slepens"))));
    EXPECT_EQ(hash, "fbb477adb90e0f948f00de519ead42c07bed0bbb");

    QString hash2;
    ParolesHash("  slepens ", sals, hash2);
    EXPECT_EQ(hash2, hash);

    // The call fills in an empty salt, so the expected hash is built from the value handed back.
    QString jauns, hash3;
    ParolesHash("Ābele", jauns, hash3);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{9}$").match(jauns).hasMatch()) << jauns.toStdString();
    EXPECT_EQ(hash3, sha1(jauns + sha1(jauns + sha1("Ābele"))));
}
