#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

// Goods lying in the chosen departments' current stock without being sold: one line per goods
// item and department, valued at the last purchase price without VAT and the first sale price.
// Whether a goods item is passive follows from the sales (and with NavSanemtas the receipts) of
// all chosen departments: in the period when PasivasDienas is 0, else by their age in days
// counted back from DatumsNo and today.
class TPrPasivPrec : public TPrKrajumuAtskaite {
public:
    explicit TPrPasivPrec(db::Connection& db);

    int PasivasDienas = 0;
    bool NavSanemtas = false;

    bool IepirkumaCenas() const override { return true; }

protected:
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    QString NodalasKolonna() const override { return QStringLiteral("O_TEKATLIK.ISNODALA"); }
    QString OrderBy(int kartosana) const override;
    void Parametri() override {}
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    void Ielasit();
    bool Pasiva(int prece) const;
    void Aprekinat(db::DataSet& ds);
    // Per goods item over the chosen departments: the keys or the earliest or latest date of the
    // lines of a sales or receiving query in [no, lidz] (an invalid date: no bound), as day numbers.
    QHash<int, double> Datumi(bool pardosanas, const QDate& no, const QDate& lidz, bool pedejais);

    bool m_ielasits = false;
    QDate m_sodien;
    QHash<int, double> m_pardots, m_sanemts, m_sanemtsLaika; // day numbers
    QHash<QPair<int, int>, double> m_cenas;
    rep::Group* m_grupa = nullptr;
};
