#include "documents/pasutijumi/druka/PrPasutBildeForm.h"

TPrPasutBilde* PrPasutBilde = nullptr;

TPrPasutBilde* GetPrPasutBilde(QWidget* owner) {
    return ui::getOrCreate(PrPasutBilde, owner);
}
