/*
 * Pairs two named fields of each marked grid row, read from the grid's data set; a null grid, or a
 * data set missing or not active, gives an empty list.
 */
#include "common/data/AtminaZovade.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"

std::vector<std::pair<int, double>> IezimetasPrecesAtminai(const ui::Grid* g, const QString& precesLauks,
                                                           const QString& daudzumaLauks) {
    std::vector<std::pair<int, double>> r;
    db::DataSet* ds = g ? g->dataSet() : nullptr;
    if (!ds || !ds->active()) return r;
    for (const int rinda : g->markedRows())
        r.emplace_back(ds->value(rinda, precesLauks).toInt(), ds->value(rinda, daudzumaLauks).toDouble());
    return r;
}
