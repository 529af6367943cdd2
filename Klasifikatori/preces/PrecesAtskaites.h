#pragma once
#include "common/data/Accessors.h"
#include "common/output/DrukasFormas.h"
#include <QVariant>

class TMainFormDati;

namespace ui {
class Tree;
}

// The goods window's classifier reports, a library above this one: each is made by name, handed
// its mode as a run value and previewed. False when no report form is registered.
bool AtvertKlasifAtskaiti(QWidget* owner, TMainFormDati& dati, const DrukasFormasVards& nosaukums,
                          const char* rezims = nullptr, const QVariant& vertiba = {});
// "Preču grupas ar precēm": the groups of the tree in its order, each parent before its children.
bool AtvertGrupasArPrecem(QWidget* owner, TMainFormDati& dati, const ui::Tree* koks);
// "Izdarīto izmaiņu atskaite": asks the period first; the days are taken without their time.
bool AtvertIzmainuAtskaiti(QWidget* owner, TMainFormDati& dati);
