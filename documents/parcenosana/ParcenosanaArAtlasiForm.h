#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Pārcenošana ar atlasi": fills the register's current act with a line for every goods item of a
// selection. Created on first use and kept, so its choices stay between uses.
class TParcenosanaArAtlasi : public ui::Form {
public:
    TParcenosanaArAtlasi(QWidget* owner, TMainFormDati& dati);
    ~TParcenosanaArAtlasi() override;
    TMainFormDati& Sesija;

    int Akts = 0; // set by the caller before showing

    QComboBox* cmbCenasNr = nullptr;
    QLineEdit* edNocenojums = nullptr;
    ui::RadioGroup* rdNocVeids = nullptr;
    QCheckBox* chkCenuApalot = nullptr;
    QPushButton *btAtlasse = nullptr, *btParcenot = nullptr, *btClose = nullptr;

    void btAtlasseClick();
    // True when the act was filled and the dialog closed.
    bool btParcenotClick();
};

TParcenosanaArAtlasi* GetParcenosanaArAtlasi(QWidget* owner, TMainFormDati& dati);
