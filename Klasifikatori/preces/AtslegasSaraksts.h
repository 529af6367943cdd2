#pragma once
#include <QString>
#include <vector>

// The key lists kept in one text column: "|" + key + "|" for each key in list order ("|5||17|").

// The keys in order: each part before a "|" that is a whole number; empty parts, other text and a
// last part not followed by "|" give nothing. A key listed twice stays twice.
std::vector<int> AtslegasNoTeksta(const QString& teksts);
QString AtslegasTeksts(const std::vector<int>& atslegas);
