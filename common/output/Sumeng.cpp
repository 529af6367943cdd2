#include "common/output/Sumeng.h"

#include "common/output/Sumlat.h"

namespace {

QString engVards(const QString& c, const char* const table[10]) {
    if (c.size() != 1 || c[0] < QLatin1Char('0') || c[0] > QLatin1Char('9')) return {};
    return QString::fromLatin1(table[c[0].unicode() - '0']);
}

const char* const kEngUnits[10] = {"",      "one ", "two ",   "three ", "four ",
                                   "five ", "six ", "seven ", "eight ", "nine "};
const char* const kEngTens[10] = {"",       "teen",   "twenty ",  "thirty ", "forty ",
                                  "fifty ", "sixty ", "seventy ", "eighty ", "ninety "};
const char* const kEngHundreds[10] = {"",
                                      "one hundred ",
                                      "two hundred ",
                                      "three hundred ",
                                      "four hundred ",
                                      "five hundred ",
                                      "six hundred ",
                                      "seven hundred ",
                                      "eight hundred ",
                                      "nine hundred "};
const char* const kEngTeens[10] = {"ten ",     "eleven ",  "twelve ",    "thirteen ", "fourteen ",
                                   "fifteen ", "sixteen ", "seventeen ", "eighteen ", "nineteen "};

} // namespace

QString EngLdig1(const QString& c) {
    return engVards(c, kEngUnits);
}
QString EngLdig10(const QString& c) {
    return engVards(c, kEngTens);
}
QString EngLdig100(const QString& c) {
    return engVards(c, kEngHundreds);
}
QString EngLteen(const QString& c) {
    return engVards(c, kEngTeens);
}
QString EngLielBurt(const QString& teksts) {
    return LielBurt(teksts);
}

QString SumEng(double summa, const QString& valuta, const QString& centuVards) {
    QString cur = LielieAZ(valuta).trimmed();
    if (cur.isEmpty()) cur = QStringLiteral("EUR");
    const SummaVardiem s = SadalitSummu(summa);
    if (s.parLiela)
        return QStringLiteral("Amount too large to write in words (the largest is 999 999 999.99)");
    if (s.centiKopa == 0) {
        if (cur == QLatin1String("USD")) return QStringLiteral(" 0 USD 0 cents");
        if (cur == QLatin1String("EUR")) return QStringLiteral("0 EUR 0 cents");
        return QStringLiteral("0 ") + cur + QStringLiteral(" 0 ") + centuVards;
    }
    QString cw;
    if (cur == QLatin1String("USD") || cur == QLatin1String("EUR"))
        cw = QStringLiteral("cents");
    else if (cur == QLatin1String("LS") || cur == QLatin1String("LATS"))
        cw = centuVards;
    QString centi;
    if (s.centiKopa % 100 == 0) {
        centi = QStringLiteral(" 00 ") + cw;
    } else {
        QString t = EngLdig10(s.centuCipari.mid(0, 1)), u;
        if (t == QLatin1String("teen"))
            t = EngLteen(s.centuCipari.mid(1, 1));
        else
            u = EngLdig1(s.centuCipari.mid(1, 1));
        centi = t + QLatin1Char(' ') + u + QLatin1Char(' ') + cw;
    }
    if (s.centiKopa < 100) return QStringLiteral("** nil ") + cur + QLatin1Char(' ') + centi;
    QString teksts;
    for (int g = 0; g < 3; ++g) {
        const QString grp = s.grupa(g);
        QString t = EngLdig10(grp.mid(1, 1)), u;
        if (t == QLatin1String("teen"))
            t = EngLteen(grp.mid(2, 1));
        else
            u = EngLdig1(grp.mid(2, 1));
        const QString words = EngLdig100(grp.mid(0, 1)) + t + u;
        teksts += words;
        // English counts millions and thousands without a plural: "two million".
        if (g < 2 && !words.isEmpty())
            teksts += g == 0 ? QStringLiteral("million ") : QStringLiteral("thousand ");
    }
    return QLatin1Char(' ') + EngLielBurt(teksts + cur + QLatin1Char(' ')) + centi;
}
