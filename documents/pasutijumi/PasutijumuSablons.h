#pragma once
#include "platform/db/DataSet.h"

// The template invoice's data of one order (`sqlSablons`): a row per line with the goods item, the
// order header, the line's derived prices and sums, and the department, client, agent and structural
// unit; its calculated fields carry the split-payment terms and the purchase values of each line.
void SagatavotSablonu(db::DataSet& sqlSablons);
void AtvertSablonu(db::DataSet& sqlSablons, int pasutijums);
// The calculated fields of the current row (the data set's onCalcFields).
void sqlSablonsCalcFields(db::DataSet& sqlSablons);
