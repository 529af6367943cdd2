#pragma once
#include "reports/waybills/PavadzimjuAtskaite.h"

// The money received in a period against sales waybills, by the payment's agent and the client group:
// per waybill paid by a client through an agent its amount without VAT (at most what was paid), the
// payment without and with VAT, the client's bonus on it and the gross profit and margin it carries;
// agent, client-group and report totals. Every printed line is also a row of
// "IzrPavadzimesArBonusu.XLSX".
class TPrIzrPavSumApmHalvec : public TPavadzimjuAtskaite {
public:
    explicit TPrIzrPavSumApmHalvec(db::Connection& db);

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("IzrPavadzimesArBonusu.XLSX"); }
    void EksportaKolonnas(TExcelExport& x) override;
    void EksportaRinda(TExcelExport& x) override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
};
