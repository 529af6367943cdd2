#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QHash>

// The current stock of the chosen departments by goods group at the last purchase price with VAT:
// per goods item its balance, purchase and sale price with VAT and markup, group and grand totals
// of quantity and purchase value. With PARDCENASAR the sale price is the departments' special
// price valid today. AriNullesAtlikumi also prints zero balances. The rows go to
// "AtlikumiPrGrupasTek.XLSX", printed or not, except those whose balance is exactly 0.
class TPrAtlikumiPrGrupasTek : public TPrKrajumuAtskaite {
public:
    explicit TPrAtlikumiPrGrupasTek(db::Connection& db);

    bool AriNullesAtlikumi = false;
    bool IepirkumaCenas() const override { return true; }

protected:
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    QString NodalasKolonna() const override { return QStringLiteral("ATL.ISNODALA"); }
    QString OrderBy(int kartosana) const override;
    void Parametri() override {}
    QString EksportaFails() const override { return QStringLiteral("AtlikumiPrGrupasTek.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    void Aprekinat(db::DataSet& ds);
    // The departments' special prices valid today, the first by key per goods item, once per run.
    void IelasitSpecCenas();

    // The positions of the result columns, found with the first row of a run (atlikums < 0 before),
    // and the workbook's columns with the column each takes.
    struct Lauki {
        int atlikums = -1, prece = -1, pardCenaAr = -1, specCena = -1;
        std::vector<std::pair<QString, int>> teksti, skaitli;
    };
    const Lauki& RezultataLauki(db::DataSet& ds);

    QHash<int, double> m_specCenas;
    bool m_ielasits = false;
    Lauki m_lauki;
};
