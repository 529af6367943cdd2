/*
 * Checks two groups of goods card helpers: the lines that describe the parts of a goods set, and
 * small calculations for prices, shelf life and comment length. A set line has a display form with
 * article and name, and a shorter stored form with key, count and price. KomplektuRindas() turns
 * the stored text back into display lines by looking the goods up, which is why that test needs a
 * database and the others do not.
 */
#include "Klasifikatori/preces/PrecesKomplekti.h"
#include "Klasifikatori/preces/PrecesKarte.h"
#include "Klasifikatori/preces/PrecesKartesDarbi.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

// The separator | inside the article or the name is shown as /, because the line itself is divided
// by |.
const QString kmpDisplejs = QStringLiteral(
    "ART/1         | 123      | Sula / ābolu                             | 1,5    | 2,50   | ");

TEST(PrecesKomplekti, DisplayAndStoredLines) {
    // The arguments give the price before the count, but the line shows the count 1,5 before the
    // price 2,50.
    const QString r = KomplektaRinda("123", "ART|1", "2,50", "1,5", "Sula | ābolu");
    EXPECT_EQ(r, kmpDisplejs);
    EXPECT_EQ(r.size(), 88);
    EXPECT_EQ(KomplektiTeksts({r, r}),
              QStringLiteral("| 123      | 1,5    |  2,50   | \n| 123      | 1,5    |  2,50   | \n"));
    EXPECT_EQ(KomplektiTeksts({}), QString());
    // a long article and name are cut in the display only
    const QString garais = KomplektaRinda("9", QString(30, 'A'), "1", "2", QString(50, 'N'));
    EXPECT_EQ(garais.size(), 88);
    // Only key, count and price are stored, so cutting the article and the name loses nothing in
    // the stored text.
    EXPECT_EQ(KomplektiTeksts({garais}), QStringLiteral("| 9        | 2      |  1      | \n"));
}

TEST(PrecesKomplekti, TooLongPiecesAreRefusedNotCut) {
    // These are the longest accepted pieces: 8 characters for the key, 6 for the count and 6 for
    // the price. One character more is refused with a message naming the piece.
    EXPECT_TRUE(KomplektaRindasKluda("12345678", "123456", "12,345").isEmpty());
    EXPECT_TRUE(KomplektaRindasKluda("123456789", "1", "1").contains("preces atslēga"));
    EXPECT_TRUE(KomplektaRindasKluda("1", "1234567", "1").contains("skaits"));
    EXPECT_TRUE(KomplektaRindasKluda("1", "1", "12,3456").contains("cena"));
    // A | inside a piece would split the stored line in the wrong place.
    EXPECT_FALSE(KomplektaRindasKluda("1", "1|2", "1").isEmpty());
    // a price that is no number is kept as typed
    EXPECT_TRUE(KomplektaRindasKluda("1", "1", "abc").isEmpty());
}

class PrecesKomplektiDb : public BibliotekasVide {};

TEST_F(PrecesKomplektiDb, LookupAndTabSkipVanishedGoods) {
    const int a =
        ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS3) VALUES ('Sula | ābolu', 'ART|1', 'X3')");
    const int b = ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS) VALUES ('Maize', 'M1')");
    const auto p = MekletKomplektaPreci(c(), "X3");
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->isn, a);
    // The lookup matched ARTIKULS3 and returns the name as stored, with its | intact.
    EXPECT_EQ(p->gnos, "Sula | ābolu");
    EXPECT_FALSE(MekletKomplektaPreci(c(), "Nav").has_value());

    const QString ra = KomplektaRinda(QString::number(a), "ART|1", "2,50", "1,5", "Sula | ābolu");
    const QString rb = KomplektaRinda(QString::number(b), "M1", "1", "2", "Maize");
    const QString teksts = KomplektiTeksts({ra, rb, ra});
    // b is deleted after the text was made, so the text refers to goods that no longer exist.
    izpildit("DELETE FROM N_KLPREC WHERE ISN = :K", {{"K", b}});
    const KomplektuSaraksts s = KomplektuRindas(c(), teksts);
    EXPECT_TRUE(s.kluda.isEmpty());
    EXPECT_EQ(s.rindas, QStringList({ra, ra})); // the same goods twice stays twice
    // a damaged key stops the reading after the lines before it
    const KomplektuSaraksts k = KomplektuRindas(c(), teksts + "| x1 | 1 | 1 |\n" + teksts);
    // Two lines come from the first copy of the text; reading on past the damaged line would have
    // given four.
    EXPECT_EQ(k.rindas.size(), 2);
    EXPECT_TRUE(k.kluda.contains("x1"));
    EXPECT_TRUE(KomplektuRindas(c(), QString()).rindas.isEmpty());
}

TEST(PrecesKartesDarbi, PricesFromThePurchaseAreNotRounded) {
    std::array<double, 10> piecen{};
    piecen[0] = 25;
    piecen[9] = 10;
    const auto v = CenasNoIepirkuma(10.0, piecen, 21);
    ASSERT_TRUE(v[0].has_value());
    // 10 plus 25 % is 12.5, and with 21 % VAT 15.125. Rounding to cents would lose the last digit.
    EXPECT_DOUBLE_EQ(*v[0], 15.125);
    EXPECT_FALSE(v[1].has_value()); // markup 0: the price stays
    // The last markup works alike: 10 * 1.10 * 1.21 = 13.31.
    EXPECT_DOUBLE_EQ(*v[9], 13.31);
}

TEST(PrecesKartesDarbi, ShelfLifeBothWays) {
    const QDate d(2026, 3, 10);
    // The first day counts, so the same date gives 1 day and a date 29 days later gives 30.
    EXPECT_EQ(DerigumaDienas(d, d), 1);
    EXPECT_EQ(DerigumaDienas(d.addDays(29), d), 30);
    EXPECT_EQ(DerigumaDatums(1, d), d);
    EXPECT_EQ(DerigumaDatums(30, d), d.addDays(29));
    // The date is the start plus days minus one, also below zero: -1 gives two days earlier.
    EXPECT_EQ(DerigumaDatums(-1, d), d.addDays(-2));
    EXPECT_EQ(DerigumaDienas(DerigumaDatums(45, d), d), 45);
}

TEST(PrecesKartesDarbi, CommentLimitInCharactersAndBytes) {
    EXPECT_TRUE(KomentaraGarumaKluda(QString(100, 'a'), 100, false).isEmpty());
    EXPECT_EQ(KomentaraGarumaKluda(QString(101, 'a'), 100, false),
              "Zovade komentārs pārsniedz maksimāli pieļaujamo (100, tagad ir 101)");
    // A limit of 0 means no limit.
    EXPECT_TRUE(KomentaraGarumaKluda(QString(500, 'a'), 0, true).isEmpty());
    const QString burti = QString(60, QChar(0x0161)); // š
    EXPECT_TRUE(KomentaraGarumaKluda(burti, 60, false).isEmpty());
    // The last argument switches from characters to UTF-8 bytes; š takes two, so 60 letters count
    // as 120.
    EXPECT_EQ(KomentaraGarumaKluda(burti, 60, true),
              "Zovade komentārs pārsniedz maksimāli pieļaujamo (60, tagad ir 120)");
}

TEST(PrecesKartesDarbi, CommentCounter) {
    // The line break is not counted: 100 - 5 = 95. Each line then follows as its number and
    // length, 1-3 and 2-2.
    EXPECT_EQ(KomentaraGarumaTeksts("abc\nde", 100), "Zīmes : 95 Pa rindām:1-3,2-2,");
    // Text over the limit gives a negative remainder, 4 - 6 = -2.
    EXPECT_EQ(KomentaraGarumaTeksts("abcdef", 4), "Zīmes : -2 Pa rindām:1-6,");
    EXPECT_EQ(KomentaraGarumaTeksts("x", 0), "Atlikušais zīmju skaits : NAV IEROBEŽOTS");
}

} // namespace
