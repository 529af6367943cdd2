/*
 * Checks two scrambling pairs, KodetTekstu with DekodetTekstu and KodetTekstu3 with
 * DekodetTekstu3, without a database. The first two tests run one round trip over both pairs
 * through a shared table: a text is scrambled, the result is checked for length and storable
 * characters, then it is unscrambled and compared. The other tests pin lengths, exact output and
 * the question mark that replaces a character the code page lacks.
 */
#include "common/helpers/Kodesana.h"
#include "platform/core/CodePage.h"
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {
using Funkcija = QString (*)(const QString&);
// A scrambler with its own inverse. Both pointers of a row must belong to the same pair, or the
// round trips cannot hold.
struct Variants {
    const char* vards;
    Funkcija kodet;
    Funkcija dekodet;
};
const Variants kVarianti[] = {{"KodetTekstu", KodetTekstu, DekodetTekstu},
                              {"KodetTekstu3", KodetTekstu3, DekodetTekstu3}};

// True when the text holds neither U+0000 nor half of a surrogate pair; an empty text passes.
bool irGlabajams(const QString& s) {
    for (QChar c : s)
        if (c.isNull() || c.isSurrogate()) return false;
    return true;
}
} // namespace

TEST(Kodesana, EveryByteValueRoundTrips) {
    for (const auto& v : kVarianti) {
        SCOPED_TRACE(v.vards);
        // Each byte value at every position class of the shift (period 256).
        for (int b = 0; b < 256; ++b) {
            // 300 copies run past the period of 256, so the byte meets each shift once and the
            // start of the next round as well.
            QString teksts;
            for (int i = 0; i < 300; ++i)
                teksts += core::cp1257TotalChar(uchar(b));
            const QString kodets = v.kodet(teksts);
            ASSERT_EQ(kodets.size(), teksts.size());
            ASSERT_TRUE(irGlabajams(kodets)) << b;
            ASSERT_EQ(v.dekodet(kodets), teksts) << b;
            // Any scrambled form (any byte string) unscrambles and scrambles back.
            ASSERT_EQ(v.kodet(v.dekodet(teksts)), teksts) << b;
        }
    }
}

TEST(Kodesana, RandomLatvianTextsRoundTrip) {
    const QString alfabets =
        QStringLiteral("abcdefghijklmnoprstuvzāčēģīķļņōŗšūžABCDEFGHIJKLMNOPRSTUVZĀČĒĢĪĶĻŅŌŖŠŪŽ"
                       "0123456789 .,;:!?-_()\"'/\\@#%&*+=<>[]{}|~€");
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced. The
    // generator lives outside the loop, so the second pair gets other texts than the first.
    QRandomGenerator gen(1257);
    for (const auto& v : kVarianti) {
        SCOPED_TRACE(v.vards);
        for (int n = 0; n < 500; ++n) {
            // bounded(300) gives 0 to 299, so lengths run from 1 to 300; the empty text is left to
            // the next test.
            const int garums = 1 + gen.bounded(300);
            QString teksts;
            for (int i = 0; i < garums; ++i)
                teksts += alfabets[gen.bounded(int(alfabets.size()))];
            const QString kodets = v.kodet(teksts);
            ASSERT_EQ(kodets.size(), teksts.size());
            ASSERT_TRUE(irGlabajams(kodets));
            ASSERT_EQ(v.dekodet(kodets), teksts) << teksts.toStdString();
            ASSERT_EQ(v.kodet(teksts), kodets); // deterministic
        }
    }
}

TEST(Kodesana, NamesLengthsAndVariants) {
    EXPECT_EQ(KodetTekstu(QString()), QString());
    EXPECT_EQ(DekodetTekstu(QString()), QString());
    EXPECT_EQ(KodetTekstu3(QString()), QString());
    EXPECT_EQ(DekodetTekstu3(QString()), QString());

    const QString admin = KodetTekstu(QStringLiteral("ADMIN"));
    const QString adminAtstarpe = KodetTekstu(QStringLiteral("ADMIN "));
    EXPECT_EQ(admin.size(), 5);
    EXPECT_EQ(adminAtstarpe.size(), 6);
    EXPECT_NE(admin, adminAtstarpe);
    EXPECT_TRUE(adminAtstarpe.startsWith(admin)); // the shift depends only on the position
    EXPECT_NE(admin, QStringLiteral("ADMIN"));
    EXPECT_NE(KodetTekstu3(QStringLiteral("ADMIN")), admin);

    // Every character changes: the shift is never a multiple of 256.
    const QString garss(600, u'A');
    // 600 characters cover two full periods of 256 and part of a third.
    const QString kodets = KodetTekstu(garss), kodets3 = KodetTekstu3(garss);
    for (int i = 0; i < garss.size(); ++i) {
        EXPECT_NE(kodets[i], u'A') << i;
        EXPECT_NE(kodets3[i], u'A') << i;
    }
    EXPECT_EQ(DekodetTekstu(kodets), garss);
    EXPECT_EQ(DekodetTekstu3(kodets3), garss);
}

// A round trip would still pass if both directions changed together, so the bytes themselves are
// pinned here.
TEST(Kodesana, FixedScrambledFormsNeverChange) {
    // Stored users depend on these exact forms.
    EXPECT_EQ(core::toCp1257Total(KodetTekstu(QStringLiteral("ADMIN"))).toHex(), "586170727d");
    EXPECT_EQ(core::toCp1257Total(KodetTekstu3(QStringLiteral("ADMIN"))).toHex(), "7481949aa9");
}

TEST(Kodesana, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // Code page 1257 has no Cyrillic: the length of four survives, the letters do not.
    const QString teksts = QStringLiteral("Иван");
    EXPECT_EQ(DekodetTekstu(KodetTekstu(teksts)), QStringLiteral("????"));
    EXPECT_EQ(KodetTekstu(teksts).size(), 4);
}
