/*
 * Turns amounts and dates into printed words in four languages. Each language has one constant
 * table of texts and small functions, and the public Sum functions only choose a table for
 * vardiem, which holds the common path: prepare the code, split the amount, answer zero or out of
 * range at once, then join whole words, code and cents. Dates take a separate path through datums,
 * which checks the text before it is spelled. Nothing is kept between calls.
 */
#include "designer/Vardiem.h"
#include "platform/core/AmountWords.h"
#include "platform/core/Clock.h"

namespace korvela {

namespace {

using core::words::Language;

// What a language says where the amount gives no words, and which cents word a code takes.
struct Valoda {
    Language lang;
    // UTF-8 text, followed directly by the currency code, hence its trailing blank.
    const char* nulle; // the prefix below one
    // the prepared code: what is printed and compared (trimmed) from here on
    QString (*kods)(const QString& valuta);
    // `nulle` is true only when the amount itself equals zero; an amount too large always comes
    // with false.
    QString (*arpus)(const QString& kods, bool nulle); // zero, or out of range
    // `centi` is the two-digit text of the cents, "00" included; the functions read its second
    // character without checking the length. An empty result means the code has no known cents
    // word.
    QString (*centuVards)(const QString& kods, const QString& centi);
    bool tiesi; // the cents words are joined without blanks
};

// The blanks matter because only the English table trims its code: the others may carry them into
// the printed text, yet must still match here. A code of blanks alone equals "".
bool ir(const QString& kods, const char* k) {
    return kods.trimmed() == QLatin1String(k);
}

// For a code without a cents word: "GBP" gives "0 GBP 0 ", ending in a blank where the word would
// stand.
QString citsKods(const QString& kods) {
    return QStringLiteral("0 ") + kods + QStringLiteral(" 0 ");
}

const Valoda kLatviesu{Language::Latvian,
                       "** Nulle ",
                       [](const QString& v) {
                           const QString k = core::words::upperAZ(v);
                           return k.isEmpty() ? QStringLiteral("EUR") : k;
                       },
                       [](const QString& k, bool nulle) {
                           if (!nulle || ir(k, "EUR") || ir(k, "")) return QStringLiteral(" 0 EUR 0 centi");
                           if (ir(k, "USD")) return QStringLiteral(" 0 USD 0 centi");
                           return citsKods(k);
                       },
                       [](const QString& k, const QString& c) {
                           if (!ir(k, "EUR") && !ir(k, "USD") && !ir(k, "")) return QString();
                           // Singular when the last digit is 1, except for 11: "01" and "21" take
                           // "cents", while "11", "10" and "00" take "centi".
                           return c.at(1) == QLatin1Char('1') && c != QLatin1String("11")
                                      ? QStringLiteral("cents")
                                      : QStringLiteral("centi");
                       },
                       true};

const Valoda kAnglu{Language::English,
                    "** nil ",
                    [](const QString& v) {
                        // Trimmed before the empty test, so a code of blanks becomes EUR as well.
                        const QString k = core::words::upperAZ(v).trimmed();
                        return k.isEmpty() ? QStringLiteral("EUR") : k;
                    },
                    [](const QString& k, bool nulle) {
                        // out of range in English too, where the original answered in Latvian
                        if (!nulle) return QStringLiteral("too much ...");
                        if (ir(k, "EUR")) return QStringLiteral("0 EUR 0 cents");
                        if (ir(k, "USD")) return QStringLiteral(" 0 USD 0 cents");
                        return citsKods(k);
                    },
                    [](const QString& k, const QString&) {
                        return ir(k, "EUR") || ir(k, "USD") ? QStringLiteral("cents") : QString();
                    },
                    false};

const Valoda kKrievu{Language::Russian,
                     "** Nulle ",
                     [](const QString& v) { return core::words::upperAZ(v); },
                     [](const QString& k, bool nulle) {
                         // The empty code is tested here because this table does not replace it
                         // with EUR; vardiem does so only after the zero case has returned.
                         if (!nulle || ir(k, "EUR") || ir(k, "")) return QStringLiteral("0 EUR 0 центов");
                         if (ir(k, "USD")) return QStringLiteral(" 0 USD 0 центов");
                         return citsKods(k);
                     },
                     [](const QString& k, const QString& c) {
                         if (ir(k, "USD")) return QStringLiteral("цента");
                         if (!ir(k, "EUR") && !ir(k, "")) return QString();
                         // The last digit chooses the form: "21" takes "цент", "22" takes "цента",
                         // "25" and "00" take "центов".
                         const QChar d = c.at(1);
                         if (d == QLatin1Char('1')) return QStringLiteral("цент");
                         if (d >= QLatin1Char('2') && d <= QLatin1Char('4')) return QStringLiteral("цента");
                         return QStringLiteral("центов");
                     },
                     false};

const Valoda kZviedru{Language::Swedish,
                      "** nil ",
                      [](const QString& v) { return core::words::upperAZ(v); },
                      [](const QString& k, bool nulle) {
                          if (!nulle) return QStringLiteral("alltför mycket ...");
                          if (ir(k, "EUR")) return QStringLiteral("0 EUR 0 cents");
                          if (ir(k, "USD")) return QStringLiteral(" 0 USD 0 cents");
                          if (ir(k, "SEK")) return QStringLiteral("0 SEK 0 ören");
                          return citsKods(k);
                      },
                      [](const QString& k, const QString&) {
                          if (ir(k, "EUR") || ir(k, "USD")) return QStringLiteral("cents");
                          return ir(k, "SEK") ? QStringLiteral("ören") : QString();
                      },
                      false};

// Takes the path for one language. With the Latvian table and EUR, 0 gives the fixed zero text,
// 0.21 starts with the "** Nulle " prefix, and 5.00 is spelled in words and ends in " 00 centi".
QString vardiem(const Valoda& v, const QString& valuta, double summa) {
    QString kods = v.kods(valuta);
    const core::words::Amount a = core::words::split(summa);
    // Has to come before any spelling: past this line the amount is in range and has at least one
    // cent, so the parts below need no zero case.
    if (a.tooLarge || a.cents == 0) return v.arpus(kods, !a.tooLarge && summa == 0);
    // an empty Russian code is printed as the euro once past zero
    if (v.lang == Language::Russian && kods.isEmpty()) kods = QStringLiteral("EUR");
    const QString cw = v.centuVards(kods, a.centDigits);
    QString centi;
    // Whole amounts print the digits 00 instead of words, so tensUnits is never asked to spell
    // "00".
    if (a.cents % 100 == 0) {
        centi = QStringLiteral(" 00 ") + cw;
    } else {
        const auto [t, u] = core::words::tensUnits(v.lang, a.centDigits[0], a.centDigits[1]);
        centi = v.tiesi ? t + u + cw : t + QLatin1Char(' ') + u + QLatin1Char(' ') + cw;
    }
    // `cents` counts the whole amount in cents, so below 100 there is no whole part to spell and
    // the prefix stands in its place.
    if (a.cents < 100) return QString::fromUtf8(v.nulle) + kods + QLatin1Char(' ') + centi;
    const QString vardi = core::words::wholeWords(v.lang, a) + kods + QLatin1Char(' ');
    // The blank is put in front after capitalFirst has run, so that function receives text
    // beginning with the words themselves.
    return QLatin1Char(' ') + core::words::capitalFirst(v.lang, vardi) + centi;
}

QString datums(Language lang, const QString& teksts, const Pulkstenis& pulkstenis) {
    const QString t = teksts.trimmed();
    // The comparison is case-sensitive. An empty std::function would throw if called, so the clock
    // falls back to core::now() when none is given.
    if (t == QLatin1String("tek_dat"))
        return core::words::dateWords(lang, (pulkstenis ? pulkstenis() : core::now()).date());
    // a date with an optional time, as the system writes them
    QDate d = DatumsNoTeksta(t.section(QLatin1Char(' '), 0, 0));
    // Everything after the first blank must be a time, or the whole text is refused: "05.03.2024
    // 9:30" keeps its date, "05.03.2024 abc" loses it. The time is only checked, never spelled.
    const QString laiks = t.section(QLatin1Char(' '), 1).trimmed();
    if (!laiks.isEmpty() && !QTime::fromString(laiks, QStringLiteral("H:mm:ss")).isValid() &&
        !QTime::fromString(laiks, QStringLiteral("H:mm")).isValid())
        d = QDate();
    return core::words::dateWords(lang, d);
}

} // namespace

QString SumLat(const QString& valuta, double summa) {
    return vardiem(kLatviesu, valuta, summa);
}
QString SumEng(const QString& valuta, double summa) {
    return vardiem(kAnglu, valuta, summa);
}
QString SumRus(const QString& valuta, double summa) {
    return vardiem(kKrievu, valuta, summa);
}
QString SumSE(const QString& valuta, double summa) {
    return vardiem(kZviedru, valuta, summa);
}

QDate DatumsNoTeksta(const QString& teksts) {
    // The whole text has to match, so a date followed by a time is invalid here; datums cuts the
    // time off first. An impossible day such as 31.02.2024 is invalid too.
    return QDate::fromString(teksts.trimmed(), QStringLiteral("dd.MM.yyyy"));
}

QString DatLat(const QString& d, const Pulkstenis& p) {
    return datums(Language::Latvian, d, p);
}
QString DatEng(const QString& d, const Pulkstenis& p) {
    return datums(Language::English, d, p);
}
QString DatRus(const QString& d, const Pulkstenis& p) {
    return datums(Language::Russian, d, p);
}
QString DatSwe(const QString& d, const Pulkstenis& p) {
    return datums(Language::Swedish, d, p);
}

} // namespace korvela
