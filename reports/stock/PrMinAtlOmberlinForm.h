#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QHash>
#include <QPair>
#include <array>

// The goods with a positive minimum in the central warehouse (CentralaNodala) that it holds more
// of than that minimum while at least one of up to three chosen departments (by name) has fallen
// below its own positive minimum: the central minimum and balance, and per department its minimum,
// balance and the quantity missing where something is missing.
class TPrMinAtlOmberlin : public TPrKrajumuAtskaite {
public:
    explicit TPrMinAtlOmberlin(db::Connection& db);

    int CentralaNodala = 0;
    std::array<int, 3> PapildNodala{}; // the department of each column group; 0: none

protected:
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    QString NodalasKolonna() const override { return QStringLiteral("N_DEPART.ISN"); }
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    void Ielasit();
    void Aprekinat(db::DataSet& ds);

    using Atslega = QPair<int, int>; // goods, department
    QHash<Atslega, double> m_minimumi, m_atlikumi;
    bool m_ielasits = false;
    std::array<bool, 3> m_trukst{};
    rep::Element* m_centrMin = nullptr;
    rep::Element* m_centrFakt = nullptr;
    std::array<std::array<rep::Element*, 3>, 3> m_virsraksti{}; // per group: minimum, balance, missing
};
