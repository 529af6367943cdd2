#pragma once
#include "reports/stock/InvSalidzinasanasDati.h"
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QHash>

// The inventory summary by goods group: each counted goods item's shortage (book minus counted,
// a surplus negative) and its sales since the department's previous act, valued at one unit value
// per goods item in the price kind, summed per group with the group's shares of the totals. One
// spreadsheet row per goods item goes to "InvKopsavilk.XLSX".
class TPrInvKopsavAkts : public TPrKrajumuAtskaite {
public:
    explicit TPrInvKopsavAkts(db::Connection& db);

    // Every price kind values at purchase prices.
    bool IepirkumaCenas() const override { return true; }

protected:
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString NodalasKolonna() const override { return QStringLiteral("O_PRATL_PAV.ISNODALA"); }
    QString BazesSql() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("InvKopsavilk.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("QRDBText1"); }

private:
    void Aprekinat(db::DataSet& ds);
    void SagatavotGramatvedibu(db::DataSet& ds);
    static QString Procenti(double dala, double kopa);
    // The positions of the result columns the rows, sums and workbook read, found once per run.
    struct Lauki {
        int prece = -1, nodala = -1, fakts = -1, summa = -1, pardSumma = -1, iztrDaudz = -1, iztrSumma = -1,
            artikuls = -1, grupa = -1;
    };
    const Lauki& RezultataLauki();
    double Skaitlis(int Lauki::*lauks) { return ReportSQL.field(RezultataLauki().*lauks).asDouble(); }
    Lauki m_lauki;

    int m_grupa = 1;
    double m_pardots = 0, m_iztrukums = 0;
    bool m_sagatavots = false;
    QHash<int, InvSalidzinasana::IepSumma> m_summas;
    QHash<int, double> m_atlikumi, m_apgrozijums;
    QHash<int, InvSalidzinasana::Realizacija> m_realizacija;
    rep::Element* m_nodala = nullptr;
    rep::Element* m_cenuVeids = nullptr;
    rep::Element* m_pardotsVirsraksts = nullptr;
};
