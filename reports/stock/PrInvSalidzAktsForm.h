#pragma once
#include "reports/stock/PrInvSalidzAtskaite.h"

// The inventory act with its comparison statement: counted and book quantities and values side by
// side at one of six price kinds, the surplus and the shortage, the price mark, the act's wording,
// the totals of every row (hidden ones too), the result in quantity and value and the signature
// lines. Every printed row goes to "InvSalidzinAkts.XLSX".
class TPrInvSalidzAkts : public TPrInvSalidzAtskaite {
public:
    explicit TPrInvSalidzAkts(db::Connection& db);

protected:
    QString EksportaFails() const override { return QStringLiteral("InvSalidzinAkts.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }
    void Sagatavot() override;

private:
    rep::Element* m_datums = nullptr;
    // The workbook's columns with the result column each takes, found with the first row of a run.
    struct EksportaLauks {
        QString kolonna;
        int lauks;
        bool skaitlis;
    };
    std::vector<EksportaLauks> m_eksporta;
};
