#pragma once
#include "reports/payment-reports/ParvietojumuAtskaite.h"

// The goods-receiving journal of transfers: one line per transfer received by the chosen departments
// in the period, its purchase amounts split into goods not subject to VAT (the lines at rate 0, as
// stored) and those subject to it, without VAT, VAT and with VAT; every printed line also goes to
// PrecSanDokParv.XLSX.
class TPrPrecSanDokParv : public TPrParvietojumuAtskaite {
public:
    explicit TPrPrecSanDokParv(db::Connection& db);

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override {
        return QStringLiteral(" ORDER BY O_PARPAV.NR_PAVADZ, O_PARPAV.DATUMS, N_UZ.GNOS, O_PARPAV.ISN");
    }
    QString EksportaFails() const override { return QStringLiteral("PrecSanDokParv.XLSX"); }
    void EksportaKolonnas(TExcelExport& x) override;
    void EksportaRinda(TExcelExport& x) override;
    QString NosaukumaLauks() const override { return QStringLiteral("NODALA_UZ"); }

private:
    void Aprekinat(db::DataSet& ds);
};
