#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <map>
#include <utility>

// The order lines of a period with an approved quantity not yet shipped, per client and delivery
// point, beside the goods' current stock in the order's department: what stays free after shipping
// the line and what is missing for it. Orders of every kind count. With TikaiIzpildamie only the lines
// whose free balance still exceeds their unshipped quantity print; the totals add the printed lines,
// as the workbook NeizpilditiePasutijumi.XLSX holds them.
class TPrNeizpildPasutijumi : public TPrAtskaite {
public:
    explicit TPrNeizpildPasutijumi(db::Connection& db);

    bool TikaiIzpildamie = false;

    // The current row's figures.
    double TekAtlikums();
    double BrivaisAtlikums() { return TekAtlikums() - neatkrautais(); }
    double Trukstosais() {
        const double t = neatkrautais() - TekAtlikums();
        return t >= 0 ? t : 0;
    }
    // Whether a line with this free balance and unshipped quantity prints.
    static bool Drukajama(bool tikaiIzpildamie, double brivais, double neatkrautais) {
        return !tikaiIzpildamie || brivais - neatkrautais > 0;
    }

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int) const override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    void Parametri() override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("QRDBText3"); }
    QString EksportaFails() const override { return QStringLiteral("NeizpilditiePasutijumi.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;

private:
    double neatkrautais();
    // Current stock by goods and department, read once per pair in a run.
    std::map<std::pair<int, int>, double> m_atlikumi;
};
