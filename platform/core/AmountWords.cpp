/*
 * Spells amounts and dates from word tables in four languages. An amount first goes through split,
 * which rounds it and lays out its whole part as nine characters; wholeWords then takes these in
 * three groups, spells each through groupWords, tensUnits and digitWord, and adds the millions or
 * thousands word. Words carry their own trailing blank, so the pieces are simply strung together
 * and the result ends in a blank. Dates take a separate path through monthWord and share only the
 * language.
 */
#include "platform/core/AmountWords.h"
#include "platform/core/Rounding.h"

#include <cmath>

namespace core::words {

namespace {

using Table = const char* const[10];

// Units, tens, hundreds and teens (10 to 19, by the units digit) of each language.
struct Tables {
    // The pointers lead to the static tables below, so a Tables value can be copied and returned
    // freely.
    const char* const* units;
    const char* const* tens;
    const char* const* hundreds;
    const char* const* teens;
};

// In every table the index is the digit itself. Index 0 of units, tens and hundreds is empty, so a
// zero adds no word.
Table kLvUnits = {"",       "viens ", "divi ",    "trīs ",   "četri ",
                  "pieci ", "seši ",  "septiņi ", "astoņi ", "deviņi "};
// Index 1 is no word to be said but the marker that sends tensUnits to the teens table; it has no
// trailing blank and must equal teensMarker.
Table kLvTens = {"",           "teen",          "divdesmit ",   "trīsdesmit ", "četrdesmit ", "piecdesmit ",
                 "sešdesmit ", "septiņdesmit ", "astoņdesmit ", "deviņdesmit "};
Table kLvHundreds = {"",
                     "viens simts ",
                     "divi simti ",
                     "trīs simti ",
                     "četri simti ",
                     "pieci simti ",
                     "seši simti ",
                     "septiņi simti ",
                     "astoņi simti ",
                     "deviņi simti "};
// Index 0 is ten itself, so the units digit alone picks the word: 2 gives twelve.
Table kLvTeens = {"desmit ",      "vienpadsmit ", "divpadsmit ",    "trīspadsmit ",  "četrpadsmit ",
                  "piecpadsmit ", "sešpadsmit ",  "septiņpadsmit ", "astoņpadsmit ", "deviņpadsmit "};

Table kEnUnits = {"", "one ", "two ", "three ", "four ", "five ", "six ", "seven ", "eight ", "nine "};
Table kEnTens = {"",       "teen",   "twenty ",  "thirty ", "forty ",
                 "fifty ", "sixty ", "seventy ", "eighty ", "ninety "};
Table kEnHundreds = {"",
                     "one hundred ",
                     "two hundred ",
                     "three hundred ",
                     "four hundred ",
                     "five hundred ",
                     "six hundred ",
                     "seven hundred ",
                     "eight hundred ",
                     "nine hundred "};
Table kEnTeens = {"ten ",     "eleven ",  "twelve ",    "thirteen ", "fourteen ",
                  "fifteen ", "sixteen ", "seventeen ", "eighteen ", "nineteen "};

// The masculine forms; groupWords changes 1 and 2 to the feminine for the thousands.
Table kRuUnits = {"", "один ", "два ", "три ", "четыре ", "пять ", "шесть ", "семь ", "восемь ", "девять "};
Table kRuTens = {"",           "teen",        "двадцать ",  "тридцать ",    "сорок ",
                 "пятьдесят ", "шестьдесят ", "семьдесят ", "восемьдесят ", "девяносто "};
Table kRuHundreds = {"",         "сто ",      "двести ",  "триста ",    "четыреста ",
                     "пятьсот ", "шестьсот ", "семьсот ", "восемьсот ", "девятьсот "};
Table kRuTeens = {"десять ",     "одиннадцать ", "двенадцать ", "тринадцать ",   "четырнадцать ",
                  "пятнадцать ", "шестнадцать ", "семнадцать ", "восемнадцать ", "девятнадцать "};

// "ett" is the form for plain numbers and thousands; wholeWords changes it before the millions
// word.
Table kSeUnits = {"", "ett ", "två ", "tre ", "fyra ", "fem ", "sex ", "sju ", "åtta ", "nio "};
// The marker "tio" differs from the word for ten, "tio " in the teens table, only by the blank, so
// that blank matters.
Table kSeTens = {"",        "tio",     "tjugo ",   "trettio ", "fyrtio ",
                 "femtio ", "sextio ", "sjuttio ", "åttio ",   "nittio "};
Table kSeHundreds = {"",
                     "ett hundra ",
                     "två hundra ",
                     "tre hundra ",
                     "fyra hundra ",
                     "fem hundra ",
                     "sex hundra ",
                     "sju hundra ",
                     "åtta hundra ",
                     "nio hundra "};
Table kSeTeens = {"tio ",    "elva ",   "tolv ",    "tretton ", "fjorton ",
                  "femton ", "sexton ", "sjutton ", "arton ",   "nitton "};

Tables tables(Language lang) {
    switch (lang) {
    case Language::Latvian:
        return {kLvUnits, kLvTens, kLvHundreds, kLvTeens};
    case Language::English:
        return {kEnUnits, kEnTens, kEnHundreds, kEnTeens};
    case Language::Russian:
        return {kRuUnits, kRuTens, kRuHundreds, kRuTeens};
    case Language::Swedish:
        break;
    }
    return {kSeUnits, kSeTens, kSeHundreds, kSeTeens};
}

// The rows follow the order of the Language enum, as monthWord uses its value as the index; a
// language inserted there needs its row at the same place.
const char* const kMonths[4][12] = {{"janvārī", "februārī", "martā", "aprīlī", "maijā", "jūnijā", "jūlijā",
                                     "augustā", "septembrī", "oktobrī", "novembrī", "decembrī"},
                                    {"January", "February", "March", "April", "May", "June", "July", "August",
                                     "September", "October", "November", "December"},
                                    {"Января", "Февраля", "Марта", "Апреля", "Мая", "Июня", "Июля", "Августа",
                                     "Сентября", "Октября", "Ноября", "Декабря"},
                                    {"januari", "februari", "mars", "april", "maj", "juni", "juli", "augusti",
                                     "september", "oktober", "november", "december"}};

// Nine digits make the three groups that wholeWords can name, so a higher limit would need a
// fourth group and its word.
constexpr double kLargest = 999999999.99;
constexpr qint64 kLargestCents = 99999999999;

// The words of one group of three digits, without its millions or thousands word.
QString groupWords(Language lang, const QString& g, bool feminine) {
    // The group must be exactly three characters, blanks allowed: a blank finds no word, just as a
    // zero does.
    TensUnits tu = tensUnits(lang, g.at(1), g.at(2));
    // "тысяча" is feminine: "одна тысяча", "две тысячи"
    if (feminine && tu.units == QStringLiteral("один ")) tu.units = QStringLiteral("одна ");
    // Only the units word is changed. For 12 the teens word sits in tens and units is empty, so
    // "двенадцать " stays as it is.
    if (feminine && tu.units == QStringLiteral("два ")) tu.units = QStringLiteral("две ");
    return digitWord(lang, Place::Hundreds, g.at(0)) + tu.tens + tu.units;
}

} // namespace

Amount split(double amount) {
    Amount s;
    // The first test is a coarse one at twice the limit: it stops values that are not finite or
    // too big for llround, and the exact limit is judged afterwards in whole cents.
    const double a = std::fabs(amount);
    // The range is judged on the amount as it is said, after rounding: 999 999 999.994 is said as
    // the largest amount, 999 999 999.995 is too large. An amount below one cent is spelt as nothing.
    if (!std::isfinite(a) || a > 2 * kLargest) {
        s.tooLarge = true;
        return s;
    }
    // This comes before the rounding, so 0.009 does not become one cent. The digits stay empty,
    // and wholeWords gives nothing for them.
    if (a < 0.01) return s;
    // Multiplying by 100 can miss the whole number slightly (0.29 * 100 is just under 29), so
    // llround is needed where a plain cast would lose a cent.
    s.cents = std::llround(roundHalfAway(a, 2) * 100);
    if (s.cents > kLargestCents) {
        s.tooLarge = true;
        s.cents = 0;
        return s;
    }
    // 1234.5 gives 123450 cents, digits "     1234" and centDigits "50"; the groups are then three
    // blanks, "  1" and "234".
    s.digits = QString::number(s.cents / 100).rightJustified(9, QLatin1Char(' '));
    s.centDigits = QString::number(s.cents % 100).rightJustified(2, QLatin1Char('0'));
    return s;
}

int russianForm(qint64 n) {
    const qint64 lastTwo = n % 100, last = n % 10;
    // 11 to 14 are tested first because their last digit would mislead: 12 and 112 give 2, but 22
    // gives 1.
    if (lastTwo >= 11 && lastTwo <= 14) return 2;
    if (last == 1) return 0;
    if (last >= 2 && last <= 4) return 1;
    return 2;
}

QString upperAZ(const QString& text) {
    QString s = text;
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    return s;
}

QString digitWord(Language lang, Place place, QChar digit) {
    // This test also keeps the table index below within 0 to 9.
    if (digit < QLatin1Char('0') || digit > QLatin1Char('9')) return {};
    const Tables t = tables(lang);
    const char* const* table = place == Place::Units      ? t.units
                               : place == Place::Tens     ? t.tens
                               : place == Place::Hundreds ? t.hundreds
                                                          : t.teens;
    return QString::fromUtf8(table[digit.unicode() - '0']);
}

QString teensMarker(Language lang) {
    return lang == Language::Swedish ? QStringLiteral("tio") : QStringLiteral("teen");
}

TensUnits tensUnits(Language lang, QChar tens, QChar units) {
    TensUnits r{digitWord(lang, Place::Tens, tens), {}};
    // The teens word goes into tens and units stays empty: 1 and 5 give "fifteen ". Callers that
    // look at units therefore never take 11 for a number ending in one.
    if (r.tens == teensMarker(lang)) {
        r.tens = digitWord(lang, Place::Teens, units);
        return r;
    }
    r.units = digitWord(lang, Place::Units, units);
    // The tens word loses its blank and the units word keeps its own: "tjugo " and "tre " become
    // "tjugotre ". With a units digit of 0 there is nothing to join, and "tjugo " stays.
    if (lang == Language::Swedish && !r.tens.isEmpty() && !r.units.isEmpty()) {
        r.tens = r.tens.trimmed() + r.units;
        r.units.clear();
    }
    return r;
}

QString wholeWords(Language lang, const Amount& amount) {
    // A too large amount and one below a cent leave the digits empty and end here; group needs all
    // nine characters.
    if (amount.digits.size() != 9) return {};
    QString text;
    for (int g = 0; g < 3; ++g) {
        const QString grp = amount.group(g);
        QString words = groupWords(lang, grp, lang == Language::Russian && g == 1);
        // An empty group gets no scale word, so 5 000 000 is "five million " without "thousand",
        // and the last group has none to get. An amount of 0.50 has the whole part 0 and gives an
        // empty text.
        if (words.isEmpty() || g == 2) {
            text += words;
            continue;
        }
        const int n = grp.trimmed().toInt();
        const bool millions = g == 0;
        switch (lang) {
        case Language::Latvian: {
            // The units word decides, not the whole count: 21 takes the singular "tūkstotis ",
            // while 11 has no units word and takes the plural "tūkstoši ".
            const bool one = tensUnits(lang, grp.at(1), grp.at(2)).units == QStringLiteral("viens ");
            words += millions ? (one ? QStringLiteral("miljons ") : QStringLiteral("miljoni "))
                              : (one ? QStringLiteral("tūkstotis ") : QStringLiteral("tūkstoši "));
            break;
        }
        case Language::English:
            // English counts millions and thousands without a plural: "two million"
            words += millions ? QStringLiteral("million ") : QStringLiteral("thousand ");
            break;
        case Language::Russian: {
            static const char* const kMillions[3] = {"миллион ", "миллиона ", "миллионов "};
            static const char* const kThousands[3] = {"тысяча ", "тысячи ", "тысяч "};
            // With 21 thousand, groupWords has given "двадцать одна " and form 0 adds "тысяча "; 5
            // thousand takes form 2, "тысяч ".
            words += QString::fromUtf8(millions ? kMillions[russianForm(n)] : kThousands[russianForm(n)]);
            break;
        }
        case Language::Swedish:
            // Only an "ett " at the very end is changed, so 100 million keeps "ett hundra " in
            // front of "miljoner ".
            if (millions) {
                // "miljon" is of common gender: "en miljon", "tjugoen miljoner"
                if (words.endsWith(QStringLiteral("ett ")))
                    words = words.left(words.size() - 4) + QStringLiteral("en ");
                // Singular only for a count of exactly 1; 21 takes the plural, unlike in Latvian.
                words += n == 1 ? QStringLiteral("miljon ") : QStringLiteral("miljoner ");
            } else {
                words += QStringLiteral("tusen ");
            }
            break;
        }
        text += words;
    }
    return text;
}

QString capitalFirst(Language lang, const QString& text) {
    // Needed before s[0] is read, as wholeWords can give an empty text.
    if (text.isEmpty()) return text;
    QString s = text;
    // The letter č (0x010D) lies outside a to z and has its own branch, so that "četri " becomes
    // "Četri ".
    if (s[0] >= QLatin1Char('a') && s[0] <= QLatin1Char('z'))
        s[0] = s[0].toUpper();
    else if ((lang == Language::Latvian || lang == Language::English) && s[0] == QChar(0x010D))
        s[0] = QChar(0x010C);
    return s;
}

QString monthWord(Language lang, int month) {
    // Keeps the table index within its twelve columns; other months give an empty text.
    if (month < 1 || month > 12) return {};
    return QString::fromUtf8(kMonths[int(lang)][month - 1]);
}

QString dateWords(Language lang, const QDate& date) {
    // Past this test the month is 1 to 12, so monthWord always finds a word.
    if (!date.isValid()) return {};
    const QString day = QString::number(date.day()).rightJustified(2, QLatin1Char('0'));
    const QString year = QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
    const QString month = monthWord(lang, date.month());
    switch (lang) {
    case Language::Latvian:
        return year + QStringLiteral(". gada ") + day + QStringLiteral(". ") + month;
    case Language::English:
        return day + QLatin1Char(' ') + month + QLatin1Char(' ') + year + QStringLiteral(" year");
    case Language::Russian:
        return day + QLatin1Char(' ') + month + QLatin1Char(' ') + year + QStringLiteral(" года");
    case Language::Swedish:
        break;
    }
    return QStringLiteral("den ") + day + QLatin1Char(' ') + month + QLatin1Char(' ') + year;
}

} // namespace core::words
