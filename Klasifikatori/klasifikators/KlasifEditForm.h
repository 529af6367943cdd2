#pragma once
#include "Klasifikatori/klasifikators/IerakstaKarteForm.h"

// "Jauns ieraksts / Ieraksta labošana": the name card of any name-only table of the classifier list.
class Tn_klasifEdit : public TIerakstaKarteForma {
public:
    explicit Tn_klasifEdit(QWidget* owner);
    // A table of the classifier list; another name is refused when the card opens.
    QString TabulasNosaukums;

protected:
    void sagatavot() override;
    QString tuksaNosaukumaZina() const override;
};

Tn_klasifEdit* Getn_klasifEdit(QWidget* owner);
