#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QComboBox;
class QPushButton;

// "PVN nodokļa maiņa": one VAT rate for every goods item of one goods group. Changing needs the
// goods edit right.
class TPVNMaina : public ui::Form {
public:
    TPVNMaina(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    void btMainitClick();

    QComboBox *cbGrupa = nullptr, *cbPVN = nullptr;
    QPushButton *btMainit = nullptr, *btClose = nullptr;

protected:
    void activated() override;
};

TPVNMaina* GetPVNMaina(QWidget* owner, TMainFormDati& dati);
extern TPVNMaina* PVNMaina;
