#pragma once
#include <QDate>
#include <QString>

// The one speller of amounts and dates in words that every program of the system uses: the word
// tables of four languages, the groups of three digits with their millions and thousands words and
// their grammar, and the split of an amount into whole units and cents. How a program joins the
// pieces, which currency codes it knows and what it says for zero or too large an amount stay with
// the program.
namespace core::words {

enum class Language { Latvian, English, Russian, Swedish };

// An amount as it is said: rounded to cents with a half cent up (the words' own rule), sign dropped.
struct Amount {
    qint64 cents = 0;      // whole cents; 0 below one cent
    bool tooLarge = false; // above 999 999 999.99 after rounding, or not finite
    QString digits;        // the whole part padded with blanks to nine characters
    QString centDigits;    // the two digits of the cents
    QString group(int i) const { return digits.mid(i * 3, 3); } // 0 millions, 1 thousands, 2 units
};
Amount split(double amount);

// Raises the letters a to z only: codes and words keep every other character as it is.
QString upperAZ(const QString& text);

enum class Place { Units, Tens, Hundreds, Teens };
// The word of one digit character with its one trailing blank; empty for any other character and
// for 0 (units, tens, hundreds). The tens word of 1 is the language's teens marker instead.
QString digitWord(Language lang, Place place, QChar digit);
QString teensMarker(Language lang); // "teen", or "tio" in Swedish

// Tens and units of two digits: a teens word alone, or the tens word and the units word; Swedish
// writes a tens and a units word as one ("tjugotre"), given as the tens with no units.
struct TensUnits {
    QString tens, units;
};
TensUnits tensUnits(Language lang, QChar tens, QChar units);

// The words of the whole part (step by step the three groups, each followed by its millions or
// thousands word in the right number and gender); empty below one.
QString wholeWords(Language lang, const Amount& amount);

// The Russian form of a noun after the count n: 0 one (1, 21, 101), 1 a few (2-4, 22-24), 2 many.
int russianForm(qint64 n);

// The first character raised: a to z, and in Latvian and English also "č"; any other stays.
QString capitalFirst(Language lang, const QString& text);

// The month word of a date in words: Latvian locative, English, Russian genitive, Swedish.
QString monthWord(Language lang, int month);
// "2024. gada 05. janvārī", "05 January 2024 year", "05 Января 2024 года", "den 05 januari 2024";
// empty for an invalid date.
QString dateWords(Language lang, const QDate& date);

} // namespace core::words
