#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
namespace db {
class DataSet;
}

// "Pārvietot no atmiņas datiem": one transfer waybill for the goods marked in the memory list.
class TParvietotFromMem : public ui::Form {
public:
    TParvietotFromMem(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    // The marked-rows copy and the sending department, set by the memory list before each showing.
    db::DataSet* Atlasitie = nullptr;
    int IsNodala = 0;
    // Before each showing: the proposed number, the department cleared, the lists read again and the
    // last vehicle chosen.
    void Sagatavot();
    // A chosen department sets its own price number and usual vehicle.
    void cmbNodalasCloseUp();
    // Writes the waybill and closes; a refusal is shown with the focus on its field.
    void btParvietotClick();

    QComboBox *cmbNodalas = nullptr, *cmbMasina = nullptr;
    QLineEdit* edPzNumurs = nullptr;
    QDateEdit* dtDatums = nullptr;
    QButtonGroup* CenasNr = nullptr;
    QPushButton *btParvietot = nullptr, *btClose = nullptr;

private:
    int m_tekPZNr = 0, m_masina = 0;
};

TParvietotFromMem* GetParvietotFromMem(QWidget* owner, TMainFormDati& dati);
extern TParvietotFromMem* ParvietotFromMem;
