#pragma once
#include <QString>
#include <functional>

// Value of a price formula's arithmetic text (numbers, + - * /, parentheses), grouped as stored
// formulas have always been evaluated: the leftmost + or - splits first, so 10-2+3 is 10-(2+3) = 5,
// then the leftmost * or /, so 8/4*2 is 8/(4*2) = 1. A part that is no number is reported through
// `zinot` with "Nav korekta izteiksme cenu algoritmam no " and the part, and counts as 0.
// Division by zero, a result that is no finite number, a text longer than kIzteiksmesGarums and
// parentheses nested deeper than kIzteiksmesDzilums throw core::Error.
constexpr int kIzteiksmesGarums = 4000;
constexpr int kIzteiksmesDzilums = 100;
double IzteiksmesVertiba(const QString& teksts, const std::function<void(const QString&)>& zinot = {});
