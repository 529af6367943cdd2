#include "common/helpers/Izteiksme.h"

#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"

#include <QVector>
#include <QtDebug>

namespace {

using IzteiksmeZinot = std::function<void(const QString&)>;

// A character of the text, or the value of a parenthesised part that stands in its place.
struct IzteiksmeElements {
    bool irVertiba = false;
    double vertiba = 0;
    QChar zime;
};
using IzteiksmeElementi = QVector<IzteiksmeElements>;

void izteiksmeKluda(const QString& dala, const IzteiksmeZinot& zinot) {
    const QString teksts = QStringLiteral("Nav korekta izteiksme cenu algoritmam no ") + dala;
    if (zinot)
        zinot(teksts);
    else
        qWarning().noquote() << teksts;
}

QString izteiksmeTeksts(const IzteiksmeElementi& e) {
    QString t;
    for (const IzteiksmeElements& x : e)
        t += x.irVertiba ? QString::number(x.vertiba, 'g', 15) : QString(x.zime);
    return t;
}

bool izteiksmeOperators(const IzteiksmeElements& e) {
    return !e.irVertiba && (e.zime == QLatin1Char('+') || e.zime == QLatin1Char('-') ||
                            e.zime == QLatin1Char('*') || e.zime == QLatin1Char('/'));
}

// A + or - is a sign, not an operation, at the start, after another operation, and in the
// exponent of a number such as 1E-5.
bool izteiksmeZime(const IzteiksmeElementi& e, qsizetype i) {
    if (i == 0 || izteiksmeOperators(e[i - 1])) return true;
    const IzteiksmeElements& ieprieks = e[i - 1];
    if (ieprieks.irVertiba || (ieprieks.zime != QLatin1Char('e') && ieprieks.zime != QLatin1Char('E')))
        return false;
    if (i < 2 || e[i - 2].irVertiba) return false;
    const QChar c = e[i - 2].zime;
    return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',');
}

double izteiksmeSkaitlis(const IzteiksmeElementi& e, const IzteiksmeZinot& zinot) {
    // A parenthesised value, perhaps with signs before it: -(2+3).
    if (!e.isEmpty() && e.last().irVertiba) {
        double zime = 1;
        qsizetype i = 0;
        for (; i + 1 < e.size() && !e[i].irVertiba; ++i) {
            if (e[i].zime == QLatin1Char('-'))
                zime = -zime;
            else if (e[i].zime != QLatin1Char('+'))
                break;
        }
        if (i + 1 == e.size()) return zime * e.last().vertiba;
    }
    QString t;
    for (const IzteiksmeElements& x : e) {
        if (x.irVertiba) {
            izteiksmeKluda(izteiksmeTeksts(e), zinot);
            return 0;
        }
        t += x.zime;
    }
    // Formula values come with the workstation's decimal separator, a point or a comma.
    if (const auto v = core::parseNumber(t)) return *v;
    izteiksmeKluda(izteiksmeTeksts(e), zinot);
    return 0;
}

double izteiksmeAprekinat(const IzteiksmeElementi& e, const IzteiksmeZinot& zinot) {
    for (qsizetype i = 0; i < e.size(); ++i) {
        if (e[i].irVertiba || (e[i].zime != QLatin1Char('+') && e[i].zime != QLatin1Char('-'))) continue;
        if (izteiksmeZime(e, i)) continue;
        const double kreisa = izteiksmeAprekinat(e.mid(0, i), zinot);
        const double laba = izteiksmeAprekinat(e.mid(i + 1), zinot);
        return e[i].zime == QLatin1Char('+') ? kreisa + laba : kreisa - laba;
    }
    for (qsizetype i = 0; i < e.size(); ++i) {
        if (e[i].irVertiba || (e[i].zime != QLatin1Char('*') && e[i].zime != QLatin1Char('/'))) continue;
        const double kreisa = izteiksmeAprekinat(e.mid(0, i), zinot);
        const double laba = izteiksmeAprekinat(e.mid(i + 1), zinot);
        if (e[i].zime == QLatin1Char('*')) return kreisa * laba;
        if (laba == 0) throw core::Error(QStringLiteral("Dalīšana ar nulli"));
        return kreisa / laba;
    }
    return izteiksmeSkaitlis(e, zinot);
}

} // namespace

double IzteiksmesVertiba(const QString& teksts, const IzteiksmeZinot& zinot) {
    QString t;
    for (QChar c : teksts)
        if (!c.isSpace()) t += c;

    IzteiksmeElementi e;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char(')')) {
            // A ")" without its "(" makes the whole text no expression.
            izteiksmeKluda(t, zinot);
            return 0;
        }
        if (c != QLatin1Char('(')) {
            e.append({false, 0, c});
            continue;
        }
        int dzilums = 1;
        qsizetype j = i + 1;
        for (; j < t.size() && dzilums > 0; ++j) {
            if (t.at(j) == QLatin1Char('(')) ++dzilums;
            if (t.at(j) == QLatin1Char(')')) --dzilums;
        }
        if (dzilums > 0) {
            izteiksmeKluda(t, zinot);
            return 0;
        }
        e.append({true, IzteiksmesVertiba(t.mid(i + 1, j - i - 2), zinot), QChar()});
        i = j - 1;
    }
    return izteiksmeAprekinat(e, zinot);
}
