#pragma once
#include "reports/ramis/PrAtskaite.h"
#include "reports/ramis/RezultataKolonnas.h"

#include <QHash>
#include <array>
#include <vector>

// Per goods item (or goods group) and month of the period, at most twelve: what was ordered, issued on
// sales waybills, received, returned (both ways), and the stock at each month's end in the chosen
// department, each with its total.
class TPrPasutSanemtsIzrakst : public TPrAtskaite {
public:
    explicit TPrPasutSanemtsIzrakst(db::Connection& db);

    static constexpr int Menesi = 12;
    enum Veids { Pasutits = 1, Izrakstits = 2, Sanemts = 3, Atgriezts = 4, Atlikums = 5 };

    int Grupesana = 0;      // 0 goods, 1 goods groups
    int AtlikumaNodala = 0; // the department whose month-end stock is shown (0: none chosen)

    // The months of the period as year * 12 + month; more than twelve is refused by the hub.
    static int MenesaNr(const QDate& d) { return d.year() * 12 + d.month(); }
    static int MenesuSkaits(const QDate& no, const QDate& lidz) { return MenesaNr(lidz) - MenesaNr(no) + 1; }

    rep::Group* QRGrupa = nullptr;
    rep::Band* GrupasBeigas = nullptr;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override;
    void Parametri() override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    enum { KolIsn, KolDatums, KolDaudzums, KolFlag };
    RezultataKolonnas m_kolonnas{{"ISN", "DATUMS", "DAUDZUMS", "FLAG"}};
    QString m_sql;
    db::Params m_parametri;
    // per row: its month column (-1 outside the twelve) and whether it opens its key's run of rows
    std::vector<int> m_rindasMenesis;
    std::vector<char> m_pirmaRinda;
    // per goods item: the stock at the end of each month column
    QHash<qint64, std::array<double, Menesi>> m_atlikumi;
    double Vertiba(int veids, int kolonna);
};
