#include "documents/pasutijumi/druka/PrPasutWombarForm.h"

TPrPasutWombar* PrPasutWombar = nullptr;

TPrPasutWombar* GetPrPasutWombar(QWidget* owner) {
    return ui::getOrCreate(PrPasutWombar, owner);
}
