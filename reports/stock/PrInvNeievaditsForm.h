#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QSet>
#include <optional>

// The goods left out of a stock-taking act: every goods item with a book balance other than 0 in
// the act's department on the act date and no line in an act of that number there, with its value
// at the card's first sale price, and the totals. Every printed row goes to "NeievPrecuAtlik.XLSX".
class TPrInvNeievadits : public TPrKrajumuAtskaite {
public:
    explicit TPrInvNeievadits(db::Connection& db);

    // The department of the act (0 when no act bears the number), found by the last run.
    int AktaNodala() const { return m_nodala; }
    // The report title the hub gives for the act.
    static QString Virsraksts(const QString& aktaNr, const QString& datums);

protected:
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString NodalasKolonna() const override { return QStringLiteral("O_PRATL_PAV.ISNODALA"); }
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    QString EksportaFails() const override { return QStringLiteral("NeievPrecuAtlik.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;

private:
    void Aprekinat(db::DataSet& ds);
    int m_nodala = 0;
    std::optional<QSet<int>> m_ievaditas; // the goods with a line in the act, read once per run
};
