#pragma once
#include "reports/clients/KlientuAtskaite.h"

// "NORĒĶINS AR PIEGĀDĀTĀJIEM (IZVĒRSTĀ FORMA)": the suppliers' receiving waybills of the period, one
// line each, with their costs, what was paid or settled by returns, and the payment's document, date
// and kind; all, only the paid or only the unpaid ones.
class TPrZurnals6Izverst : public TKlientuAtskaite {
public:
    explicit TPrZurnals6Izverst(db::Connection& db);

    int ApmaksuFiltrs = 0; // 0 all, 1 paid, 2 unpaid (by the paid amount alone)

protected:
    void PirmsVaicajuma() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
};
