#pragma once
#include "reports/ramis/PrAtskaite.h"
#include "reports/ramis/RezultataKolonnas.h"

#include <QHash>
#include <QPair>
#include <array>

// The movement of goods over a period across up to ten departments (the first ten chosen by name,
// storage places left out): per goods item and department the opening balance, what was received,
// returned and sold, and the closing balance, in quantities, in purchase prices without VAT or in sale
// prices with VAT; with group and report totals. Every run also writes "AtlikumiRealizets.txt", a
// fixed-width line per goods item with the opening balance and the sold figure of each column.
class TPrApgrPrGrupNodalam : public TPrAtskaite {
public:
    explicit TPrApgrPrGrupNodalam(db::Connection& db);

    static constexpr int Kolonnas10 = 10;
    enum Saime { Atlik, Sanemts, Atgriezts, Realiz, AtlikBeigas, Saimes };
    static inline const QString TekstaFails = QStringLiteral("AtlikumiRealizets.txt");

    db::Condition NodaluUzWhere, NodaluIsnWhere;
    int Detalizacija = 0;   // 0 goods, 1 goods groups
    int SummasDaudzums = 0; // 0 quantities, 1 purchase prices without VAT, 2 sale prices with VAT
    std::array<int, Kolonnas10> KolonnuNodalas{};

    // The current row's figure of a family in a column (0 to 9).
    double Skaitlis(int saime, int kolonna);
    // The text file's line of the current row.
    QString TekstaRinda();

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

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
    enum { KolIsPrece, KolPrece, KolArtikuls, KolGrupa, KolIsPrGrupa };
    RezultataKolonnas m_kolonnas{{"ISPRECE", "PRECE", "ARTIKULS", "GRUPA", "ISPRGRUPA"}};
    using Atslega = QPair<qint64, int>; // goods item, department
    QString m_sql;
    db::Params m_parametri;
    QHash<Atslega, double> m_atlikumi, m_sanemts, m_pardots, m_atgriezts;
    std::array<std::array<rep::Sum*, Kolonnas10>, Saimes> m_grupas{};
    QStringList m_teksts;
    QHash<Atslega, double> Periods(const QString& sql, const QString& nodala);
    double CenaUzDatumu(db::Query& q, qint64 prece, int nodala);
    void RakstitTekstu();
};
