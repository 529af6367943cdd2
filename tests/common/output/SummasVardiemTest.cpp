/*
 * Checks how amounts of money are spelled out in Latvian, English, Russian and Swedish, and how
 * dates and single words are turned into text. One parameterised test does the work for amounts:
 * each table row names the function to call, its three arguments and the exact text due back, so a
 * new case is a new row and no new code. Four tables hold one language each, and a fifth mixes
 * languages to pin down half-cent rounding and the upper limit. Plain tests at the end cover the
 * date text and the small word helpers.
 */
#include "common/output/Sumeng.h"
#include "common/output/Sumlat.h"
#include "common/output/Sumrus.h"
#include "common/output/Sumse.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// One call and the answer it must give. The text members point to string literals, which live as
// long as the program, so GoogleTest may copy the rows freely; a row must not point into a
// temporary buffer.
struct VarduGadijums {
    // The signature all four languages share, which lets one test body serve them.
    QString (*fn)(double, const QString&, const QString&);
    // Goes only into the failure message; the language tested is decided by fn.
    const char* valoda;
    double summa;
    // Empty means EUR in the Latvian, English and Russian rows, while Swedish then names no
    // currency: 12.30 gives " Tolv  trettio   ".
    const char* valuta;
    // Empty leaves the word to the function, which may pick it by number or by currency: in
    // Swedish EUR gets "cents" and SEK gets "ören".
    const char* centuVards;
    // Compared to the last space. The gaps are part of the format: a unit without a ten has two
    // spaces before it, and a lone ten or teen has three after it.
    const char* gaidits;
};

class SummasVardiem : public ::testing::TestWithParam<VarduGadijums> {};

// Runs once per row of each table instantiated below. Both sides are compared as UTF-8 bytes, so
// the source must stay UTF-8. The streamed message identifies the row, since GoogleTest has no
// printer for this struct and would show its raw bytes.
TEST_P(SummasVardiem, SpellsAmount) {
    const VarduGadijums& g = GetParam();
    EXPECT_EQ(g.fn(g.summa, QString::fromUtf8(g.valuta), QString::fromUtf8(g.centuVards)).toStdString(),
              std::string(g.gaidits))
        << g.valoda << " " << g.summa << " '" << g.valuta << "'";
}

// Number endings matter here: 1 and 21 take "cents" and "tūkstotis", while 11 takes "centi" and
// "tūkstoši". The sign is dropped, so -123.45 reads like 123.45. A zero whole part with cents
// starts with "** Nulle", but below one cent the answer is in figures. A cents word given by the
// caller shows up in the zero form only: 12.34 LATS ends after "četri", and 0 LATS ends in
// "santīmi".
const VarduGadijums kLatviesu[] = {
    {SumLat, "lv", 123.45, "", "", " Viens simts divdesmit trīs EUR četrdesmit  pieci  centi"},
    {SumLat, "lv", 21001.01, "", "", " Divdesmit viens tūkstotis viens EUR  viens  cents"},
    {SumLat, "lv", 1000000, "", "", " Viens miljons EUR  00 centi"},
    {SumLat, "lv", 2000000, "", "", " Divi miljoni EUR  00 centi"},
    {SumLat, "lv", 15.10, "", "", " Piecpadsmit EUR desmit   centi"},
    {SumLat, "lv", 0.05, "", "", "** Nulle EUR  pieci  centi"},
    {SumLat, "lv", 0, "", "", " 0 EUR 0 centi"},
    {SumLat, "lv", -123.45, "", "", " Viens simts divdesmit trīs EUR četrdesmit  pieci  centi"},
    {SumLat, "lv", 999999999.99, "", "",
     " Deviņi simti deviņdesmit deviņi miljoni deviņi simti deviņdesmit deviņi tūkstoši deviņi simti "
     "deviņdesmit "
     "deviņi EUR deviņdesmit  deviņi  centi"},
    {SumLat, "lv", 0.004, "", "", " 0 EUR 0 centi"},
    {SumLat, "lv", 0.004, "USD", "", " 0 USD 0 centi"},
    {SumLat, "lv", 0.01, "", "", "** Nulle EUR  viens  cents"},
    {SumLat, "lv", 1, "EUR", "", " Viens EUR  00 centi"},
    {SumLat, "lv", 1.11, "", "", " Viens EUR vienpadsmit   centi"},
    {SumLat, "lv", 2.21, "", "", " Divi EUR divdesmit  viens  cents"},
    {SumLat, "lv", 11, "", "", " Vienpadsmit EUR  00 centi"},
    {SumLat, "lv", 21, "", "", " Divdesmit viens EUR  00 centi"},
    {SumLat, "lv", 100, "", "", " Viens simts EUR  00 centi"},
    {SumLat, "lv", 101, "", "", " Viens simts viens EUR  00 centi"},
    {SumLat, "lv", 1000, "", "", " Viens tūkstotis EUR  00 centi"},
    {SumLat, "lv", 11000, "", "", " Vienpadsmit tūkstoši EUR  00 centi"},
    {SumLat, "lv", 21000, "", "", " Divdesmit viens tūkstotis EUR  00 centi"},
    {SumLat, "lv", 12.34, "usd", "", " Divpadsmit USD trīsdesmit  četri  centi"},
    {SumLat, "lv", 12.34, "LATS", "santīmi", " Divpadsmit LATS trīsdesmit  četri  "},
    {SumLat, "lv", 0, "LATS", "santīmi", "0 LATS 0 santīmi"},
    // Rounded to cents before anything else.
    {SumLat, "lv", 0.999, "", "", " Viens EUR  00 centi"},
    {SumLat, "lv", 12.999, "", "", " Trīspadsmit EUR  00 centi"},
    {SumLat, "lv", 1e9, "", "", "Summa pārāk liela, lai to izteiktu vārdiem (lielākā ir 999 999 999,99)"},
    {SumLat, "lv", 999999999.996, "USD", "",
     "Summa pārāk liela, lai to izteiktu vārdiem (lielākā ir 999 999 999,99)"},
};
// GoogleTest numbers the cases by position, as in Latviesu/SummasVardiem.SpellsAmount/0, so a row
// put in the middle renames those after it; append rows if test filters rely on the numbers.
INSTANTIATE_TEST_SUITE_P(Latviesu, SummasVardiem, ::testing::ValuesIn(kLatviesu));

// The cents word does not follow the number here: 21001.01 ends in "one  cents". Zero with USD
// starts with a space, while zero with EUR, GBP, LATS or no currency does not. The currency is
// trimmed and put in capitals, so " usd " comes out as USD.
const VarduGadijums kAngļu[] = {
    {SumEng, "en", 123.45, "", "", " One hundred twenty three EUR forty  five  cents"},
    {SumEng, "en", 21001.01, "", "", " Twenty one thousand one EUR  one  cents"},
    {SumEng, "en", 2000000.50, "", "", " Two million EUR fifty   cents"},
    {SumEng, "en", 21000000, "", "", " Twenty one million EUR  00 cents"},
    {SumEng, "en", 0.05, "", "", "** nil EUR  five  cents"},
    {SumEng, "en", 0, "USD", "", " 0 USD 0 cents"},
    {SumEng, "en", 0, "EUR", "", "0 EUR 0 cents"},
    {SumEng, "en", 0, "", "", "0 EUR 0 cents"},
    {SumEng, "en", 0, "GBP", "pence", "0 GBP 0 pence"},
    {SumEng, "en", 5e9, "", "", "Amount too large to write in words (the largest is 999 999 999.99)"},
    {SumEng, "en", 1.05, "LATS", "cents", " One LATS  five  cents"},
    {SumEng, "en", 1.05, "GBP", "pence", " One GBP  five  "},
    {SumEng, "en", 12.999, "", "", " Thirteen EUR  00 cents"},
    {SumEng, "en", -11, " usd ", "", " Eleven USD  00 cents"},
    {SumEng, "en", 100, "", "", " One hundred EUR  00 cents"},
    {SumEng, "en", 1000, "", "", " One thousand EUR  00 cents"},
    {SumEng, "en", 1000000, "", "", " One million EUR  00 cents"},
    {SumEng, "en", 15.15, "", "", " Fifteen EUR fifteen   cents"},
    {SumEng, "en", 1, "", "", " One EUR  00 cents"},
    {SumEng, "en", 21, "", "", " Twenty one EUR  00 cents"},
    {SumEng, "en", 3.01, "LS", "santimi", " Three LS  one  santimi"},
    {SumEng, "en", 0, "LATS", "santimi", "0 LATS 0 santimi"},
};
INSTANTIATE_TEST_SUITE_P(Anglu, SummasVardiem, ::testing::ValuesIn(kAngļu));

// Three forms of the cents word are covered: 1 takes "цент", 2, 22 and the like "цента", and 5, 11
// and 14 "центов". Thousands are feminine and millions masculine, hence "одна тысяча" and "две
// тысячи" but "один миллион" and "два миллиона". The text starts in lower case, and a zero whole
// part uses the same "** Nulle" as Latvian.
const VarduGadijums kKrievu[] = {
    {SumRus, "ru", 123.45, "", "", " сто двадцать три EUR сорок  пять  центов"},
    {SumRus, "ru", 21001.01, "", "", " двадцать одна тысяча один EUR  один  цент"},
    {SumRus, "ru", 2.22, "EUR", "", " два EUR двадцать  два  цента"},
    {SumRus, "ru", 7.50, "USD", "", " семь USD пятьдесят   центов"},
    {SumRus, "ru", 3.11, "", "", " три EUR одиннадцать   центов"},
    {SumRus, "ru", 3.14, "", "", " три EUR четырнадцать   центов"},
    {SumRus, "ru", 1, "", "", " один EUR  00 центов"},
    {SumRus, "ru", 11, "", "", " одиннадцать EUR  00 центов"},
    {SumRus, "ru", 100, "", "", " сто EUR  00 центов"},
    {SumRus, "ru", 200, "", "", " двести EUR  00 центов"},
    {SumRus, "ru", 1000, "", "", " одна тысяча EUR  00 центов"},
    {SumRus, "ru", 2000, "", "", " две тысячи EUR  00 центов"},
    {SumRus, "ru", 5000, "", "", " пять тысяч EUR  00 центов"},
    {SumRus, "ru", 11000, "", "", " одиннадцать тысяч EUR  00 центов"},
    {SumRus, "ru", 1000000, "", "", " один миллион EUR  00 центов"},
    {SumRus, "ru", 2000000, "", "", " два миллиона EUR  00 центов"},
    {SumRus, "ru", 5000000, "", "", " пять миллионов EUR  00 центов"},
    {SumRus, "ru", 0.05, "", "", "** Nulle EUR  пять  центов"},
    {SumRus, "ru", 0, "", "", "0 EUR 0 центов"},
    {SumRus, "ru", 0, "USD", "", " 0 USD 0 центов"},
    {SumRus, "ru", 1.05, "LATS", "cents", " один LATS  пять  "},
    {SumRus, "ru", 2e9, "USD", "", "Сумма слишком велика (наибольшая 999 999 999,99)"},
    {SumRus, "ru", -21, "", "", " двадцать один EUR  00 центов"},
    {SumRus, "ru", 1.01, "USD", "", " один USD  один  цент"},
    {SumRus, "ru", 0, "LATS", "santimi", "0 LATS 0 santimi"},
};
INSTANTIATE_TEST_SUITE_P(Krievu, SummasVardiem, ::testing::ValuesIn(kKrievu));

const VarduGadijums kZviedru[] = {
    {SumSE, "se", 123.45, "SEK", "", " Ett hundra tjugotre SEK fyrtiofem   ören"},
    {SumSE, "se", 1000000, "SEK", "", " En miljon SEK  00 ören"},
    {SumSE, "se", 2000000, "SEK", "", " Två miljoner SEK  00 ören"},
    {SumSE, "se", 21000000, "SEK", "", " Tjugoen miljoner SEK  00 ören"},
    {SumSE, "se", 15.10, "SEK", "", " Femton SEK tio   ören"},
    {SumSE, "se", 815.50, "SEK", "", " åtta hundra femton SEK femtio   ören"},
    {SumSE, "se", 15015.15, "SEK", "", " Femton tusen femton SEK femton   ören"},
    {SumSE, "se", 12.30, "", "", " Tolv  trettio   "},
    {SumSE, "se", 0.05, "SEK", "", "** nil SEK  fem  ören"},
    {SumSE, "se", 1, "EUR", "", " Ett EUR  00 cents"},
    {SumSE, "se", 1000, "USD", "", " Ett tusen USD  00 cents"},
    {SumSE, "se", 0, "USD", "", " 0 USD 0 cents"},
    {SumSE, "se", 0, "EUR", "", "0 EUR 0 cents"},
    {SumSE, "se", 0, "SEK", "", "0 SEK 0 ören"},
    {SumSE, "se", 0, "", "x", "0  0 x"},
    {SumSE, "se", 5e9, "SEK", "", "alltför mycket ..."},
    {SumSE, "se", 11, "SEK", "", " Elva SEK  00 ören"},
    {SumSE, "se", -21.01, "SEK", "", " Tjugoett SEK  ett  ören"},
    {SumSE, "se", 100, "SEK", "", " Ett hundra SEK  00 ören"},
    {SumSE, "se", 2.5, "LATS", "santimi", " Två LATS femtio   santimi"},
};
INSTANTIATE_TEST_SUITE_P(Zviedru, SummasVardiem, ::testing::ValuesIn(kZviedru));

// Words round a half cent up in every language, though printed figures round it to even;
// ties written in decimals count as ties whatever their binary form.
const VarduGadijums kPusCenti[] = {
    {SumLat, "lv", 0.125, "", "", "** Nulle EUR trīspadsmit   centi"},
    {SumLat, "lv", 1.625, "", "", " Viens EUR sešdesmit  trīs  centi"},
    {SumLat, "lv", 1.005, "", "", " Viens EUR  viens  cents"},
    {SumLat, "lv", 2.675, "", "", " Divi EUR sešdesmit  astoņi  centi"},
    {SumLat, "lv", 1.015, "", "", " Viens EUR  divi  centi"},
    {SumLat, "lv", -0.125, "", "", "** Nulle EUR trīspadsmit   centi"},
    {SumLat, "lv", 0.995, "", "", " Viens EUR  00 centi"},
    {SumLat, "lv", 10.1049, "", "", " Desmit EUR desmit   centi"},
    {SumLat, "lv", 0.005, "", "", " 0 EUR 0 centi"}, // below one cent before rounding
    {SumLat, "lv", 999999999.985, "", "",
     " Deviņi simti deviņdesmit deviņi miljoni deviņi simti deviņdesmit deviņi tūkstoši deviņi simti "
     "deviņdesmit deviņi EUR deviņdesmit  deviņi  centi"},
    // the range holds for the amount as said: .994 rounds to the largest amount, .995 over it
    {SumLat, "lv", 999999999.994, "", "",
     " Deviņi simti deviņdesmit deviņi miljoni deviņi simti deviņdesmit deviņi tūkstoši deviņi simti "
     "deviņdesmit deviņi EUR deviņdesmit  deviņi  centi"},
    {SumLat, "lv", 999999999.995, "", "",
     "Summa pārāk liela, lai to izteiktu vārdiem (lielākā ir 999 999 999,99)"},
    {SumEng, "en", 999999999.994, "", "",
     " Nine hundred ninety nine million nine hundred ninety nine thousand nine hundred ninety nine EUR "
     "ninety  nine  cents"},
    {SumRus, "ru", -999999999.995, "", "", "Сумма слишком велика (наибольшая 999 999 999,99)"},
    {SumEng, "en", 0.125, "", "", "** nil EUR thirteen   cents"},
    {SumEng, "en", 2.675, "", "", " Two EUR sixty  eight  cents"},
    {SumRus, "ru", 1.625, "", "", " один EUR шестьдесят  три  цента"},
    {SumSE, "se", 1.005, "SEK", "", " Ett SEK  ett  ören"},
};
// Rows such as 1.005 and 2.675 are stored slightly below the tie, so cutting or rounding the raw
// double would give 0 and 67 cents instead of 1 and 68. The row 10.1049 guards the other side:
// rounding first to 10.105 and then to cents would give 11 instead of 10.
INSTANTIATE_TEST_SUITE_P(PusCenti, SummasVardiem, ::testing::ValuesIn(kPusCenti));

TEST(DatLat, EveryMonthInTheLocative) {
    // In calendar order, because the loop below picks the name by month number less one.
    const char* menesi[12] = {"janvārī", "februārī", "martā",     "aprīlī",  "maijā",    "jūnijā",
                              "jūlijā",  "augustā",  "septembrī", "oktobrī", "novembrī", "decembrī"};
    for (int m = 1; m <= 12; ++m) {
        // Day 5 exists in every month and has one digit, so the expected "05." also shows that the
        // leading zero stays.
        const QString d = QDate(2024, m, 5).toString(QStringLiteral("dd.MM.yyyy"));
        EXPECT_EQ(DatLat(d), QStringLiteral("2024. gada 05. ") + QString::fromUtf8(menesi[m - 1])) << m;
    }
}

TEST(DatLat, TimeIgnoredTodayKeywordAndNonDates) {
    EXPECT_EQ(DatLat(QStringLiteral("31.12.2024 10:15:00")), QStringLiteral("2024. gada 31. decembrī"));
    // The keyword is accepted with spaces around it, but only in lower case: the next check gets
    // an empty text for TEK_DAT.
    EXPECT_EQ(DatLat(QStringLiteral(" tek_dat ")),
              DatLat(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    EXPECT_EQ(DatLat(QStringLiteral("TEK_DAT")), QString());
    // A date that has the right form but is not in the calendar gives an empty text and is not
    // moved into March.
    EXPECT_EQ(DatLat(QStringLiteral("31.02.2024")), QString());
    EXPECT_EQ(DatLat(QString()), QString());
}

TEST(LielBurt, CapitalisesLatinAndCWithCaron) {
    EXPECT_EQ(LielBurt(QStringLiteral("četri")), QStringLiteral("Četri"));
    EXPECT_EQ(LielBurt(QStringLiteral("viens")), QStringLiteral("Viens"));
    // Of the accented letters tried here only č is raised; š stays small.
    EXPECT_EQ(LielBurt(QStringLiteral("šeit")), QStringLiteral("šeit"));
    // The same rule shows in the Swedish table, where 815.50 starts with a small "åtta" while the
    // other whole amounts start with a capital.
    EXPECT_EQ(SE_LielBurt(QStringLiteral("åtta")), QStringLiteral("åtta"));
    EXPECT_EQ(Ldig10(QStringLiteral("1")), QStringLiteral("teen"));
    EXPECT_EQ(Ldig1(QStringLiteral(" ")), QString());
}

} // namespace
