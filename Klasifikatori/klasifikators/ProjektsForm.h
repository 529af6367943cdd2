#pragma once
#include "Klasifikatori/klasifikators/IerakstaKarteForm.h"

class TMainFormDati;

class QCheckBox;
class QDateEdit;

// "Dati par projektu": a project of the project tree with its period, markup and overhead item.
class Tn_projekts : public TIerakstaKarteForma {
public:
    Tn_projekts(QWidget* owner, TMainFormDati& dati);

    // The caller's text (its tree node's caption) that takes the saved name; may be null.
    QString* NosaukumaTeksts = nullptr;
    QDateEdit* dtDatNo = nullptr;
    QDateEdit* dtDatLidz = nullptr;
    QCheckBox* PABEIGTS = nullptr;
    QCheckBox* PIESK_IZMAKSA = nullptr;

protected:
    void sagatavot() override;
    QString tuksaNosaukumaZina() const override;
    void pecAtversanas() override;
    void pirmsSaglabasanas() override;
    void pecSaglabasanas() override;
};

Tn_projekts* Getn_projekts(QWidget* owner, TMainFormDati& dati);
