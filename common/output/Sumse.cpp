#include "common/output/Sumse.h"

#include "common/output/Sumlat.h"

namespace {

QString seVards(const QString& c, const char* const table[10]) {
    if (c.size() != 1 || c[0] < QLatin1Char('0') || c[0] > QLatin1Char('9')) return {};
    return QString::fromUtf8(table[c[0].unicode() - '0']);
}

const char* const kSeUnits[10] = {"",     "ett ", "två ", "tre ",  "fyra ",
                                  "fem ", "sex ", "sju ", "åtta ", "nio "};
const char* const kSeTens[10] = {"",        "tio",     "tjugo ",   "trettio ", "fyrtio ",
                                 "femtio ", "sextio ", "sjuttio ", "åttio ",   "nittio "};
const char* const kSeHundreds[10] = {"",
                                     "ett hundra ",
                                     "två hundra ",
                                     "tre hundra ",
                                     "fyra hundra ",
                                     "fem hundra ",
                                     "sex hundra ",
                                     "sju hundra ",
                                     "åtta hundra ",
                                     "nio hundra "};
const char* const kSeTeens[10] = {"tio ",    "elva ",   "tolv ",    "tretton ", "fjorton ",
                                  "femton ", "sexton ", "sjutton ", "arton ",   "nitton "};

// Tens and units of a group; Swedish writes them as one word ("tjugotre").
QString seDesmiti(const QString& d1, const QString& d2) {
    const QString t = SE_Ldig10(d1);
    if (t == QLatin1String("tio")) return SE_Lteen(d2);
    const QString u = SE_Ldig1(d2);
    if (!t.isEmpty() && !u.isEmpty()) return t.trimmed() + u;
    return t + u;
}

} // namespace

QString SE_Ldig1(const QString& c) {
    return seVards(c, kSeUnits);
}
QString SE_Ldig10(const QString& c) {
    return seVards(c, kSeTens);
}
QString SE_Ldig100(const QString& c) {
    return seVards(c, kSeHundreds);
}
QString SE_Lteen(const QString& c) {
    return seVards(c, kSeTeens);
}

QString SE_LielBurt(const QString& teksts) {
    if (teksts.isEmpty() || teksts[0] < QLatin1Char('a') || teksts[0] > QLatin1Char('z')) return teksts;
    QString s = teksts;
    s[0] = s[0].toUpper();
    return s;
}

QString SumSE(double summa, const QString& valuta, const QString& centuVards) {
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
    QString cw;
    if (ct == QLatin1String("USD") || ct == QLatin1String("EUR"))
        cw = QStringLiteral("cents");
    else if (ct == QLatin1String("SEK"))
        cw = QStringLiteral("ören");
    else if (ct == QLatin1String("LS") || ct == QLatin1String("LATS"))
        cw = centuVards;
    QString centi;
    if (s.centiKopa % 100 == 0)
        centi = QStringLiteral(" 00 ") + cw;
    else if (s.centuCipari.startsWith(QLatin1Char('0')))
        centi = QLatin1Char(' ') + SE_Ldig1(s.centuCipari.mid(1, 1)) + QLatin1Char(' ') + cw;
    else
        centi = seDesmiti(s.centuCipari.mid(0, 1), s.centuCipari.mid(1, 1)) + QStringLiteral("  ") + cw;
    if (s.centiKopa < 100) return QStringLiteral("** nil ") + cur + QLatin1Char(' ') + centi;
    QString teksts;
    for (int g = 0; g < 3; ++g) {
        const QString grp = s.grupa(g);
        QString words = SE_Ldig100(grp.mid(0, 1)) + seDesmiti(grp.mid(1, 1), grp.mid(2, 1));
        if (words.isEmpty()) continue;
        if (g == 0) {
            // "miljon" is of common gender: "en miljon", "tjugoen miljoner".
            if (words.endsWith(QStringLiteral("ett ")))
                words = words.left(words.size() - 4) + QStringLiteral("en ");
            else if (words.endsWith(QStringLiteral("ett")))
                words = words.left(words.size() - 3) + QStringLiteral("en ");
            words +=
                grp.trimmed() == QLatin1String("1") ? QStringLiteral("miljon ") : QStringLiteral("miljoner ");
        } else if (g == 1) {
            words += QStringLiteral("tusen ");
        }
        teksts += words;
    }
    return QLatin1Char(' ') + SE_LielBurt(teksts + cur + QLatin1Char(' ')) + centi;
}
