#include "documents/pasutijumi/druka/PrPasutRekNoPasutForm.h"

TPrPasutRekNoPasut* PrPasutRekNoPasut = nullptr;

TPrPasutRekNoPasut* GetPrPasutRekNoPasut(QWidget* owner) {
    return ui::getOrCreate(PrPasutRekNoPasut, owner);
}
