#include "documents/pasutijumi/druka/PrPasutRekLigumsnoPasutForm.h"

TPrPasutRekLigumsnoPasutForm* PrPasutRekLigumsnoPasutForm = nullptr;

TPrPasutRekLigumsnoPasutForm* GetPrPasutRekLigumsnoPasutForm(QWidget* owner) {
    return ui::getOrCreate(PrPasutRekLigumsnoPasutForm, owner);
}
