#pragma once
#include <QString>
#include <QVariant>

namespace rep {

// The text a field or expression prints: numbers through the number masks of platform/core
// ("#0", "0.00", "0.000 %", "Bez PVN 0.00"; empty = the shortest text; two decimals show
// money and round by core::roundMoney, so printed totals match the stored ones), dates through
// date masks "dd.mm.yyyy" / "hh:nn:ss" (empty = dd.MM.yyyy, with the time only when it is set).
QString formatValue(const QVariant& value, const QString& mask);
QString formatNumber(double value, const QString& mask);
// True for the number types a field or expression may give.
bool isNumber(const QVariant& value);

// Reads a printed number back (a sum's text in an on-print handler); 0 when it is no number.
double parseNumber(const QString& text, bool* ok = nullptr);

} // namespace rep
