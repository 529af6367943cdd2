#pragma once
#include "documents/pasutijumi/druka/RekinsNoPasutijuma.h"

// The order-invoice-contract with the payment due date; optionally one goods group's lines.
class TPrPasutRekLigumsnoPasutForm : public TRekinsNoPasutijuma {
public:
    explicit TPrPasutRekLigumsnoPasutForm(QWidget* owner)
        : TRekinsNoPasutijuma(owner, QStringLiteral("PrPasutRekLigumsnoPasutForm"), QStringLiteral("RĒĶINS"),
                              Veids::Ligums) {}
};

TPrPasutRekLigumsnoPasutForm* GetPrPasutRekLigumsnoPasutForm(QWidget* owner);
extern TPrPasutRekLigumsnoPasutForm* PrPasutRekLigumsnoPasutForm;
