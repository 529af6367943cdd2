#include "documents/pasutijumi/druka/PrRekinsDerigTerm2Form.h"

TPrRekinsDerigTerm2* PrRekinsDerigTerm2 = nullptr;

TPrRekinsDerigTerm2* GetPrRekinsDerigTerm2(QWidget* owner) {
    return ui::getOrCreate(PrRekinsDerigTerm2, owner);
}
