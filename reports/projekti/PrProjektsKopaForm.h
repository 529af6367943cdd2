#pragma once
#include "common/output/DrukasForma.h"
#include "reports/projekti/KopsummasDati.h"
#include <QDate>
#include <QList>

namespace rep {
class Band;
}

// "PROJEKTA ATSKAITE": the budget summary of a project and its subprojects for a period (projected
// and actual income, expenses and profit, each as net, VAT and gross), then the attachments in four
// groups. Its texts stay Latvian.
class TPrProjektsKopa : public TDrukasForma {
public:
    explicit TPrProjektsKopa(db::Connection& db);

    QDate DatumsNo, DatumsLidz;
    QList<qint64> ProjektaSaraksts;
    QString ProjektaNosaukums, Komentars;
    // The window's totals, of which the summary prints income, expenses and profit.
    ProjektaKopsummas Summas;
    double PvnLikme = 0; // the firm's default VAT percent

    void QuickRep1BeforePrint() override;

    // A gross amount's net and VAT at the rate.
    static double BezPvn(double bruto, double likme) { return bruto / (likme / 100 + 1); }
    static double Pvn(double bruto, double likme) { return bruto * likme / (likme + 100); }

private:
    void kopsavilkumaRinda(rep::Band* b, const QString& vards, double y, const QString& teksts,
                           std::function<double()> vertiba, bool trekns);
};
