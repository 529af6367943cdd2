#pragma once
#include "reports/payment-reports/ApmaksuAtskaite.h"

// The payments of a period, one line each, newest first, with the total; or only the payments that
// left an overpayment, showing the overpayment. The lines also go into IzdaritasApmaksas.XLSX.
class TPrIzdarApm : public TPrApmaksuAtskaite {
public:
    explicit TPrIzdarApm(db::Connection& db);

    bool TikaiParpalikums = false;

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString EksportaFails() const override { return QStringLiteral("IzdaritasApmaksas.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
};
