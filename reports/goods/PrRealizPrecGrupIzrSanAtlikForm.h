#pragma once
#include "reports/goods/RealizPrecGrupDati.h"
#include "reports/ramis/PrAtskaite.h"

#include <QHash>
#include <utility>

// Quantities received and sold by months of a period of up to ten months, per goods item or goods
// group (optionally in goods group sections), with the stock before the period and at its end, built
// from the sales, buyers' returns and receiving lines. No spreadsheet.
class TPrRealizPrecGrupIzrSanAtlik : public TPrAtskaite {
public:
    explicit TPrRealizPrecGrupIzrSanAtlik(db::Connection& db);

    static constexpr int Menesi = 10;
    int Grupesana = 0, AtskaitesVeids = 1, Apstiprinasana = 0;
    bool NemtAtgriesanu = false, AriBezRealizacijas = false;
    db::Condition AgentuAtgrWhere, AgentuSanemWhere;
    // The selected departments of the tree, in its order.
    std::vector<qint64> IezimetasNodalas;

    rep::Group *QRPrecuGrupasGrupesana = nullptr, *QRZovadeGrupesana = nullptr;
    rep::Band *ZovadeGrupasBeigas = nullptr, *QRPrecuGrupasBeigas = nullptr;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql.teksts; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return m_orderBy; }
    void Parametri() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("Nosaukums"); }

private:
    // The goods item's opening and closing balance over the selected departments, read once a run in its
    // snapshot.
    std::pair<double, double> Atlikumi(qint64 prece);

    RealizSql m_sql;
    QString m_orderBy;
    QHash<qint64, std::pair<double, double>> m_atlikumi;
    double m_grupasSak = 0, m_grupasBeig = 0; // each goods item of the section once
};
