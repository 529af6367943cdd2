#pragma once
#include "reports/waybills/PavadzimjuAtskaite.h"

#include <QString>
#include <vector>

// An agent's bonus total over the lines of one run, in the order the agents were first met.
struct AgentaSumma {
    qint64 agents = 0;
    QString nosaukums;
    double summa = 0;
};

// What the two bonus reports share: the per-agent totals of every run, printed under the summary in a
// fixed-pitch list ending with their sum.
class TAgentuBonusuAtskaite : public TPavadzimjuAtskaite {
public:
    TAgentuBonusuAtskaite(db::Connection& db, const QString& name, const QString& caption, const char* saraksts);

    const std::vector<AgentaSumma>& AgentuSummas() const { return m_summas; }

protected:
    // Adds a row's bonus to its agent's total (an agent key of 0 adds nothing).
    void Pievienot(qint64 agents, const QString& nosaukums, double bonuss);
    void Notirit() { m_summas.clear(); }

private:
    std::vector<AgentaSumma> m_summas;
};

// The sales waybills of the period (or those paid in full in it) with both agents' bonus percentages and
// sums, the bonus base being the waybill without VAT less its other costs.
class TPrAgentuAtskBonusi : public TAgentuBonusuAtskaite {
public:
    explicit TPrAgentuAtskBonusi(db::Connection& db);

    // 1 by the waybill's date, 2 the waybills paid in full by the payment's date
    int AtskaitesVeids = 1;

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    bool SavaOpcija(const QString& nosaukums, const QVariant& vertiba) override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
};

// The goods lines of the period that carry an agent's bonus, by the waybill's date or by the day the line
// was put to use.
class TPrAgentuAtskBonusiZovade : public TAgentuBonusuAtskaite {
public:
    explicit TPrAgentuAtskBonusiZovade(db::Connection& db);

    // 1 by the waybill's date, 2 by the line's activation date
    int DatumaVeids = 1;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    bool SavaOpcija(const QString& nosaukums, const QVariant& vertiba) override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("ShKlients"); }
};
