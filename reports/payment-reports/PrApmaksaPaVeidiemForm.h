#pragma once
#include "reports/payment-reports/ApmaksuAtskaite.h"

#include <QDateTime>
#include <array>
#include <map>

// Per client (or per client and payment date) of the period, what it paid or was paid by each payment
// kind: up to twelve kind columns in key order (a kind past the eleventh, and one without a column,
// goes into the twelfth) and the total; the lines also go into ApmaksasPaVeidiem.XLSX.
class TPrApmaksaPaVeidiem : public TPrApmaksuAtskaite {
public:
    explicit TPrApmaksaPaVeidiem(db::Connection& db);

    bool PaDienam = false;
    std::array<int, 12> VeiduISN{};
    std::array<QString, 12> KolonuNosaukumi;

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString EksportaFails() const override { return QStringLiteral("ApmaksasPaVeidiem.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;

private:
    using Atslega = std::pair<qint64, QDateTime>;
    Atslega rindasAtslega();
    double summa(int kolonna);
    double kopa();
    std::map<Atslega, std::array<double, 12>> m_summas;
};
