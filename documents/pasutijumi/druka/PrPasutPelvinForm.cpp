#include "documents/pasutijumi/druka/PrPasutPelvinForm.h"

TPrPasutPelvin* PrPasutPelvin = nullptr;

TPrPasutPelvin* GetPrPasutPelvin(QWidget* owner) {
    return ui::getOrCreate(PrPasutPelvin, owner);
}
