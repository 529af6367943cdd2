#include "common/helpers/Izteiksme.h"

#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"

#include <QVector>
#include <QtDebug>
#include <cmath>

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

// An overflow is no price: infinity or NaN must not pass on as a value.
void izteiksmeGaligs(double v) {
    if (!std::isfinite(v))
        throw core::Error(QStringLiteral("Cenu algoritma izteiksmes vērtība pārsniedz skaitļu robežas"));
}

// A run of factors joined by * and /, grouped from the right as the stored formulas always were:
// a/b*c is a/(b*c). All factors are read first (their messages in text order), then combined.
double izteiksmeReizinajums(const IzteiksmeElementi& e, qsizetype no, qsizetype lidz,
                            const IzteiksmeZinot& zinot) {
    QVector<double> vertibas;
    QVector<QChar> zimes;
    qsizetype sakums = no;
    for (qsizetype i = no; i < lidz; ++i) {
        if (e[i].irVertiba || (e[i].zime != QLatin1Char('*') && e[i].zime != QLatin1Char('/'))) continue;
        vertibas.append(izteiksmeSkaitlis(e.mid(sakums, i - sakums), zinot));
        zimes.append(e[i].zime);
        sakums = i + 1;
    }
    vertibas.append(izteiksmeSkaitlis(e.mid(sakums, lidz - sakums), zinot));
    double v = vertibas.last();
    for (qsizetype k = zimes.size() - 1; k >= 0; --k) {
        if (zimes[k] == QLatin1Char('*')) {
            v = vertibas[k] * v;
        } else {
            if (v == 0) throw core::Error(QStringLiteral("Dalīšana ar nulli"));
            v = vertibas[k] / v;
        }
        izteiksmeGaligs(v);
    }
    return v;
}

// Terms joined by + and -, grouped from the right: 10-2+3 is 10-(2+3). Each term is computed
// before the next is read, as the old left-first evaluation did.
double izteiksmeAprekinat(const IzteiksmeElementi& e, const IzteiksmeZinot& zinot) {
    QVector<double> vertibas;
    QVector<QChar> zimes;
    qsizetype sakums = 0;
    for (qsizetype i = 0; i < e.size(); ++i) {
        if (e[i].irVertiba || (e[i].zime != QLatin1Char('+') && e[i].zime != QLatin1Char('-'))) continue;
        if (izteiksmeZime(e, i)) continue;
        vertibas.append(izteiksmeReizinajums(e, sakums, i, zinot));
        zimes.append(e[i].zime);
        sakums = i + 1;
    }
    vertibas.append(izteiksmeReizinajums(e, sakums, e.size(), zinot));
    double v = vertibas.last();
    for (qsizetype k = zimes.size() - 1; k >= 0; --k) {
        v = zimes[k] == QLatin1Char('+') ? vertibas[k] + v : vertibas[k] - v;
        izteiksmeGaligs(v);
    }
    return v;
}

// The value of the text from `i` to its closing ")" (or the end); `i` ends after that ")".
// Parentheses are known to be balanced and no deeper than kIzteiksmesDzilums.
double izteiksmeGrupa(const QString& t, qsizetype& i, const IzteiksmeZinot& zinot) {
    IzteiksmeElementi e;
    while (i < t.size()) {
        const QChar c = t.at(i++);
        if (c == QLatin1Char(')')) break;
        if (c == QLatin1Char('('))
            e.append({true, izteiksmeGrupa(t, i, zinot), QChar()});
        else
            e.append({false, 0, c});
    }
    return izteiksmeAprekinat(e, zinot);
}

} // namespace

double IzteiksmesVertiba(const QString& teksts, const IzteiksmeZinot& zinot) {
    if (teksts.size() > kIzteiksmesGarums)
        throw core::Error(
            QStringLiteral("Cenu algoritma izteiksme ir garāka par %1 simboliem").arg(kIzteiksmesGarums));
    QString t;
    for (QChar c : teksts)
        if (!c.isSpace()) t += c;

    // Unbalanced parentheses make the whole text no expression.
    int dzilums = 0;
    for (QChar c : t) {
        if (c == QLatin1Char('(') && ++dzilums > kIzteiksmesDzilums)
            throw core::Error(
                QStringLiteral("Cenu algoritma izteiksmē iekavas ligzdotas dziļāk par %1 līmeņiem")
                    .arg(kIzteiksmesDzilums));
        if (c == QLatin1Char(')') && --dzilums < 0) break;
    }
    if (dzilums != 0) {
        izteiksmeKluda(t, zinot);
        return 0;
    }
    qsizetype i = 0;
    return izteiksmeGrupa(t, i, zinot);
}
