#pragma once
#include "reports/goods/PrecuKartinaDati.h"
#include "reports/ramis/PrAtskaite.h"

#include <functional>
#include <memory>

// The goods card: one row per document line that moved a goods item in the period, a running
// balance from the day before, the approval status and seven totals; "PrecuKartina.XLSX" on
// every run.
class TPrPrecuKartina : public TPrAtskaite {
public:
    explicit TPrPrecuKartina(db::Connection& db);
    ~TPrPrecuKartina() override;
    KartinasForma Forma() const { return m_forma; }

    int Apstiprinasana = 0, Operacijas = 0;
    bool NeveiktAtlikumuAprekinu = false, KlientiNoDokumenta = false, NeraditIepCenu = false;
    QString Sertifikats, ArtikulaNr = QStringLiteral("1");

    // The run's state after the last prepared run (rows, totals).
    const KartinasGaita* Gaita() const { return m_gaita.get(); }

    // The departments on a transfer's own columns come with the hub's selection; the report maps its
    // department condition onto each document's columns itself.
    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    // The cards that share this card's movements: their own name, caption and columns.
    TPrPrecuKartina(db::Connection& db, KartinasForma forma, const QString& name, const QString& caption);

    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql.teksts; }
    db::ColumnList Kolonnas() const override { return {}; }
    // the conditions go into every kind of the union, each on its own columns
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int kartosana) const override { return KartinasOrderBy(kartosana, m_forma); }
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return KartinasFails(m_forma); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("NosaukMervieniba"); }

private:
    void VeidotJoslas();
    void VeidotSertifikatuJoslas();
    void Izteiksme(const QString& nosaukums, std::function<QVariant()> f);
    KartinasPieprasijums Pieprasijums() const;
    QString IepCenaTeksts() const;
    bool SummasSleptas() const;

    KartinasForma m_forma;
    KartinasPieprasijums m_p;
    KartinasSql m_sql;
    std::unique_ptr<KartinasGaita> m_gaita;
    KartinasRinda m_rinda;
    KartinasRinda m_grupa; // the first row of the certificate card's group
};
