/*
 * Writes a money amount as English words, with the currency code after the whole part and the
 * cents after that. SumEng takes its digits from SadalitSummu, shared with the other languages
 * through Sumlat, and its words from core::words. The one-character helpers look up single digit
 * words and are not used by SumEng itself.
 */
#include "common/output/Sumeng.h"

#include "common/output/Sumlat.h"
#include "platform/core/AmountWords.h"

namespace {

using core::words::Language;
using core::words::Place;

// Text that is empty or longer than one character yields an empty string, so c[0] is read only
// when it exists.
QString engVards(const QString& c, Place p) {
    return c.size() == 1 ? core::words::digitWord(Language::English, p, c[0]) : QString();
}

} // namespace

QString EngLdig1(const QString& c) {
    return engVards(c, Place::Units);
}
QString EngLdig10(const QString& c) {
    return engVards(c, Place::Tens);
}
QString EngLdig100(const QString& c) {
    return engVards(c, Place::Hundreds);
}
QString EngLteen(const QString& c) {
    return engVards(c, Place::Teens);
}
QString EngLielBurt(const QString& teksts) {
    return core::words::capitalFirst(Language::English, teksts);
}

QString SumEng(double summa, const QString& valuta, const QString& centuVards) {
    QString cur = LielieAZ(valuta).trimmed();
    if (cur.isEmpty()) cur = QStringLiteral("EUR");
    const SummaVardiem s = SadalitSummu(summa);
    if (s.parLiela)
        return QStringLiteral("Amount too large to write in words (the largest is 999 999 999.99)");
    // Tested on the rounded cents, so an amount that rounds to nothing also ends here instead of
    // reaching the word lookup.
    if (s.centiKopa == 0) {
        if (cur == QLatin1String("USD")) return QStringLiteral(" 0 USD 0 cents");
        if (cur == QLatin1String("EUR")) return QStringLiteral("0 EUR 0 cents");
        return QStringLiteral("0 ") + cur + QStringLiteral(" 0 ") + centuVards;
    }
    // cw stays empty for a currency not named here, so such cents are printed without a unit.
    QString cw;
    if (cur == QLatin1String("USD") || cur == QLatin1String("EUR"))
        cw = QStringLiteral("cents");
    else if (cur == QLatin1String("LS") || cur == QLatin1String("LATS"))
        cw = centuVards;
    QString centi;
    if (s.centiKopa % 100 == 0) {
        centi = QStringLiteral(" 00 ") + cw;
    } else {
        const auto [t, u] = core::words::tensUnits(Language::English, s.centuCipari[0], s.centuCipari[1]);
        centi = t + QLatin1Char(' ') + u + QLatin1Char(' ') + cw;
    }
    if (s.centiKopa < 100) return QStringLiteral("** nil ") + cur + QLatin1Char(' ') + centi;
    const QString teksts = core::words::wholeWords(Language::English, core::words::split(summa));
    return QLatin1Char(' ') + EngLielBurt(teksts + cur + QLatin1Char(' ')) + centi;
}
