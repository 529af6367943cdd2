#pragma once
#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

// The sums, prices and markups of the goods line being entered: pure computations the line panel
// calls on leaving a field. Sums are formatted "%15.7f" with the program's decimal separator.
namespace sanemsana {

struct LinijasVertibas {
    double daudzums = 0, cena = 0, atlaide = 0, nodoklis = 0;
};

// "%15.7f" of the value with the separator in place of "." (at most 10 digits after it).
QString SummasTeksts(double summa, QChar atdalitajs);
// Quantity x price x (1 + discount / 100).
double SummaBezPvn(const LinijasVertibas& l);
// The same with the line's VAT, worked in four-decimal fixed point.
double SummaArPvn(const LinijasVertibas& l);
// The markup the sale price really gives over the net price (goods VAT); none when the net price
// is not above 0.
std::optional<double> RealaisPiecenojums(double cena, double atlaide, double pardCena, double precesPvn);
QString RealaPiecenojumaTeksts(double cena, double atlaide, double pardCena, double precesPvn);
// The price worked back from a typed sum (without or with the line's VAT); none when the quantity is
// 0 or the discount is -100 %. A text that is no number throws core::Error.
std::optional<double> CenaNoSummasBezPvn(QStringView summa, const LinijasVertibas& l);
std::optional<double> CenaNoSummasArPvn(QStringView summa, const LinijasVertibas& l);
// The price from a price in the line's currency; none when the rate is 0 or 1, the currency is empty
// or the text is no number.
std::optional<double> CenaNoValutas(QStringView cenaValuta, double kurss, const QString& valuta);
// The sale price from a markup, rounded to the sale-price precision; none when the text is empty or no
// number.
std::optional<double> PardCenaNoPiecenojuma(QStringView piecenojums, double cena, double atlaide,
                                            double precesPvn, int precizitate);

} // namespace sanemsana
