#include "documents/pasutijumi/druka/PrPasutHelvornForm.h"

TPrPasutHelvorn* PrPasutHelvorn = nullptr;

TPrPasutHelvorn* GetPrPasutHelvorn(QWidget* owner) {
    return ui::getOrCreate(PrPasutHelvorn, owner);
}
