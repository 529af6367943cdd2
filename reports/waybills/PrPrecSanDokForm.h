#pragma once
#include "reports/waybills/PavadzimjuAtskaite.h"

// The registration journal of the firm's accompanying documents: receiving and sales waybills,
// transfers between departments and returns to suppliers of the period, one line per document grouped
// by kind, each document's sums split into goods not subject to VAT and those subject to it.
class TPrPrecSanDok : public TPavadzimjuAtskaite {
public:
    explicit TPrPrecSanDok(db::Connection& db);

    // 0 all four kinds, 1 receiving, 2 sales, 3 transfers, 4 returns, 5 receiving in a foreign currency
    int KadasPZ = 0;
    // 0 all, 1 reverse VAT only, 2 without reverse VAT and alcohol, 3 excise (alcohol) waybills only
    int KokmatAtlase = 0;
    bool ParvIepCenas = false;
    // the transfers' sending and receiving departments
    db::Condition NodalasNoWhere, NodalasUzWhere;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    bool SavaOpcija(const QString& nosaukums, const QVariant& vertiba) override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("ShKlients"); }
    QString EksportaFails() const override { return QStringLiteral("PrecSanDok.XLSX"); }
    void EksportaKolonnas(TExcelExport& x) override;
    void EksportaRinda(TExcelExport& x) override;

private:
    void Aprekinat(db::DataSet& ds);
};
