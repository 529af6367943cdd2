#pragma once
#include "reports/clients/KlientuAtskaite.h"

// "NORĒĶINS AR PIEGĀDĀTĀJIEM (SUMMĀRĀ FORMA)": per supplier the balance at the period's start, the
// goods received with and without VAT, the payments by kind, the goods returned and the closing
// balance; positive is the firm's debt. Receiving waybills and returns count rounded to cents each.
class TPrZurnals6Summ : public TKlientuAtskaite {
public:
    explicit TPrZurnals6Summ(db::Connection& db);

protected:
    void PirmsVaicajuma() override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
};
