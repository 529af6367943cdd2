#pragma once
#include <QString>
#include <utility>
#include <vector>

namespace ui {
class Grid;
}

// The goods and quantities of a document grid's marked rows, in row order, for the goods memory list.
std::vector<std::pair<int, double>>
IezimetasPrecesAtminai(const ui::Grid* g, const QString& precesLauks = QStringLiteral("ISPRECE"),
                       const QString& daudzumaLauks = QStringLiteral("DAUDZUMS"));
