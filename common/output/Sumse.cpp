/*
 * Writes a money amount as Swedish words, naming the cents by currency. SumSE gets its digits from
 * SadalitSummu in Sumlat and its words from core::words; too large and zero amounts return before
 * any words are built.
 */
#include "common/output/Sumse.h"

#include "common/output/Sumlat.h"
#include "platform/core/AmountWords.h"

namespace {

using core::words::Language;
using core::words::Place;

// Anything but a single character gives an empty string, which also guards the access to c[0].
QString seVards(const QString& c, Place p) {
    return c.size() == 1 ? core::words::digitWord(Language::Swedish, p, c[0]) : QString();
}

} // namespace

QString SE_Ldig1(const QString& c) {
    return seVards(c, Place::Units);
}
QString SE_Ldig10(const QString& c) {
    return seVards(c, Place::Tens);
}
QString SE_Ldig100(const QString& c) {
    return seVards(c, Place::Hundreds);
}
QString SE_Lteen(const QString& c) {
    return seVards(c, Place::Teens);
}
QString SE_LielBurt(const QString& teksts) {
    return core::words::capitalFirst(Language::Swedish, teksts);
}

QString SumSE(double summa, const QString& valuta, const QString& centuVards) {
    // No default currency is filled in here, so an empty code stays empty in the text.
    const QString cur = LielieAZ(valuta);
    const QString ct = cur.trimmed();
    const SummaVardiem s = SadalitSummu(summa);
    if (s.parLiela) return QStringLiteral("alltför mycket ...");
    if (s.centiKopa == 0) {
        if (ct == QLatin1String("USD")) return QStringLiteral(" 0 USD 0 cents");
        if (ct == QLatin1String("EUR")) return QStringLiteral("0 EUR 0 cents");
        if (ct == QLatin1String("SEK")) return QStringLiteral("0 SEK 0 ören");
        return QStringLiteral("0 ") + cur + QStringLiteral(" 0 ") + centuVards;
    }
    // The caller's centuVards is used for LS and LATS; other unlisted currencies leave cw empty
    // and the cents without a noun. In the zero branch above, centuVards serves every currency but
    // USD, EUR and SEK.
    QString cw;
    if (ct == QLatin1String("USD") || ct == QLatin1String("EUR"))
        cw = QStringLiteral("cents");
    else if (ct == QLatin1String("SEK"))
        cw = QStringLiteral("ören");
    else if (ct == QLatin1String("LS") || ct == QLatin1String("LATS"))
        cw = centuVards;
    QString centi;
    if (s.centiKopa % 100 == 0) {
        centi = QStringLiteral(" 00 ") + cw;
    } else {
        const auto [t, u] = core::words::tensUnits(Language::Swedish, s.centuCipari[0], s.centuCipari[1]);
        centi = t + QLatin1Char(' ') + u + QLatin1Char(' ') + cw;
    }
    if (s.centiKopa < 100) return QStringLiteral("** nil ") + cur + QLatin1Char(' ') + centi;
    const QString teksts = core::words::wholeWords(Language::Swedish, core::words::split(summa));
    return QLatin1Char(' ') + SE_LielBurt(teksts + cur + QLatin1Char(' ')) + centi;
}
