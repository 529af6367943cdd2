#include "documents/pasutijumi/druka/PrPasutZukorForm.h"

TPrPasutZukor* PrPasutZukor = nullptr;

TPrPasutZukor* GetPrPasutZukor(QWidget* owner) {
    return ui::getOrCreate(PrPasutZukor, owner);
}
