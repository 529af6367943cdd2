#pragma once
#include "Klasifikatori/klasifikators/IerakstaKarteForm.h"

// "Dati par banku": a row of N_BANKA, name and bank code.
class Tn_bankaEdit : public TIerakstaKarteForma {
public:
    explicit Tn_bankaEdit(QWidget* owner);

protected:
    void sagatavot() override;
    QString tuksaNosaukumaZina() const override;
};

Tn_bankaEdit* Getn_bankaEdit(QWidget* owner);
