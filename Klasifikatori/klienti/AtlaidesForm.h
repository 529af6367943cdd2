#pragma once
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"

class TMainFormDati;

// "Dati par atlaidi": one step of the discount scale N_ATLAID.
class Tn_atlaides : public ui::Form {
public:
    Tn_atlaides(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    // 0 new, positive that row, negative a copy; a saved new row's key comes back here.
    int AtlaidesISN = 0;
    db::DataSet N_ATLAID;
    void btSaveClick();

protected:
    void showEvent(QShowEvent* e) override;
};

// Creates the card on first use and keeps it.
Tn_atlaides* CreateN_atlaides(QWidget* owner, TMainFormDati& dati);
