#pragma once
#include "Klasifikatori/klasifikators/IerakstaKarteForm.h"

class TMainFormDati;

// "Dati par banku": a row of N_BANKA, name and bank code.
class Tn_bankaEdit : public TIerakstaKarteForma {
public:
    Tn_bankaEdit(QWidget* owner, TMainFormDati& dati);

protected:
    void sagatavot() override;
    QString tuksaNosaukumaZina() const override;
};

Tn_bankaEdit* Getn_bankaEdit(QWidget* owner, TMainFormDati& dati);
