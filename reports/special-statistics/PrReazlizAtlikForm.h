#pragma once
#include "reports/special-statistics/PrecuGrupuAtskaite.h"

#include <map>

// Per goods group the period's sales at purchase prices and at sale prices without VAT, their
// difference and the markup, optionally net of goods taken back from buyers, and the stock at the
// period's end at the last purchase price and at sale price 1. Approved and unapproved documents count
// alike.
class TPrReazlizAtlik : public TPrPrecuGrupuAtskaite {
public:
    explicit TPrReazlizAtlik(db::Connection& db);

    db::Condition PrecuIsnWhere;
    bool NemtVeraAtgr = false;

    struct Skaitli {
        double realizIep = 0, realizRealiz = 0, atlikIep = 0, atlikPard = 0;
    };
    Skaitli Grupa(qint64 isn) const;
    Skaitli Kopa;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    std::map<qint64, Skaitli> m_grupas;
    QString Teksts(const char* kas, const Skaitli& s) const;
};
