#include "common/output/Sumlat.h"
#include "platform/core/Clock.h"
#include "platform/core/Rounding.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <cmath>

namespace {

QString latVards(const QString& c, const char* const table[10]) {
    if (c.size() != 1 || c[0] < QLatin1Char('0') || c[0] > QLatin1Char('9')) return {};
    return QString::fromUtf8(table[c[0].unicode() - '0']);
}

const char* const kLatUnits[10] = {"",       "viens ", "divi ",    "trīs ",   "četri ",
                                   "pieci ", "seši ",  "septiņi ", "astoņi ", "deviņi "};
const char* const kLatTens[10] = {
    "",           "teen",          "divdesmit ",   "trīsdesmit ", "četrdesmit ", "piecdesmit ",
    "sešdesmit ", "septiņdesmit ", "astoņdesmit ", "deviņdesmit "};
const char* const kLatHundreds[10] = {"",
                                      "viens simts ",
                                      "divi simti ",
                                      "trīs simti ",
                                      "četri simti ",
                                      "pieci simti ",
                                      "seši simti ",
                                      "septiņi simti ",
                                      "astoņi simti ",
                                      "deviņi simti "};
const char* const kLatTeens[10] = {"desmit ",       "vienpadsmit ", "divpadsmit ", "trīspadsmit ",
                                   "četrpadsmit ",  "piecpadsmit ", "sešpadsmit ", "septiņpadsmit ",
                                   "astoņpadsmit ", "deviņpadsmit "};

const char* const kLatMonths[12] = {"janvārī", "februārī", "martā",     "aprīlī",  "maijā",    "jūnijā",
                                    "jūlijā",  "augustā",  "septembrī", "oktobrī", "novembrī", "decembrī"};

constexpr double kLielakaSumma = 999999999.99;
constexpr qint64 kLielakieCenti = 99999999999;

} // namespace

QString Ldig1(const QString& c) {
    return latVards(c, kLatUnits);
}
QString Ldig10(const QString& c) {
    return latVards(c, kLatTens);
}
QString Ldig100(const QString& c) {
    return latVards(c, kLatHundreds);
}
QString Lteen(const QString& c) {
    return latVards(c, kLatTeens);
}

QString LielBurt(const QString& teksts) {
    if (teksts.isEmpty()) return teksts;
    QString s = teksts;
    if (s[0] == QChar(0x010D))
        s[0] = QChar(0x010C);
    else if (s[0] >= QLatin1Char('a') && s[0] <= QLatin1Char('z'))
        s[0] = s[0].toUpper();
    return s;
}

QString LielieAZ(const QString& teksts) {
    QString s = teksts;
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    return s;
}

SummaVardiem SadalitSummu(double summa) {
    SummaVardiem s;
    const double a = std::fabs(summa);
    // The range is judged on the amount as it is said, after rounding: 999 999 999.994 is said as
    // the largest amount, 999 999 999.995 is too large. An amount below one cent is spelt as nothing.
    if (!std::isfinite(a) || a > 2 * kLielakaSumma) {
        s.parLiela = true;
        return s;
    }
    if (a < 0.01) return s;
    // Words round a half cent up, unlike the money rule of the printed figures.
    s.centiKopa = std::llround(core::roundHalfAway(a, 2) * 100);
    if (s.centiKopa > kLielakieCenti) {
        s.parLiela = true;
        s.centiKopa = 0;
        return s;
    }
    s.cipari = QString::number(s.centiKopa / 100).rightJustified(9, QLatin1Char(' '));
    s.centuCipari = QString::number(s.centiKopa % 100).rightJustified(2, QLatin1Char('0'));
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
    const QString d0 = s.centuCipari.mid(0, 1), d1 = s.centuCipari.mid(1, 1);
    QString cw;
    if (ct.isEmpty() || ct == QLatin1String("EUR") || ct == QLatin1String("USD"))
        cw = d1 == QLatin1String("1") && s.centuCipari != QLatin1String("11") ? QStringLiteral("cents")
                                                                              : QStringLiteral("centi");
    QString centi;
    if (s.centiKopa % 100 == 0) {
        centi = QStringLiteral(" 00 ") + cw;
    } else {
        QString t = Ldig10(d0), u;
        if (t == QLatin1String("teen"))
            t = Lteen(d1);
        else
            u = Ldig1(d1);
        centi = t + QLatin1Char(' ') + u + QLatin1Char(' ') + cw;
    }
    if (s.centiKopa < 100) return QStringLiteral("** Nulle ") + cur + QLatin1Char(' ') + centi;

    QString teksts;
    for (int g = 0; g < 3; ++g) {
        const QString grp = s.grupa(g);
        QString t = Ldig10(grp.mid(1, 1)), u;
        if (t == QLatin1String("teen"))
            t = Lteen(grp.mid(2, 1));
        else
            u = Ldig1(grp.mid(2, 1));
        const QString words = Ldig100(grp.mid(0, 1)) + t + u;
        teksts += words;
        if (g < 2 && !words.isEmpty()) {
            const bool one = u == QLatin1String("viens ");
            teksts += g == 0 ? (one ? QStringLiteral("miljons ") : QStringLiteral("miljoni "))
                             : (one ? QStringLiteral("tūkstotis ") : QStringLiteral("tūkstoši "));
        }
    }
    return QLatin1Char(' ') + LielBurt(teksts + cur + QLatin1Char(' ')) + centi;
}

QString DatLat(const QString& datums) {
    const QString arg = datums.trimmed();
    QDate d;
    if (arg == QLatin1String("tek_dat")) {
        d = core::today();
    } else {
        const QString first = arg.section(QLatin1Char(' '), 0, 0);
        d = QDate::fromString(first, QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid()) d = QDate::fromString(first, QStringLiteral("d.M.yyyy"));
    }
    if (!d.isValid()) return {};
    return QString::number(d.year()).rightJustified(4, QLatin1Char('0')) + QStringLiteral(". gada ") +
           QString::number(d.day()).rightJustified(2, QLatin1Char('0')) + QStringLiteral(". ") +
           QString::fromUtf8(kLatMonths[d.month() - 1]);
}
