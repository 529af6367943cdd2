#pragma once
#include "reports/ramis/RezultataKolonnas.h"
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <array>
#include <vector>

// Illiquid goods: one line per goods item with current stock in the chosen departments, the days
// since its last sale in each department (since its last receipt or transfer in where it was never
// sold), the quantity sold in the period, the current balance and its value at the last purchase
// price, the average sold per day and the days since the last receipt or sale anywhere. A goods
// item whose balance is below 0.005 prints no line. Fourteen department columns print, 25 go to
// the spreadsheet.
class TPrNelikvidiCrastel : public TPrKrajumuAtskaite {
public:
    explicit TPrNelikvidiCrastel(db::Connection& db);

    static constexpr int Kolonnas25 = 25, Drukatas = 14;
    std::array<int, Kolonnas25> NodalaKolonnai{};

    bool IepirkumaCenas() const override { return true; }

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    QString NodalasKolonna() const override { return QStringLiteral("O_TEKATLIK.ISNODALA"); }
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("QRDBText1"); }
    QString EksportaFails() const override { return QStringLiteral("Nelikvidi.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;

private:
    void Ielasit();
    void Aprekinat(db::DataSet& ds);
    // Whole days from a day number to today; an empty date counts from day 0 (30.12.1899).
    int Dienas(double datums) const;
    // The greatest day number per goods item and department of a query selecting ISPRECE, ISNODALA,
    // day number.
    void Jaunakie(const QString& sql, const db::Condition* atlase, QHash<QPair<int, int>, double>& r);

    bool m_ielasits = false;
    QDate m_sodien;
    double m_sodienasNr = 0;
    QList<QPair<int, QString>> m_kolonnas;
    QHash<QPair<int, int>, double> m_pardots, m_sanemts;
    QHash<int, double> m_daudzums, m_atlikums, m_cena;
    QHash<int, double> m_kustiba;
    // the departments with a day column where the goods item has stock rows, with their balance
    struct NodalasAtlikums {
        int kolonna, nodala;
        double atlikums;
    };
    QHash<int, std::vector<NodalasAtlikums>> m_nodalu;
    static inline const QString NodaluPrefikss = QStringLiteral("NOD");
    RezultataKolonnas m_menLauki{{}};              // the day columns in the row
    std::array<QString, Kolonnas25> m_nodKolonnas; // their spreadsheet columns
    std::array<rep::Sum*, Kolonnas25> m_summas{};
    std::array<rep::Element*, Drukatas> m_virsraksti{};
};
