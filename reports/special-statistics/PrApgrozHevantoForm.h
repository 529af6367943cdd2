#pragma once
#include "reports/special-statistics/PrecuGrupuAtskaite.h"

#include <map>

// Per goods group the period's turnover: opening stock, receipts net of transfers between departments,
// sales, closing stock (quantities and values at the last purchase price without VAT) and the possible
// gross profit, the sales' gross profit less the closing stock's value, with two stock percentages.
// Approved and unapproved documents count alike; returns do not enter.
class TPrApgrozHevanto : public TPrPrecuGrupuAtskaite {
public:
    explicit TPrApgrozHevanto(db::Connection& db);

    db::Condition NodaluNoWhere, NodaluUzWhere;

    struct Skaitli {
        double sakDaudz = 0, sakSumma = 0, sanDaudz = 0, sanSumma = 0, pardDaudz = 0, pardIep = 0,
               pardRealiz = 0, beigDaudz = 0, beigSumma = 0;
        double brutto() const { return (pardRealiz - pardIep) - beigSumma; }
    };
    Skaitli Grupa(qint64 isn) const;
    Skaitli Kopa;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    void Sagatavot() override;

private:
    std::map<qint64, Skaitli> m_grupas;
    QString Teksts(int kolonna, const Skaitli& s, bool kopa) const;
};
