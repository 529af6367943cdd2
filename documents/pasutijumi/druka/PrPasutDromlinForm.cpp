#include "documents/pasutijumi/druka/PrPasutDromlinForm.h"

TPrPasutDromlin* PrPasutDromlin = nullptr;

TPrPasutDromlin* GetPrPasutDromlin(QWidget* owner) {
    return ui::getOrCreate(PrPasutDromlin, owner);
}
