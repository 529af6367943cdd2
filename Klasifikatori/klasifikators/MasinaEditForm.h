#pragma once
#include "Klasifikatori/klasifikators/IerakstaKarteForm.h"

class TMainFormDati;

class QComboBox;
namespace ui {
class RadioGroup;
}

// "Dati par autotransportu, šoferi vai pakomātu": a row of N_MASINA with its carrier, payer,
// delivery weekday and parcel terminal.
class Tn_masinaEdit : public TIerakstaKarteForma {
public:
    Tn_masinaEdit(QWidget* owner, TMainFormDati& dati);

    QLineEdit* shMaksatajs = nullptr;
    QComboBox* cmbPiegade = nullptr;
    ui::RadioGroup* PAKOMATS = nullptr;
    QPushButton* btMaksatajs = nullptr;
    // Picks the payer in the client list (buyers); closing the list without a choice keeps the payer.
    void btMaksatajsClick();

protected:
    void sagatavot() override;
    QString tuksaNosaukumaZina() const override;
    void pecAtversanas() override;
    void pirmsSaglabasanas() override;

private:
    void raditMaksataju();
};

Tn_masinaEdit* Getn_masinaEdit(QWidget* owner, TMainFormDati& dati);
