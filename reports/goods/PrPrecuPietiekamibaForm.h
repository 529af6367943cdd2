#pragma once
#include "reports/goods/PrecuPietiekamibaDati.h"
#include "reports/ramis/PrAtskaite.h"

// For each goods item that left the chosen departments in a period (sold or transferred out): its
// current stock there, the outflow and, at that rate, for how many weeks the stock lasts, with the
// outflow of each of the last three weeks before the period's end; one query, "PrecuPietiekamiba.XLSX".
class TPrPrecuPietiekamiba : public TPrAtskaite {
public:
    explicit TPrPrecuPietiekamiba(db::Connection& db);

    db::Condition NodaluNoWhere;
    bool TikaiArAtlikumiem = false;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql.teksts; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    QString EksportaFails() const override { return QStringLiteral("PrecuPietiekamiba.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return {}; }

private:
    RealizSql m_sql;
};
