/*
 * Writes money amounts and dates as Latvian words, and holds the splitting and upper-casing that
 * the English, Russian and Swedish writers also call. SumLat goes from SadalitSummu to the special
 * cases (too large, zero, below one unit) and only then to the full wording.
 */
#include "common/output/Sumlat.h"
#include "platform/core/AmountWords.h"
#include "platform/core/Clock.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <cmath>

namespace {

using core::words::Language;
using core::words::Place;

// A digit word exists for exactly one character; other lengths give an empty string.
QString latVards(const QString& c, Place p) {
    return c.size() == 1 ? core::words::digitWord(Language::Latvian, p, c[0]) : QString();
}

} // namespace

QString Ldig1(const QString& c) {
    return latVards(c, Place::Units);
}
QString Ldig10(const QString& c) {
    return latVards(c, Place::Tens);
}
QString Ldig100(const QString& c) {
    return latVards(c, Place::Hundreds);
}
QString Lteen(const QString& c) {
    return latVards(c, Place::Teens);
}

QString LielBurt(const QString& teksts) {
    return core::words::capitalFirst(Language::Latvian, teksts);
}

QString LielieAZ(const QString& teksts) {
    return core::words::upperAZ(teksts);
}

// Copies the result of core::words::split field by field, so the language writers test cents and
// size alike.
SummaVardiem SadalitSummu(double summa) {
    const core::words::Amount a = core::words::split(summa);
    SummaVardiem s;
    s.centiKopa = a.cents;
    s.parLiela = a.tooLarge;
    s.cipari = a.digits;
    s.centuCipari = a.centDigits;
    return s;
}

QString SumLat(double summa, const QString& valuta, const QString& centuVards) {
    QString cur = LielieAZ(valuta);
    if (cur.isEmpty()) cur = QStringLiteral("EUR");
    const QString ct = cur.trimmed();
    const SummaVardiem s = SadalitSummu(summa);
    if (s.parLiela)
        return QStringLiteral("Summa pārāk liela, lai to izteiktu vārdiem (lielākā ir 999 999 999,99)");
    if (s.centiKopa == 0) {
        if (ct.isEmpty() || ct == QLatin1String("EUR")) return QStringLiteral(" 0 EUR 0 centi");
        if (ct == QLatin1String("USD")) return QStringLiteral(" 0 USD 0 centi");
        return QStringLiteral("0 ") + cur + QStringLiteral(" 0 ") + centuVards;
    }
    // The last cents digit decides between singular and plural: 1, 21 and 31 take "cents", while
    // 11, 12 and 20 take "centi".
    const QString d1 = s.centuCipari.mid(1, 1);
    QString cw;
    if (ct.isEmpty() || ct == QLatin1String("EUR") || ct == QLatin1String("USD"))
        cw = d1 == QLatin1String("1") && s.centuCipari != QLatin1String("11") ? QStringLiteral("cents")
                                                                              : QStringLiteral("centi");
    QString centi;
    if (s.centiKopa % 100 == 0) {
        centi = QStringLiteral(" 00 ") + cw;
    } else {
        const auto [t, u] = core::words::tensUnits(Language::Latvian, s.centuCipari[0], s.centuCipari[1]);
        centi = t + QLatin1Char(' ') + u + QLatin1Char(' ') + cw;
    }
    // Below one whole unit there are no whole words to write: 0.05 has centiKopa 5 and starts with
    // "** Nulle ".
    if (s.centiKopa < 100) return QStringLiteral("** Nulle ") + cur + QLatin1Char(' ') + centi;

    const QString teksts = core::words::wholeWords(Language::Latvian, core::words::split(summa));
    return QLatin1Char(' ') + LielBurt(teksts + cur + QLatin1Char(' ')) + centi;
}

QString DatLat(const QString& datums) {
    const QString arg = datums.trimmed();
    QDate d;
    // The keyword is matched exactly, in lower case, after blanks around it are trimmed.
    if (arg == QLatin1String("tek_dat")) {
        d = core::today();
    } else {
        // Keeps the part before the first blank, which drops a time. Two-digit day and month are
        // tried first, then the short form, so "05.03.2024" and "5.3.2024" give the same date.
        const QString first = arg.section(QLatin1Char(' '), 0, 0);
        d = QDate::fromString(first, QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid()) d = QDate::fromString(first, QStringLiteral("d.M.yyyy"));
    }
    return core::words::dateWords(Language::Latvian, d);
}
