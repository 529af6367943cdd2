#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <QHash>
#include <array>
#include <vector>

// What the two goods forecasts share: the column periods, the order increase, which goods are shown, the
// article column the lines show and group by, and the current stock of each goods item over the chosen
// departments (every department when none is chosen).
class TPrPrognozesanasForma : public TPrAtskaite {
public:
    TPrPrognozesanasForma(db::Connection& db, const QString& name, int ailes);

    static constexpr int MaxAiles = 6;
    std::array<QDate, MaxAiles> AilesNo{}, AilesLidz{};
    double PalielinProc = 50;
    bool RaditVisas = false;
    int ArtikulaNr = 1; // 1 to 7: ARTIKULS, ARTIKULS2 … ARTIKULS7
    std::vector<qint64> Nodalas;
    db::Condition NodaluNoWhere;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

    // The goods card's article column for a number of the article choice; ARTIKULS for any other.
    static QString ArtikulaKolonna(int nr);

protected:
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString BazesSql() const override { return m_sql; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    void Parametri() override;
    // The current stock of every goods item with stock in the departments, approved or not.
    void LasitAtlikumus();
    double Atlikums(qint64 prece) const { return m_atlikumi.value(prece); }
    // The order quantity of a line: its base column's total raised by the increase, less the stock.
    double Japasuta(double bazesKolonna, double atlikums) const {
        return bazesKolonna * (PalielinProc / 100 + 1) - atlikums;
    }

    // A caption of the column headings' band: bold, centred, wrapped to its width.
    rep::Element* Virsraksts(const QString& vards, double x, double y, double w, const QString& teksts);
    // Each period column's heading (MEN_nTXT): its first and last day.
    void AiluVirsraksti();

    QString m_sql;
    db::Params m_parametri;
    int m_ailes;

private:
    QHash<qint64, double> m_atlikumi;
};
