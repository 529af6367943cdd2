#pragma once
#include "documents/ramis/VisuDokumentaForma.h"

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Pārvietot visu pasūtījumu": the department the marked orders' goods leave, the vehicle, the first
// transfer number and whether the driver comes from the department. Apstiprinats tells "&Pārvietot".
class TParvVisuPasut : public TVisuDokumentaForma {
public:
    TParvVisuPasut(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    // Fills the lists and presets them; the caller shows the dialog.
    void Sagatavot(int nodala, int masina, int numurs);
    int Nodala() const;
    int Masina() const;
    QComboBox *cmbNodalas = nullptr, *cmbMasina = nullptr;
    QLineEdit* edPZ_Numurs = nullptr;
    QCheckBox* chkSoferiNoNodalas = nullptr;
    QPushButton *btParvietot = nullptr, *btAizvert = nullptr;
    bool Apstiprinats = false;

protected:
    void activated() override;
    // the caller writes the transfers with what was chosen
    bool Izpildit() override;
};

TParvVisuPasut* GetParvVisuPasut(QWidget* owner, TMainFormDati& dati);
extern TParvVisuPasut* ParvVisuPasut;
