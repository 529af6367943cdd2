#include "documents/pasutijumi/druka/PrAutoPasutForm.h"

TPrAutoPasut* PrAutoPasut = nullptr;

TPrAutoPasut* GetPrAutoPasut(QWidget* owner) {
    return ui::getOrCreate(PrAutoPasut, owner);
}
