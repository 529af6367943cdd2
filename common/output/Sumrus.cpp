#include "common/output/Sumrus.h"

#include "common/output/Sumlat.h"

namespace {

QString rusVards(const QString& c, const char* const table[10]) {
    if (c.size() != 1 || c[0] < QLatin1Char('0') || c[0] > QLatin1Char('9')) return {};
    return QString::fromUtf8(table[c[0].unicode() - '0']);
}

const char* const kRusUnits[10] = {"",      "один ",  "два ",  "три ",    "четыре ",
                                   "пять ", "шесть ", "семь ", "восемь ", "девять "};
const char* const kRusTens[10] = {"",           "teen",        "двадцать ",  "тридцать ",    "сорок ",
                                  "пятьдесят ", "шестьдесят ", "семьдесят ", "восемьдесят ", "девяносто "};
const char* const kRusHundreds[10] = {"",         "сто ",      "двести ",  "триста ",    "четыреста ",
                                      "пятьсот ", "шестьсот ", "семьсот ", "восемьсот ", "девятьсот "};
const char* const kRusTeens[10] = {"десять ",       "одиннадцать ", "двенадцать ",  "тринадцать ",
                                   "четырнадцать ", "пятнадцать ",  "шестнадцать ", "семнадцать ",
                                   "восемнадцать ", "девятнадцать "};

// 0 for one (1, 21, 101), 1 for a few (2-4, 22-24), 2 for many (0, 5-20, 25-30).
int rusSkaitlis(int n) {
    const int lastTwo = n % 100, last = n % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return 2;
    if (last == 1) return 0;
    if (last >= 2 && last <= 4) return 1;
    return 2;
}

// Words of one group of three digits; thousands are feminine ("одна тысяча", "две тысячи").
QString rusGrupa(const QString& grp, bool feminine) {
    QString t = RusLdig10(grp.mid(1, 1)), u;
    if (t == QLatin1String("teen")) {
        t = RusLteen(grp.mid(2, 1));
    } else {
        u = RusLdig1(grp.mid(2, 1));
        if (feminine && grp.mid(2, 1) == QLatin1String("1"))
            u = QStringLiteral("одна ");
        else if (feminine && grp.mid(2, 1) == QLatin1String("2"))
            u = QStringLiteral("две ");
    }
    return RusLdig100(grp.mid(0, 1)) + t + u;
}

} // namespace

QString RusLdig1(const QString& c) {
    return rusVards(c, kRusUnits);
}
QString RusLdig10(const QString& c) {
    return rusVards(c, kRusTens);
}
QString RusLdig100(const QString& c) {
    return rusVards(c, kRusHundreds);
}
QString RusLteen(const QString& c) {
    return rusVards(c, kRusTeens);
}

QString RusLielBurt(const QString& teksts) {
    // Only a to z are raised, so a Russian text keeps its small first letter.
    if (teksts.isEmpty() || teksts[0] < QLatin1Char('a') || teksts[0] > QLatin1Char('z')) return teksts;
    QString s = teksts;
    s[0] = s[0].toUpper();
    return s;
}

QString SumRus(double summa, const QString& valuta, const QString& centuVards) {
    QString cur = LielieAZ(valuta);
    const QString ct = cur.trimmed();
    const SummaVardiem s = SadalitSummu(summa);
    if (s.parLiela) return QStringLiteral("Сумма слишком велика (наибольшая 999 999 999,99)");
    if (s.centiKopa == 0) {
        if (ct.isEmpty() || ct == QLatin1String("EUR")) return QStringLiteral("0 EUR 0 центов");
        if (ct == QLatin1String("USD")) return QStringLiteral(" 0 USD 0 центов");
        return QStringLiteral("0 ") + cur + QStringLiteral(" 0 ") + centuVards;
    }
    if (cur.isEmpty()) cur = QStringLiteral("EUR");
    const int centi = int(s.centiKopa % 100);
    QString cw;
    if (ct.isEmpty() || ct == QLatin1String("EUR") || ct == QLatin1String("USD")) {
        static const char* const kCenti[3] = {"цент", "цента", "центов"};
        cw = QString::fromUtf8(kCenti[rusSkaitlis(centi)]);
    }
    QString centuTeksts;
    if (centi == 0) {
        centuTeksts = QStringLiteral(" 00 ") + cw;
    } else {
        QString t = RusLdig10(s.centuCipari.mid(0, 1)), u;
        if (t == QLatin1String("teen"))
            t = RusLteen(s.centuCipari.mid(1, 1));
        else
            u = RusLdig1(s.centuCipari.mid(1, 1));
        centuTeksts = t + QLatin1Char(' ') + u + QLatin1Char(' ') + cw;
    }
    if (s.centiKopa < 100) return QStringLiteral("** Nulle ") + cur + QLatin1Char(' ') + centuTeksts;
    static const char* const kMiljoni[3] = {"миллион ", "миллиона ", "миллионов "};
    static const char* const kTukstosi[3] = {"тысяча ", "тысячи ", "тысяч "};
    QString teksts;
    for (int g = 0; g < 3; ++g) {
        const QString grp = s.grupa(g);
        const QString words = rusGrupa(grp, g == 1);
        teksts += words;
        if (g < 2 && !words.isEmpty()) {
            const int forma = rusSkaitlis(grp.trimmed().toInt());
            teksts += QString::fromUtf8(g == 0 ? kMiljoni[forma] : kTukstosi[forma]);
        }
    }
    return QLatin1Char(' ') + RusLielBurt(teksts + cur + QLatin1Char(' ')) + centuTeksts;
}
