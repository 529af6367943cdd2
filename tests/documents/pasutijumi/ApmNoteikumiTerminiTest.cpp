/*
 * Checks how payment terms are turned into fixed-width text and read back, how a percentage
 * becomes a term's amount, and which order lines are listed as short.
 */
#include "documents/pasutijumi/ApmNoteikumiTerminiForm.h"
#include "documents/pasutijumi/PasutijumaPietrukaForm.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"

namespace {

class SikieLogi : public PasutijumuVide {};

TEST_F(SikieLogi, SplitTermsTextRoundTripAndPercentFill) {
    // The amount and the field after it are padded on the left to 10 characters, the last text on
    // the right to 50: 6 letters and 44 spaces. A longer text, like the 60 letters below, is kept
    // whole.
    const QString t1 = ApmTermins(QDate(2024, 3, 5), "75.00", "30", "Avanss");
    EXPECT_EQ(t1, "05.03.2024|     75.00|        30|Avanss" + QString(44, ' '));
    const QString garss(60, QChar(0x0101));
    EXPECT_EQ(ApmTermins(QDate(2024, 4, 1), "1", "", garss), "01.04.2024|         1|          |" + garss);
    // stored: every term ends with a line feed; a last term without one is read too, empty lines dropped
    EXPECT_EQ(ApmTerminiNoTeksta(t1 + "\n\nB"), (QStringList{t1, "B"}));
    EXPECT_EQ(ApmTerminiNoTeksta(""), QStringList());
    EXPECT_EQ(ApmTerminiTeksts({t1, "B"}), t1 + "\nB\n");
    EXPECT_EQ(ApmTerminiNoTeksta(ApmTerminiTeksts({t1, "B"})), (QStringList{t1, "B"}));

    // A decimal comma and outer spaces are accepted; 33.333% of 10 is rounded to 3.33. Zero, a
    // word or no text gives an empty amount, not 0.00.
    const struct {
        const char* procenti;
        double kopsumma;
        const char* summa;
    } gadijumi[] = {{"30", 250, "75.00"}, {" 12,5 ", 100, "12.50"}, {"33.333", 10, "3.33"},
                    {"0", 250, ""},       {"nav", 250, ""},         {"", 250, ""}};
    for (const auto& g : gadijumi)
        EXPECT_EQ(ApmTerminaSumma(QString::fromUtf8(g.procenti), g.kopsumma), QString::fromUtf8(g.summa))
            << g.procenti;
}

TEST_F(SikieLogi, MissingGoodsOnlyLinesStillShort) {
    const int h = pasutijums("PT-1", QDate(2024, 3, 5));
    const int a = prece("B-2"), b = prece("A-1"), c3 = prece("C-3");
    // The last two numbers are the approved and the shipped quantity: 5 - 2 = 3.
    rinda(h, a, 5, 10, 0, 21, 5, 2);  // 3 short
    rinda(h, b, 5, 10, 0, 21, 4, 4);  // shipped in full
    rinda(h, c3, 5, 10, 0, 21, 2, 3); // shipped more than approved
    izpildit("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ) VALUES (:H, :P, 1, 1)",
             {{"H", h}, {"P", b}}); // never shipped: no shipped quantity, not listed
    const std::vector<PietrukusiRinda> r = PasutijumaPietrukums(c(), h);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].artikuls, "B-2");
    EXPECT_DOUBLE_EQ(r[0].pietrukums, 3);
}

} // namespace
