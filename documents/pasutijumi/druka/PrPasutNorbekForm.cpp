#include "documents/pasutijumi/druka/PrPasutNorbekForm.h"

TPrPasutNorbek* PrPasutNorbek = nullptr;

TPrPasutNorbek* GetPrPasutNorbek(QWidget* owner) {
    return ui::getOrCreate(PrPasutNorbek, owner);
}
