#pragma once
#include "reports/payment-reports/ApmaksuAtskaite.h"

#include <QDateTime>
#include <map>

// One line per payment day of the period: the day's payments less its returns, with and without VAT at
// the default rate, and the quantity sold less the quantity returned; the lines also go into
// ApmaksasPaDienam.XLSX. The direction and approval restrict the payments only.
class TPrApmaksaPaDienam : public TPrApmaksuAtskaite {
public:
    explicit TPrApmaksaPaDienam(db::Connection& db);

    db::Condition AtgrNodaluWhere, IzrNodaluWhere;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("ApmaksasPaDienam.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;

private:
    double arPvn();
    double bezPvn();
    double daudzums();
    std::map<QDateTime, double> m_atgriezts, m_pardots, m_atgrDaudz;
};
