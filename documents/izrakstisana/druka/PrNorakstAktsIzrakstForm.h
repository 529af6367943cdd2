#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"

// The goods write-off act of a sales waybill ("NORAKSTĪŠANAS AKTS"): the goods at their purchase
// prices without VAT, with the approval line, the commission and its signature line taken from the
// settings when they are set, else underscored for handwriting.
class TPrNorakstAktsIzrakst : public TIzrDrukasForma {
public:
    explicit TPrNorakstAktsIzrakst(QWidget* owner);

    void QuickRep1BeforePrint() override;
};

// Creates the form on first use with `owner`; later calls return the same form.
TPrNorakstAktsIzrakst* GetPrNorakstAktsIzrakst(QWidget* owner);
extern TPrNorakstAktsIzrakst* PrNorakstAktsIzrakst;
