#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <map>

// The order lines of a period as weighing sheets, one client (by key: two clients of one name get two
// sheets) from a new page, by article: the ordered quantity, the quantity to issue (for a client who
// does not take full orders, reduced by the goods' producible share) and an empty column for the weight
// written by hand.
class TPrSverPasutijumi : public TPrAtskaite {
public:
    explicit TPrSverPasutijumi(db::Connection& db);

    int PasutVeids = 2; // 1 orders to suppliers, 2 buyers' orders

    double Izdot();

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override {
        return {&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere, &KlientuWhere};
    }
    QString OrderBy(int) const override {
        return QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_PASPAV.ISKLIENT, N_KLPREC.ARTIKULS, O_PASPRC.ISN");
    }
    void Parametri() override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    std::map<int, double> m_dalas;
    int m_rindasNr = 0;
};
