#pragma once
#include "reports/goods/SertAtlikumiDati.h"
#include "reports/ramis/PrAtskaite.h"

#include <memory>

// The certificate balances at a date: per goods item, department and certificate the balance, the
// latest supplier and waybill, the prices and the value; per goods item its whole stock against the
// certificates' sum, "!!!" where they differ; "SertifikatuAtlikumi.XLSX" on every run.
class TPrSertAtlikumi : public TPrAtskaite {
public:
    explicit TPrSertAtlikumi(db::Connection& db);
    ~TPrSertAtlikumi() override;

    QDate SertDatumsNo, SertDatumsLidz;

    // The departments on a transfer's own columns come with the hub's selection; the report maps its
    // department condition onto each document's columns itself.
    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql.teksts; }
    db::ColumnList Kolonnas() const override { return {}; }
    // the conditions go into every part of the union, each on its own columns
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("SertifikatuAtlikumi.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    QString Cena(double v) const;

    SertAtlikumuPieprasijums m_p;
    SertAtlikumuSql m_sql;
    std::unique_ptr<SertAtlikumuGaita> m_gaita;
    SertAtlikumuRinda m_rinda;
    SertAtlikumuKajene m_kajene;
};
