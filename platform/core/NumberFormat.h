#pragma once
#include <QChar>
#include <QString>
#include <QStringView>
#include <QVariantList>
#include <optional>

namespace core {

// Decimal separator of the workstation: one per process, set at start from the
// program's regional settings ('.' until then). Every function below that takes
// no separator uses it.
void setDecimalSeparator(QChar separator);
QChar decimalSeparator();
// The system locale's separator ('.' when no locale is set): the default of the setting.
QChar systemDecimalSeparator();

// Number masks as the forms and reports write them: "0" a mandatory digit, "#" an
// optional one, the first "." the decimal separator, text in quotes and any other
// character copied ("0.000 %", "0.00 EUR"). A mask with two decimals shows money and
// rounds by the money rule (roundMoney: half to even); any other rounds half away from
// zero. A value that rounds to zero has no minus sign. An empty mask gives shortestText().
// "," (thousands) and ";" (sections) are not supported: no mask uses them.
QString formatFloat(QStringView mask, double value);
QString formatFloat(QStringView mask, double value, QChar separator);

// The general form of a number: the shortest text of at most 15 significant digits,
// no thousands separators, exponent form below 1E-4 and from 1E15 ("1E15", "1.5E-5").
QString shortestText(double value);
QString shortestText(double value, QChar separator);
// The number shortestText's digits read back as, without the text: fifteen significant digits, a zero
// of either sign as 0 (a finite value).
double shortestValue(double value);

// Reads a number typed with either '.' or ',' as the decimal separator (one of them,
// once), optional sign and exponent, blanks around it. No thousands separators.
std::optional<double> parseNumber(QStringView text);
double toNumber(QStringView text, double fallback = 0);

// printf-like formatting: %d, %u, %x, %f (default 2 decimals, the process decimal separator; two
// decimals by the money rule, others half away from zero), %s, %%; flag "-", width and precision
// ("%-15s", "%7.3f", "%.5d"). A wrong or missing argument, or a width or precision over
// kMaxFormatWidth, throws core::Error.
constexpr int kMaxFormatWidth = 1000;
QString format(QStringView fmt, const QVariantList& args);

} // namespace core
