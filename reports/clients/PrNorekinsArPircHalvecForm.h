#pragma once
#include "reports/clients/KlientuAtskaite.h"

// "NORĒĶINS AR PIRCĒJIEM PA GRUPĀM UN BONUSIEM": per buyer the settlement of the period reduced to
// amounts without VAT where the column says so, its bonus on the goods sold without VAT and what is left
// of its payments after returns at cost and the bonus; one group per client group and bonus percentage.
// The printed lines also go to NorekinsArPircejiemArBonusiem.XLSX.
class TPrNorekinsArPircHalvec : public TKlientuAtskaite {
public:
    explicit TPrNorekinsArPircHalvec(db::Connection& db);

    rep::Group* KlientuGrupasSakums = nullptr;

protected:
    void PirmsVaicajuma() override;
    QString EksportaFails() const override { return QStringLiteral("NorekinsArPircejiemArBonusiem.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
};
