#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <QHash>
#include <array>

// One department's stock list at the period end beside what buyers ordered and was not yet shipped
// (orders of any date), what they ordered and was not yet approved, what was issued and received in the
// period, and the free balance (stock less the unshipped approved orders). Goods without a stock row
// stay out. The lines also go into PasutIzrAtlikBrivAtlik.XLSX.
class TPrPasutAtlikRealiz : public TPrAtskaite {
public:
    explicit TPrPasutAtlikRealiz(db::Connection& db);

    qint64 IzveletaNodala = 0; // the one department whose stock is listed

    enum Daudzums { Pasutits, NeapstiprinPasut, Izrakstits, Sanemts };
    // The current row's quantity of that kind (0 where the goods have none).
    double Vertiba(Daudzums d);
    double BrivaisAtlikums();

    // The statements of the side quantities, for their plans.
    QStringList SanuVaicajumi() const;

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("QRDBText2"); }
    QString EksportaFails() const override { return QStringLiteral("PasutIzrAtlikBrivAtlik.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;

private:
    std::array<QHash<qint64, double>, 4> m_daudzumi;
};
