#pragma once
#include "reports/clients/KlientuAtskaite.h"

// "AUTOMĀTISKO RĒĶINU SAGATAVES": per client what its automatic-invoice templates valid over the
// period plan for each calendar month, and its year; a total per month.
class TPrAutoRekTab : public TKlientuAtskaite {
public:
    explicit TPrAutoRekTab(db::Connection& db);

protected:
    void PirmsVaicajuma() override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
};
