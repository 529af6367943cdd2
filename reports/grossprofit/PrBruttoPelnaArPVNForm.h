#pragma once
#include "reports/ramis/PrAtskaite.h"
#include "reports/grossprofit/BruttoPelnaSql.h"

#include <optional>
#include <vector>

// The gross profit of goods as a plain goods list with the sales amount, the cost and the gross
// profit each without and with VAT; the client is always the buyer, returns from buyers are taken
// off when asked. The rows also go to "BrutoPelnaArPVN.XLSX"; purchase figures follow the user's flags
// in print and file.
class TPrBruttoPelnaArPVN : public TPrAtskaite, public BruttoIestatijumi {
public:
    explicit TPrBruttoPelnaArPVN(db::Connection& db);
    ~TPrBruttoPelnaArPVN() override;

    struct Rinda {
        double IepSumma = 0, RealizetaSumma = 0, Starpiba = 0, Skaits = 0;
        double IepSummaArPVN = 0, RealizSummaArPVN = 0, StarpibaArPVN = 0;
        std::optional<double> VienibasPasizm, PiecenProc, PelnasProc;
    };
    const std::vector<Rinda>& Rindas() const { return m_rindas; }

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override { return BruttoPardosanasKolonnas(QStringLiteral("N_KLIENT")); }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("BrutoPelnaArPVN.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override {
        return BruttoOpcija(nosaukums, vertiba);
    }
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    db::Condition Atlase(bool atgriesanai) const;
    const Rinda* Tekosa();
    bool RindaSlepta();

    std::vector<Rinda> m_rindas;
    rep::Sum *m_realizets = nullptr, *m_iepSumma = nullptr;
};
