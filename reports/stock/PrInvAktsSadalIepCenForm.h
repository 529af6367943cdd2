#pragma once
#include "common/stock/Cenas.h"
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QHash>
#include <optional>

// Balances valued at purchase prices without VAT by the layers they came from: every goods item of
// the selection with its balance in the first marked department at DatumsLidz, the average price of
// the layers covering it and the split itself ("12.000*1.2500 3.000*1.3100 "). The department label
// names that one department. Every line with a balance goes to "InvAktsSadalIepCenas.XLSX".
class TPrInvAktsSadalIepCen : public TPrKrajumuAtskaite {
public:
    explicit TPrInvAktsSadalIepCen(db::Connection& db);

    bool IepirkumaCenas() const override { return true; }
    static QString Virsraksts(const QDate& datums, bool neaktivas);

protected:
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString NodalasKolonna() const override { return QStringLiteral("N_KLPREC.ISN"); }
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    QString EksportaFails() const override { return QStringLiteral("InvAktsSadalIepCenas.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;

private:
    void Vertet();
    void Aprekinat(db::DataSet& ds);
    int Nodala() const { return NodaluIsn.isEmpty() ? 0 : NodaluIsn.first(); }
    std::optional<QHash<int, double>> m_atlikumi; // this run's balances of the department
    QHash<int, InventarizacijasVertiba> m_cenas;  // and the selection's prices on them
};
