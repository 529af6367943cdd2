#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

#include <array>

// One line per goods item with its balance in each chosen department side by side: the first
// twelve departments by name become the columns (3D storage places never do), at DatumsLidz or
// current (NemtTekAtlikumus). The column departments' names go to "AtlikPaNodalam_Nodalas.XLSX",
// the lines to "AtlikPaNodalam.XLSX".
class TPrAtlikumiPaNodalam : public TPrKrajumuAtskaite {
public:
    explicit TPrAtlikumiPaNodalam(db::Connection& db);

    static constexpr int Kolonnas12 = 12;
    std::array<int, Kolonnas12> NodalaKolonnai{}; // department of each column; 0: none

protected:
    QString BazesSql() const override;
    QString NodalasKolonna() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("AtlikPaNodalam.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    std::array<rep::Sum*, Kolonnas12> m_summas{};
    std::array<rep::Element*, Kolonnas12> m_virsraksti{};
    rep::Element* m_tekosie = nullptr;
};
