#pragma once
#include "reports/clients/KlientuAtskaite.h"

// "KLIENTU SPECIĀLĀS CENAS": each client's special prices and discounts on goods items and on goods
// groups, one line a condition, by client and by goods or group name.
class TPrSpecCenas : public TKlientuAtskaite {
public:
    explicit TPrSpecCenas(db::Connection& db);

protected:
    void PirmsVaicajuma() override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
};
