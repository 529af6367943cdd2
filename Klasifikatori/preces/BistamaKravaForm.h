#pragma once
#include "Klasifikatori/preces/RindasLaukuDialogs.h"

class TMainFormDati;

// "Bīstamās kravas dati": the goods item's dangerous-goods data, which the dangerous-goods
// declarations of waybills print; over the goods window's open card (Rinda = its values).
class TBistamaKrava : public TRindasLaukuDialogs {
public:
    TBistamaKrava(QWidget* owner, TMainFormDati& dati);
};
