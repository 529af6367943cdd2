#pragma once
#include "Klasifikatori/klasifikators/IerakstaKarteForm.h"

class TMainFormDati;

// "Jauns ieraksts / Ieraksta labošana": the name card of any name-only table of the classifier list.
class Tn_klasifEdit : public TIerakstaKarteForma {
public:
    Tn_klasifEdit(QWidget* owner, TMainFormDati& dati);
    // A table of the classifier list; another name is refused when the card opens.
    QString TabulasNosaukums;

protected:
    void sagatavot() override;
    QString tuksaNosaukumaZina() const override;
};

Tn_klasifEdit* Getn_klasifEdit(QWidget* owner, TMainFormDati& dati);
