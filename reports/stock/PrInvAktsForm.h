#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QHash>
#include <optional>

// The inventory act: one line per goods item with its book balance at DatumsLidz (or the current
// one), the unit price of the kind AtskaitesVeids chooses and the value, and two empty columns for
// the count; totals, the value in words and the commission's signature lines. The balances come
// from the current stock (kind 7), goods by goods (BezOptimizacijas), the one department's
// balance list, or the balance list of every department. Every run writes "InvAkts.XLSX".
class TPrInvAkts : public TPrKrajumuAtskaite {
public:
    explicit TPrInvAkts(db::Connection& db);

    enum class Rezims { Tekosie, PaPrecem, VienaNodala, Saraksts };
    Rezims Rezimu() const;
    bool IepirkumaCenas() const override;
    // The run key handed to the approval balance list by the last run in that mode.
    QString SarakstaAtslega;

protected:
    QString BazesSql() const override;
    QString NodalasKolonna() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("InvAkts.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("QRDBText1"); }

private:
    void Aprekinat(db::DataSet& ds);
    QHash<int, double> PaPrecemAtlikumi();
    double NodalasSpecCena(int prece);
    void RakstitRindu();
    std::optional<QHash<int, double>> m_atlikumi; // goods by goods: this run's balances
    // the department condition's parameters inside the list's sums
    static inline const QString NodaluPrefikss = QStringLiteral("NOD");
};
