#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <QDate>
#include <QHash>

// Every goods item ordered in a period on orders of one kind (to suppliers or from buyers), with its
// ordered quantity, one line per goods item and order department. With the breakdown the lines also show
// the stock of the one chosen department at the stock date (the same for every department of a goods
// item) and how the ordered quantity is made up: for each distinct line quantity, how many order lines
// carry it ("3x 10.0 1x  2.5 "), over the orders of every client of the period and kind.
class TPrPasutijumiAtsk : public TPrAtskaite {
public:
    explicit TPrPasutijumiAtsk(db::Connection& db);

    qint64 IzveletaNodala = 0; // the department whose stock is shown
    bool RaditAtsifrejumu = false;
    QDate AtlikumaDatums;    // the stock is that at the end of this day
    int PasutijumaVeids = 1; // O_PASPAV.PIEGADPIRCEJS: 1 orders to suppliers, 2 buyers' orders

    // The current line's stock and order sizes; empty while the breakdown is off.
    QVariant Atlikums();
    QString PasutitsRinda();
    // One entry of the order sizes: the number of lines and their quantity.
    static QString SadalijumaIeraksts(int skaits, double daudzums);
    static constexpr int SadalijumaGarums = 200;

    // The statement of the order sizes, for its plan.
    QString SadalijumaVaicajums() const;

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int) const override;
    void Parametri() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    QHash<qint64, double> m_atlikumi;
    QHash<qint64, QString> m_sadalijumi;
};
