#pragma once
#include "reports/goods/frame/PrAtskaite.h"
#include "reports/turnover/ApgrozijumaLinija.h"

// The expanded turnover report: one two-row line (quantities, then amounts) per goods item, goods
// group, supplier or department over the period, then the totals; the printed lines also go to
// "ApgrIzversta.XLSX". The hub fills the turnover request's members before each preview; every run
// builds the turnover query anew (asking about optimised balances when the latest act is one).
class TPrApgrIzversta : public TPrAtskaite {
public:
    explicit TPrApgrIzversta(QWidget* owner);
    TPrApgrIzversta(QWidget* owner, const QString& name, const QString& caption);

    int CenuPamats = 0, PvnPamats = 0, ApstiprinasanasVeids = 0, GrupesanasVeids = 1, DaudzumaVeids = 0;
    QString ArtikulaNr = QStringLiteral("1");
    bool IzlidzinosaisAprekins = false, Ar0Nedrukat = false, Tikai0Apgrozijums = false;
    bool TikaiAkcijuZovade = false, DaudzumsAr5Zimem = false;
    QDate AkcijaNo, AkcijaLidz;
    // The turnover request's conditions by its own names (KlientuWhere is the frame's).
    db::Condition NodalasWhere, NodalaNoWhere, NodalaUzWhere, PrecuGrupasWhere, ZovadeIsnWhere;
    db::Condition Papild1Where, Papild2Where, Papild3Where, PiegadatajiWhere, PircejiWhere;

    int RindasNr = 1;
    // The request of the last run, and its totals line.
    const ApgrozijumaPieprasijums& Pieprasijums() const { return m_pieprasijums; }
    const ApgrozijumaKolonnas& Kopa() const { return m_kopa; }

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql.teksts; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("ApgrIzversta.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("qrZovadeNosaukums"); }

    // The opening base of the run; asks about an optimised latest act.
    virtual SakumaBaze IzveletiesBazi(const ApgrozijumaPieprasijums& p);
    // Whether the line of the current goods item prints; the line is in m_linija.
    virtual bool GrupasBeigasBeforePrint();
    // The spreadsheet's columns: Artikuls, Nosaukums, `pecNosaukuma` (when given), Cena, the fourteen
    // figures, `pirmsLitrazas` (when given), Litrāža.
    static void PievienotKolonnas(TExcelExport& e, const QString& pecNosaukuma, const QString& pirmsLitrazas);
    // Every column of PievienotKolonnas but the two optional ones.
    void IestatitVertibas(TExcelExport& e);
    bool SummasSlepta() const;

    ApgrozijumaLinija m_linija;
    double m_saurinat = 0; // mm the name column gives up to a form's further column

private:
    void GrupasBeigasAfterPrint(bool printed);
    ApgrozijumaKolonnas GrupasSumma() const;

    ApgrozijumaPieprasijums m_pieprasijums;
    ApgrozijumaSql m_sql;
    rep::Group* QRGroup1 = nullptr;
    rep::Band* GrupasBeigas = nullptr;
    rep::Band* QRChildBand1 = nullptr;
    std::vector<rep::Sum*> m_summas; // the fourteen group sums, in ApgrozijumaKolonnas order
    ApgrozijumaKolonnas m_kopa;
};

extern TPrApgrIzversta* PrApgrIzversta;
TPrApgrIzversta* GetPrApgrIzversta(QWidget* owner);
