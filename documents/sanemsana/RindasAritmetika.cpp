/*
 * Computes a goods line's sums and markup from its price, and works the price back from a typed
 * sum, currency price or markup. Discounts are signed percentages: -10 takes a tenth off. An empty
 * optional means there is nothing to compute, so callers must test it before use.
 */
#include "documents/sanemsana/RindasAritmetika.h"
#include "platform/core/Error.h"
#include "platform/core/Fixed4.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"

namespace sanemsana {

// Pads on the left to 15 characters: 12.5 gives five blanks and "12.5000000". Infinity and NaN
// have no point and are returned as they are.
QString SummasTeksts(double summa, QChar atdalitajs) {
    QString t = QString::asprintf("%15.7f", summa);
    const qsizetype p = t.indexOf(QLatin1Char('.'));
    if (p < 0) return t;
    return t.left(p) + atdalitajs + t.mid(p + 1, 10);
}

double SummaBezPvn(const LinijasVertibas& l) {
    return double((long double)l.daudzums * l.cena * (1 + (long double)l.atlaide / 100));
}

double SummaArPvn(const LinijasVertibas& l) {
    using core::Fixed4;
    // Each step is held to four decimals, so reordering them can change the last digit. For 3 x
    // 2.00, discount -10 and VAT 21: 1.21 x 6 = 7.26, then x 0.9 = 6.534.
    Fixed4 v = Fixed4::fromDouble(l.nodoklis) / Fixed4::fromDouble(100);
    v = Fixed4::fromDouble(1) + v;
    v = v * Fixed4::fromDouble(l.daudzums * l.cena);
    v = v * Fixed4::fromDouble(1 + l.atlaide / 100);
    return v.toDouble();
}

std::optional<double> RealaisPiecenojums(double cena, double atlaide, double pardCena, double precesPvn) {
    const double neto = cena * (1 + atlaide / 100);
    // Written as a negation so that NaN is refused too.
    if (!(neto > 0)) return std::nullopt;
    // Sale price 14.52 with VAT 21 is 12.00 net; over a net price of 10 that is a markup of 20.
    return pardCena / (1 + precesPvn / 100) * 100 / neto - 100;
}

QString RealaPiecenojumaTeksts(double cena, double atlaide, double pardCena, double precesPvn) {
    const auto p = RealaisPiecenojums(cena, atlaide, pardCena, precesPvn);
    if (!p) return QStringLiteral("000.000");
    return core::format(u"%7.3f", {*p});
}

namespace {
double rindasSummasSkaitlis(QStringView summa) {
    const auto s = core::parseNumber(summa);
    if (!s) throw core::Error(QStringLiteral("'%1' nav derīgs skaitlis").arg(summa.toString().trimmed()));
    return *s;
}
} // namespace

std::optional<double> CenaNoSummasBezPvn(QStringView summa, const LinijasVertibas& l) {
    const double f = 1 + l.atlaide / 100;
    // Tested before the text is parsed, so a zero quantity returns none even for a text that would
    // otherwise throw.
    if (l.daudzums == 0 || f == 0) return std::nullopt;
    return core::roundHalfEven(rindasSummasSkaitlis(summa) / f / l.daudzums, 7);
}

std::optional<double> CenaNoSummasArPvn(QStringView summa, const LinijasVertibas& l) {
    const double f = 1 + l.atlaide / 100;
    if (l.daudzums == 0 || f == 0) return std::nullopt;
    // Undoes VAT, discount and quantity in turn: 6.534 / 1.21 / 0.9 / 3 = 2.
    return core::roundHalfEven(rindasSummasSkaitlis(summa) / (1 + l.nodoklis / 100) / f / l.daudzums, 7);
}

std::optional<double> CenaNoValutas(QStringView cenaValuta, double kurss, const QString& valuta) {
    if (kurss == 0 || kurss == 1 || valuta.isEmpty()) return std::nullopt;
    const auto c = core::parseNumber(cenaValuta);
    if (!c) return std::nullopt;
    return *c * kurss;
}

std::optional<double> PardCenaNoPiecenojuma(QStringView piecenojums, double cena, double atlaide,
                                            double precesPvn, int precizitate) {
    if (piecenojums.trimmed().isEmpty()) return std::nullopt;
    const auto p = core::parseNumber(piecenojums);
    if (!p) return std::nullopt;
    // Markup 20 on price 10 with VAT 21 and no discount gives 1.2 x 12.10 = 14.52.
    return core::roundHalfEven((1 + *p / 100) * (cena * (1 + atlaide / 100) * (1 + precesPvn / 100)),
                               precizitate);
}

} // namespace sanemsana
