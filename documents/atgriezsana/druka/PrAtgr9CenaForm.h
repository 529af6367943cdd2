#pragma once
#include "documents/atgriezsana/PrAtgriezsanaForm.h"

// "Atgriešanas pavadzīme" with the goods' 9th sale price and its sum on each line. The opener sets
// the run values "AtgrISN" (the return) and "LietotajaPilnaisVards" and previews QuickRep1. The firm whose
// own requisites always print, whatever the return chose, is the setting PasuRekvizituFirma of the form's
// registry key.
class TPrAtgr9Cena : public TPrAtgriezsana {
public:
    explicit TPrAtgr9Cena(db::Connection& db);
    static const QString NoklusetaFirma;
    void QuickRep1BeforePrint() override;
};
