/*
 * Checks how amounts and dates are put into words in Latvian, English, Russian and Swedish,
 * comparing whole strings. One table drives a parameterised test: each row carries the function to
 * call, its input and the exact text due. Another test gives the korvela functions and their
 * namesakes from common/output the same amounts and requires equal texts. Dates have a table of
 * their own and a fixed clock, so the day of the run does not matter.
 */
#include "designer/Vardiem.h"
#include "common/output/Sumeng.h"
#include "common/output/Sumlat.h"
#include "common/output/Sumrus.h"
#include "common/output/Sumse.h"

#include <gtest/gtest.h>

namespace {

// Rows of kGadijumi fill this struct by position, so reordering the fields means reordering every
// row. The function pointer lets four languages share one test body.
struct Gadijums {
    QString (*fn)(const QString&, double);
    const char* valoda;
    // Passed on as written, so that rows can test how codes are normalised: " gbp " must come out
    // as GBP and "usd" as USD, while an empty code becomes EUR in Latvian, English and Russian but
    // stays empty in Swedish.
    const char* valuta;
    // Rounding to cents must carry into the whole units: 12.996 is due as "Thirteen" with "00"
    // cents.
    double summa;
    // Spaces are part of the expectation, doubled and trailing ones included: a GBP text ends in a
    // space where the cents word would stand.
    const char* gaidits;
};

// The designer's own examples and edge cases; where the words were ungrammatical (English
// "thousands", Russian "одна сотня" and "один тысяча", Swedish "Ett miljoner" and "tjugo tre") they
// are the system's one speller's words, and English out of range answers in English.
const Gadijums kGadijumi[] = {
    {korvela::SumLat, "lv", "EUR", 125.50, " Viens simts divdesmit pieci EUR piecdesmit centi"},
    {korvela::SumLat, "lv", "EUR", 21.01, " Divdesmit viens EUR viens cents"},
    {korvela::SumLat, "lv", "EUR", 11.11, " Vienpadsmit EUR vienpadsmit centi"},
    {korvela::SumLat, "lv", "usd", 1000, " Viens tūkstotis USD  00 centi"},
    {korvela::SumLat, "lv", "GBP", 15.10, " Piecpadsmit GBP desmit "},
    {korvela::SumLat, "lv", "EUR", 0.05, "** Nulle EUR pieci centi"},
    {korvela::SumLat, "lv", "EUR", -3.50, " Trīs EUR piecdesmit centi"},
    {korvela::SumLat, "lv", "", 0.01, "** Nulle EUR viens cents"},
    {korvela::SumLat, "lv", "EUR", 999999999.99,
     " Deviņi simti deviņdesmit deviņi miljoni deviņi simti deviņdesmit deviņi tūkstoši deviņi simti "
     "deviņdesmit "
     "deviņi EUR deviņdesmit deviņi centi"},
    {korvela::SumLat, "lv", "EUR", 1e9, " 0 EUR 0 centi"},
    {korvela::SumLat, "lv", "USD", 0.004, " 0 EUR 0 centi"},
    {korvela::SumLat, "lv", "USD", 0, " 0 USD 0 centi"},
    {korvela::SumLat, "lv", "", 0, " 0 EUR 0 centi"},
    {korvela::SumLat, "lv", "GBP", 0, "0 GBP 0 "},
    {korvela::SumLat, "lv", "EUR", 21000, " Divdesmit viens tūkstotis EUR  00 centi"},
    {korvela::SumLat, "lv", "EUR", 11000, " Vienpadsmit tūkstoši EUR  00 centi"},
    {korvela::SumLat, "lv", "EUR", 1000000, " Viens miljons EUR  00 centi"},
    {korvela::SumLat, "lv", "EUR", 4.125, " Četri EUR trīspadsmit centi"}, // a half cent up
    {korvela::SumEng, "en", "EUR", 1234567.89,
     " One million two hundred thirty four thousand five hundred sixty seven EUR eighty  nine  cents"},
    {korvela::SumEng, "en", "USD", 21.01, " Twenty one USD  one  cents"},
    {korvela::SumEng, "en", "EUR", 4001000.04, " Four million one thousand EUR  four  cents"},
    {korvela::SumEng, "en", "USD", 12.5, " Twelve USD fifty   cents"},
    {korvela::SumEng, "en", "EUR", 12.996, " Thirteen EUR  00 cents"},
    {korvela::SumEng, "en", " gbp ", 3.2, " Three GBP twenty   "},
    {korvela::SumEng, "en", "EUR", 1e9, "too much ..."},
    {korvela::SumEng, "en", "", 0, "0 EUR 0 cents"},
    {korvela::SumEng, "en", "USD", 0, " 0 USD 0 cents"},
    {korvela::SumEng, "en", "GBP", 0, "0 GBP 0 "},
    {korvela::SumRus, "ru", "EUR", 1234567.89,
     " один миллион двести тридцать четыре тысячи пятьсот шестьдесят семь EUR восемьдесят  девять  центов"},
    {korvela::SumRus, "ru", "", 2.02, " два EUR  два  цента"},
    {korvela::SumRus, "ru", "USD", 5.05, " пять USD  пять  цента"},
    {korvela::SumRus, "ru", "EUR", 0.50, "** Nulle EUR пятьдесят   центов"},
    {korvela::SumRus, "ru", "EUR", 1001, " одна тысяча один EUR  00 центов"},
    {korvela::SumRus, "ru", "EUR", 3.11, " три EUR одиннадцать   цент"},
    {korvela::SumRus, "ru", "USD", 2e9, "0 EUR 0 центов"},
    {korvela::SumRus, "ru", "USD", 0, " 0 USD 0 центов"},
    {korvela::SumRus, "ru", "GBP", 0, "0 GBP 0 "},
    {korvela::SumRus, "ru", "GBP", 7.07, " семь GBP  семь  "},
    {korvela::SumSE, "se", "SEK", 15.10, " Femton SEK tio   ören"},
    {korvela::SumSE, "se", "sek", 15.10, " Femton SEK tio   ören"},
    {korvela::SumSE, "se", "EUR", 1234567.89,
     " En miljon två hundra trettiofyra tusen fem hundra sextiosju EUR åttionio   cents"},
    {korvela::SumSE, "se", "SEK", 8.08, " åtta SEK  åtta  ören"},
    {korvela::SumSE, "se", "", 2, " Två   00 "},
    {korvela::SumSE, "se", "SEK", 5e9, "alltför mycket ..."},
    {korvela::SumSE, "se", "SEK", 0, "0 SEK 0 ören"},
    {korvela::SumSE, "se", "EUR", 0, "0 EUR 0 cents"},
    {korvela::SumSE, "se", "", 0, "0  0 "},
    {korvela::SumSE, "se", "GBP", 0, "0 GBP 0 "},
};

class DizaineraSummas : public ::testing::TestWithParam<Gadijums> {};

TEST_P(DizaineraSummas, SpellsAmount) {
    const Gadijums& g = GetParam();
    // The message names the row because googletest would print a Gadijums only as raw bytes.
    // toStdString gives UTF-8, the encoding fromUtf8 assumes for the literals.
    EXPECT_EQ(g.fn(QString::fromUtf8(g.valuta), g.summa).toStdString(), std::string(g.gaidits))
        << g.valoda << " " << g.summa << " '" << g.valuta << "'";
}
// Results are numbered by row, as in Vardiem/DizaineraSummas.SpellsAmount/0, so a row inserted in
// the middle renumbers those after it. The prefix also keeps this suite apart from the plain
// DizaineraSummas test below.
INSTANTIATE_TEST_SUITE_P(Vardiem, DizaineraSummas, ::testing::ValuesIn(kGadijumi));

// Both programs spell an amount with the same words: where their cents rules agree (whole amounts
// in euro, and the English and Swedish cents), the texts are the same.
TEST(DizaineraSummas, SameWordsAsTheSystemsSpeller) {
    for (double s : {1.0, 11.0, 21.0, 101.0, 1001.0, 2002.0, 15015.0, 21000.0, 1000000.0, 21000000.0,
                     999999999.0, 123456789.0}) {
        // The argument order differs: korvela takes the code first, its namesake the amount first
        // and then a third text, left empty here.
        EXPECT_EQ(korvela::SumLat("EUR", s), SumLat(s, "EUR", "")) << s;
        EXPECT_EQ(korvela::SumEng("EUR", s), SumEng(s, "EUR", "")) << s;
        EXPECT_EQ(korvela::SumRus("EUR", s), SumRus(s, "EUR", "")) << s;
        EXPECT_EQ(korvela::SumSE("SEK", s), SumSE(s, "SEK", "")) << s;
    }
    for (double s : {0.05, 0.45, 1.15, 21.21, 4321.99, 70000.7})
        for (const char* v : {"EUR", "USD"}) {
            EXPECT_EQ(korvela::SumEng(v, s), SumEng(s, v, "")) << s;
            EXPECT_EQ(korvela::SumSE(v, s), SumSE(s, v, "")) << s;
        }
}

TEST(DizaineraDatumi, DatesInFourLanguages) {
    // No input text holds 30 December 2026, so a row that expects it shows that the date came from
    // this clock.
    const korvela::Pulkstenis pulkstenis = [] { return QDateTime(QDate(2026, 12, 30), QTime(3, 4, 5)); };
    struct D {
        QString (*fn)(const QString&, const korvela::Pulkstenis&);
        const char* teksts;
        const char* gaidits;
    };
    // A time part or outer spaces are accepted; an impossible date, another date order, trailing
    // text or an empty input gives an empty string. The word tek_dat is case sensitive: in
    // capitals it gives nothing.
    const D gadijumi[] = {
        {korvela::DatLat, "05.01.2024", "2024. gada 05. janvārī"},
        {korvela::DatEng, "05.01.2024", "05 January 2024 year"},
        {korvela::DatRus, "05.01.2024", "05 Января 2024 года"},
        {korvela::DatSwe, "05.01.2024", "den 05 januari 2024"},
        {korvela::DatLat, " 31.08.2025 14:30:00 ", "2025. gada 31. augustā"},
        {korvela::DatRus, "01.05.2025 9:05", "01 Мая 2025 года"},
        {korvela::DatSwe, " tek_dat ", "den 30 december 2026"},
        {korvela::DatEng, "tek_dat", "30 December 2026 year"},
        {korvela::DatLat, "32.01.2024", ""},
        {korvela::DatLat, "2024-01-05", ""},
        {korvela::DatLat, "05.01.2024 nav", ""},
        {korvela::DatEng, "", ""},
        {korvela::DatLat, "TEK_DAT", ""},
    };
    for (const D& d : gadijumi)
        EXPECT_EQ(d.fn(QString::fromUtf8(d.teksts), pulkstenis).toStdString(), std::string(d.gaidits))
            << d.teksts;
}

} // namespace
