#include "documents/pasutijumi/druka/PrPasut_1_7ArtikForm.h"

TPrPasut_1_7Artik* PrPasut_1_7Artik = nullptr;

TPrPasut_1_7Artik* GetPrPasut_1_7Artik(QWidget* owner) {
    return ui::getOrCreate(PrPasut_1_7Artik, owner);
}
