#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

// The goods whose balance at DatumsLidz has fallen to or below the card minimum (a positive
// N_KLPREC.MINIMUMS), numbered, with the totals of the printed lines. One department
// (VienaNodala) gives one line per goods item, several or none one per goods item and department.
class TPrMinAtl : public TPrKrajumuAtskaite {
public:
    explicit TPrMinAtl(db::Connection& db);

    int VienaNodala = 0; // the only chosen department; 0: several or none

protected:
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString BazesSql() const override;
    QString NodalasKolonna() const override { return QStringLiteral("ATLSAR.ISNODALA"); }
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    void Sagatavot() override;

private:
    rep::Element* m_artikuls = nullptr;
    rep::Element* m_nosaukums = nullptr;
};
