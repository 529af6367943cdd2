#pragma once
#include "documents/atgriezsana/PrAtgriezsanaForm.h"

// "Atgriešanas pavadzīme" with the goods' 9th sale price and its sum on each line. The opener sets
// the property "AtgrISN" (the return) and previews QuickRep1. The firm whose own requisites always
// print, whatever the return chose, is the setting PasuRekvizituFirma of the form's registry key.
class TPrAtgr9Cena : public TPrAtgriezsana {
public:
    explicit TPrAtgr9Cena(QWidget* owner);
    static const QString NoklusetaFirma;
    void QuickRep1BeforePrint() override;

protected:
    bool event(QEvent* e) override;
};

TPrAtgr9Cena* GetPrAtgr9Cena(QWidget* owner);
extern TPrAtgr9Cena* PrAtgr9Cena;
