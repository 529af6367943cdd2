/*
 * Writes a money amount as Russian words, with the cents noun in the grammatical form its number
 * needs. SumRus shares the splitting and upper-casing in Sumlat, leaves early for too large and
 * zero amounts, then joins whole words, currency and cents.
 */
#include "common/output/Sumrus.h"

#include "common/output/Sumlat.h"
#include "platform/core/AmountWords.h"

namespace {

using core::words::Language;
using core::words::Place;

// Gives an empty string unless the text is exactly one character.
QString rusVards(const QString& c, Place p) {
    return c.size() == 1 ? core::words::digitWord(Language::Russian, p, c[0]) : QString();
}

} // namespace

QString RusLdig1(const QString& c) {
    return rusVards(c, Place::Units);
}
QString RusLdig10(const QString& c) {
    return rusVards(c, Place::Tens);
}
QString RusLdig100(const QString& c) {
    return rusVards(c, Place::Hundreds);
}
QString RusLteen(const QString& c) {
    return rusVards(c, Place::Teens);
}
QString RusLielBurt(const QString& teksts) {
    return core::words::capitalFirst(Language::Russian, teksts);
}

QString SumRus(double summa, const QString& valuta, const QString& centuVards) {
    // cur keeps blanks around the code and is what gets printed; the trimmed ct serves only for
    // comparisons.
    QString cur = LielieAZ(valuta);
    const QString ct = cur.trimmed();
    const SummaVardiem s = SadalitSummu(summa);
    if (s.parLiela) return QStringLiteral("Сумма слишком велика (наибольшая 999 999 999,99)");
    if (s.centiKopa == 0) {
        if (ct.isEmpty() || ct == QLatin1String("EUR")) return QStringLiteral("0 EUR 0 центов");
        if (ct == QLatin1String("USD")) return QStringLiteral(" 0 USD 0 центов");
        return QStringLiteral("0 ") + cur + QStringLiteral(" 0 ") + centuVards;
    }
    // The default is set after the zero branch, which handles an empty code through ct.
    if (cur.isEmpty()) cur = QStringLiteral("EUR");
    const int centi = int(s.centiKopa % 100);
    QString cw;
    if (ct.isEmpty() || ct == QLatin1String("EUR") || ct == QLatin1String("USD")) {
        // The order of the entries is fixed by russianForm, whose result is the index: the forms
        // used after 1, 2 and 5.
        static const char* const kCenti[3] = {"цент", "цента", "центов"};
        cw = QString::fromUtf8(kCenti[core::words::russianForm(centi)]);
    }
    QString centuTeksts;
    if (centi == 0) {
        centuTeksts = QStringLiteral(" 00 ") + cw;
    } else {
        const auto [t, u] = core::words::tensUnits(Language::Russian, s.centuCipari[0], s.centuCipari[1]);
        centuTeksts = t + QLatin1Char(' ') + u + QLatin1Char(' ') + cw;
    }
    if (s.centiKopa < 100) return QStringLiteral("** Nulle ") + cur + QLatin1Char(' ') + centuTeksts;
    const QString teksts = core::words::wholeWords(Language::Russian, core::words::split(summa));
    return QLatin1Char(' ') + RusLielBurt(teksts + cur + QLatin1Char(' ')) + centuTeksts;
}
