#pragma once
#include "Klasifikatori/preces/RindasLaukuDialogs.h"

class TMainFormDati;

// "Lopbarības mikroelementi un vitamīni": the feed micro-elements and vitamins of the certificate
// being edited, over the certificate card's row (Rinda), which the card's save stores.
class TLopbMikroelem : public TRindasLaukuDialogs {
public:
    TLopbMikroelem(QWidget* owner, TMainFormDati& dati);
};

// The columns the dialog edits.
const QStringList& MikroelementuKolonnas();
