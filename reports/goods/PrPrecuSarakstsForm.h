#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <QHash>

// Goods lines received in the period with purchase and sale prices, mark-up, supplier, waybill
// number and, unless left out, the stock of the receiving department at the period's last day; the
// rows also go to "PrecuSaraksts.XLSX". Purchase figures follow the user's flags in print and file.
class TPrPrecuSaraksts : public TPrAtskaite {
public:
    explicit TPrPrecuSaraksts(db::Connection& db);

    bool NeraditAtlikumu = false;

    // Stock by department and goods item of the last run; empty when left out or nothing received.
    const QHash<QPair<int, int>, double>& AtlikumuSaraksts() const { return m_atlikumi; }

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    QString OrderBy(int kartosana) const override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("PrecuSaraksts.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    bool RindaSlepta();
    void LasitAtlikumus();

    QHash<QPair<int, int>, double> m_atlikumi;
    bool m_arAtlikumiem = false;
};
