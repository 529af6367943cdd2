#include "documents/pasutijumi/druka/PrAngliskiTezvorForm.h"

TPrAngliskiTezvor* PrAngliskiTezvor = nullptr;

TPrAngliskiTezvor* GetPrAngliskiTezvor(QWidget* owner) {
    return ui::getOrCreate(PrAngliskiTezvor, owner);
}
