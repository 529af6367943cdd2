#pragma once
#include <QString>
#include <QVariant>

namespace rep {

// Display masks in the style of the original forms: "#0", "0.00", "#0.000", "0.000 %",
// "Bez PVN 0.00" (letters stand as they are), dates "dd.mm.yyyy" / "hh:nn:ss".
// An empty mask gives the general form (shortest decimal text, dates without a zero time).
QString formatValue(const QVariant& value, const QString& mask);
QString formatNumber(double value, const QString& mask);

// Decimal separator used by masks and the general number form; '.' until set.
void setDecimalSeparator(QChar sep);
QChar decimalSeparator();

// Reads printed number text back ("1 234,50", " 12.300 "); 0 and ok=false when it is no number.
double parseNumber(const QString& text, bool* ok = nullptr);

} // namespace rep
