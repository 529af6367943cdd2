#pragma once
#include "reports/clients/KlientuAtskaite.h"

#include <QHash>

// "KLIENTU LĪGUMU ANALĪZE": per client card its balance at DatumsLidz, its credit limit, its payment
// term, its contract end and its unpaid sales due before DatumsLidz; a client with none of these is
// left out. The lines also go to a workbook.
class TPrLigumuAnalize : public TKlientuAtskaite {
public:
    explicit TPrLigumuAnalize(db::Connection& db);

protected:
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("GNOS"); }
    QString EksportaFails() const override { return QStringLiteral("LigumuAnalize.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;

private:
    QHash<qint64, double> m_bilances;
};

// "KLIENTU LĪGUMU DATUMI": per client card the start and end of its sales, maintenance and service
// contracts and its six product flags, the titles of the last eight columns as the cards name them.
class TPrLigumuDatumi : public TKlientuAtskaite {
public:
    explicit TPrLigumuDatumi(db::Connection& db);

protected:
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("GNOS"); }
    QString EksportaFails() const override { return QStringLiteral("LigumuDatumi.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
};
