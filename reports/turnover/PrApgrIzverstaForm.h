#pragma once
#include "reports/turnover/ApgrozijumaForma.h"
#include "reports/turnover/ApgrozijumaLinija.h"

// The expanded turnover report: one two-row line (quantities, then amounts) per goods item, goods
// group, supplier or department over the period, then the totals; the printed lines also go to
// "ApgrIzversta.XLSX". The hub fills the turnover request's members before each preview; every run
// builds the turnover query anew (asking about optimised balances when the latest act is one).
class TPrApgrIzversta : public TApgrozijumaForma {
public:
    explicit TPrApgrIzversta(db::Connection& db);
    TPrApgrIzversta(db::Connection& db, const QString& name, const QString& caption);

    int GrupesanasVeids = 1, DaudzumaVeids = 0;
    bool TikaiAkcijuZovade = false;
    QDate AkcijaNo, AkcijaLidz;

protected:
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("ApgrIzversta.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

    // The opening base of the run; asks about an optimised latest act.
    virtual SakumaBaze IzveletiesBazi(const ApgrozijumaPieprasijums& p);
    // Whether the line of the current goods item prints; the line is in m_linija.
    virtual bool GrupasBeigasBeforePrint();
    // The spreadsheet's columns: Artikuls, Nosaukums, `pecNosaukuma` (when given), Cena, the fourteen
    // figures, `pirmsLitrazas` (when given), Litrāža.
    void PievienotKolonnas(TExcelExport& e, const QString& pecNosaukuma, const QString& pirmsLitrazas) const;
    // Every column of PievienotKolonnas but the two optional ones.
    void IestatitVertibas(TExcelExport& e);
    bool SummasSlepta() const;

    ApgrozijumaLinija m_linija;
    double m_saurinat = 0; // mm the name column gives up to a form's further column

private:
    void GrupasBeigasAfterPrint(bool printed);
    ApgrozijumaKolonnas GrupasSumma() const;

    int m_daudzumaVeids = 0; // the measure of the run being printed
    rep::Group* QRGroup1 = nullptr;
    rep::Band* GrupasBeigas = nullptr;
    rep::Band* QRChildBand1 = nullptr;
    std::vector<rep::Sum*> m_summas; // the fourteen group sums, in ApgrozijumaKolonnas order
    ApgrozijumaKolonnas m_kopa;
};
