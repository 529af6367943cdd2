#include "documents/pasutijumi/druka/PrPasut_1_2ArtikForm.h"

TPrPasut_1_2Artik* PrPasut_1_2Artik = nullptr;

TPrPasut_1_2Artik* GetPrPasut_1_2Artik(QWidget* owner) {
    return ui::getOrCreate(PrPasut_1_2Artik, owner);
}
