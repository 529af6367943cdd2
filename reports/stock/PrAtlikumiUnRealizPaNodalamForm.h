#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QHash>
#include <QPair>
#include <array>

// Sales held against stock: every goods item that some stock-bringing document (receipt, transfer
// in, stock-taking act, return) brought into the chosen departments by DatumsLidz prints two lines,
// the balances (at DatumsLidz, or current with NemtTekAtlikumus) and the quantities sold in the
// period, one column per department: ten on paper, thirty in the spreadsheet. With
// SalidzinamaNodala only the goods that department has while a printed department has none.
class TPrAtlikumiUnRealizPaNodalam : public TPrKrajumuAtskaite {
public:
    explicit TPrAtlikumiUnRealizPaNodalam(db::Connection& db);

    static constexpr int Kolonnas30 = 30, Drukatas = 10;
    std::array<int, Kolonnas30> NodalaKolonnai{}; // department of each column; 0: none
    int SalidzinamaNodala = 0;                    // 0: no comparison

    bool IepirkumaCenas() const override { return true; }

protected:
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    QString NodalasKolonna() const override { return QStringLiteral("O_PAVADZ.ISNODALA"); }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }
    QString EksportaFails() const override { return QStringLiteral("AtlikumiRealizets.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;

private:
    db::Condition Atlase() const;
    void Ielasit();
    void Aprekinat(db::DataSet& ds);
    bool Drukat();
    // Balances of the goods in the departments at DatumsLidz, or current ones.
    QHash<QPair<int, int>, double> Atlikumi(const std::vector<db::Value>& nodalas, bool tekosie);

    bool m_ielasits = false;
    QList<QPair<int, QString>> m_kolonnas;
    bool m_irNodalas = false;
    QHash<QPair<int, int>, double> m_atlikumi, m_pardots;
    QHash<int, double> m_salidzinamie;
    QHash<QPair<int, int>, double> m_cenas;
    std::array<rep::Element*, Drukatas> m_virsraksti{};
    // The positions of the result columns, found with the first row of a run (prece < 0 before).
    struct Lauki {
        int prece = -1, iepCena = -1;
        std::array<int, Kolonnas30> men{}, realiz{};
    };
    const Lauki& RezultataLauki(db::DataSet& ds);
    Lauki m_lauki;
    // Each listed department's two workbook columns, named once per run.
    std::vector<std::pair<QString, QString>> m_eksportaKolonnas;
};
