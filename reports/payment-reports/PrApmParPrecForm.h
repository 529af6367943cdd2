#pragma once
#include "reports/payment-reports/ApmaksuAtskaite.h"

#include <QHash>
#include <array>

// How much of the goods sold on sales waybills is still unpaid: the unpaid rest at the period's start,
// what was sold and what was paid in it, and the rest at its end, each as a quantity, a purchase sum
// without VAT and a sale sum with VAT. A payment is known per waybill only (the part assigned to it), so
// it is spread over the waybill's goods by their share of its total; the waybill's added costs are
// spread over the goods by their sale value and count in the sale sums, sold and paid alike. By goods
// (0), by goods groups (1), by agents (2) or by goods groups within agents (3); the agent kinds take
// each agent's own waybills. The department, agent and goods conditions apply to the waybills, the
// client conditions to the waybill's client for sales and to the payment's client for payments.
class TPrApmParPrec : public TPrApmaksuAtskaite {
public:
    explicit TPrApmParPrec(db::Connection& db);

    int GrVeids = 0;

    // The twelve figures of one row: opening rest, sold, paid, closing rest, each quantity, purchase sum
    // and sale sum.
    struct Skaitli {
        std::array<double, 3> sak{}, izr{}, apm{};
        std::array<double, 3> beigas() const {
            return {sak[0] + izr[0] - apm[0], sak[1] + izr[1] - apm[1], sak[2] + izr[2] - apm[2]};
        }
    };
    // The figures of the current row.
    Skaitli Rinda();

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int) const override;
    void Parametri() override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    void VaicajumaKluda(const QString& kluda) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    bool agentiem() const { return GrVeids == 2 || GrVeids == 3; }
    void lasit(bool apmaksas, bool periods);
    double vertiba(int aile, int rinda);

    QHash<QPair<qint64, qint64>, Skaitli> m_skaitli;
};
