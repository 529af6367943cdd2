#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
namespace db {
class DataSet;
}

// "Pārcenot no atmiņas datiem": one repricing act for the goods marked in the memory list.
class TParcenotFromMem : public ui::Form {
public:
    TParcenotFromMem(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    // The marked-rows copy and the act's department, set by the memory list before each showing.
    db::DataSet* Atlasitie = nullptr;
    int IsNodala = 0;
    // Writes the act and closes; a refusal is shown with the focus on its field.
    void btParcenotClick();

    QLineEdit *edPzNumurs = nullptr, *edNocenojums = nullptr;
    QDateEdit* dtDatums = nullptr;
    QComboBox* cmbCenasNr = nullptr;
    QPushButton *btParcenot = nullptr, *btClose = nullptr;
};

TParcenotFromMem* GetParcenotFromMem(QWidget* owner, TMainFormDati& dati);
extern TParcenotFromMem* ParcenotFromMem;
