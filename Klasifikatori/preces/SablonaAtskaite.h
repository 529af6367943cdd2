#pragma once
#include "common/output/UzlimjuDati.h"

class Tn_klprec;

// The goods of the group, its direct sub-groups and the ancestors of these, under their group names,
// for a layout of the designer. The key list is built from the database's integer keys only.
UzlimjuVaicajums SablonaAtskaitesVaicajums(db::Connection& c, qint64 grupa);

// "Atskaite no šablona" of the goods window: a layout chosen by the user, previewed by the designer
// over the goods of the group selected in the tree.
void Atskaitenoablona1Click(Tn_klprec* w);
