#pragma once
#include "reports/ramis/PrAtskaite.h"

// The detailed register of issued waybills: the goods lines of the period's sales waybills by client and
// waybill, with purchase and sale prices and sums, markup and discount; totals per waybill, client and
// report. As the summary form 3 only the totals print. Every printed line is also a row of
// "IzrPavIzversa.XLSX".
class TPrIzrPavIzverst : public TPrAtskaite {
public:
    explicit TPrIzrPavIzverst(db::Connection& db);

    int Apstiprinasana = 0;
    bool SummaraForma3 = false;

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int) const override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("IzrPavIzversa.XLSX"); }
    void EksportaKolonnas(TExcelExport& x) override;
    void EksportaRinda(TExcelExport& x) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("ShPrece"); }

private:
    struct Summas {
        double daudzums = 0, iepirkums = 0, uzcenojums = 0, atlaide = 0, bezPvn = 0, arPvn = 0;
    };
    void PecRindas(bool izdrukata);
    bool PrecuAtlase() const;
    Summas m_pavadzime, m_klients, m_atskaite;
};
