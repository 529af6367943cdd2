#pragma once
#include "reports/special-statistics/PrecuGrupuAtskaite.h"

#include <map>

// The goods groups by their sales with VAT in the period: the comparison period's sales as a percentage,
// the group's share, one day's sales, the stock at the period's end at the first sale price and how many
// days of sales it lasts. Approved and unapproved waybills count alike.
class TPrApgrStruktura : public TPrPrecuGrupuAtskaite {
public:
    explicit TPrApgrStruktura(db::Connection& db);

    db::Condition PrecuIsnWhere;
    QDate SalDatNo, SalDatLidz;

    // The figures of one goods group (the rows' keys) and of the report, from the last run.
    struct Skaitli {
        double realizacija = 0, salidzinamais = 0, atlikums = 0;
    };
    double KopRealizacija = 0, SalRealizacijaKopa = 0, AtlikumsKopa = 0;
    int Dienas = 0;
    Skaitli Grupa(qint64 isn) const;
    // The sales statement of the last run (the period's and the comparison's are one text).
    const QString& RealizacijasVaicajums() const { return m_realizSql; }

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    std::map<qint64, Skaitli> m_grupas;
    QString m_realizSql;
    std::map<qint64, double> Realizacija(const QDate& no, const QDate& lidz);
    double Rinda(const char* kas);
};
