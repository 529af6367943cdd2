#pragma once
#include <QString>

// One posting line of a print form, "D-" debit " K-" credit. Nothing when both accounts are empty, so a
// document without postings leaves the place blank instead of printing the bare marks.
QString KontejumaTeksts(const QString& debets, const QString& kredits);
