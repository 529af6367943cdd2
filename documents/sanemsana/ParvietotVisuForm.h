#pragma once
#include "documents/ramis/VisuDokumentaForma.h"
#include "documents/sanemsana/ParvietotVisu.h"

class TMainFormDati;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Pārvietot visu pavadzīmi": the receiving department, number, vehicle and sale-price number.
class TParvietotVisu : public TVisuDokumentaForma {
public:
    TParvietotVisu(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    // Before each showing: the waybill to move; the number proposed, the department cleared.
    void Sagatavot(int pavadzime);
    // A chosen department sets its own price number and usual vehicle.
    void NodalaIzveleta();
    // Writes the transfer; false (with the message) when refused.
    bool btParvietotClick();

    QComboBox *cmbNodalas = nullptr, *cmbMasina = nullptr;
    QLineEdit* edPzNumurs = nullptr;
    QButtonGroup* CenasNr = nullptr;
    QPushButton *btParvietot = nullptr, *btClose = nullptr;

protected:
    bool Izpildit() override { return btParvietotClick(); }

private:
    int m_pavadzime = 0, m_tekPZNr = 0, m_masina = 0;
};

TParvietotVisu* GetParvietotVisu(QWidget* owner, TMainFormDati& dati);
extern TParvietotVisu* ParvietotVisu;
