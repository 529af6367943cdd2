#pragma once
#include "reports/goods/frame/PrAtskaite.h"
#include "reports/turnover/ApgrozijumaVaicajums.h"

// The balances journal: quantities only, one line per goods item with its opening balance,
// received (transfers in included), sold (transfers out included), returned and closing balance over
// the period, then the totals; the printed lines also go to "ApgrAtlikZurn.XLSX".
class TPrApgrAtlikZurn : public TPrAtskaite {
public:
    explicit TPrApgrAtlikZurn(QWidget* owner);

    int ApstiprinasanasVeids = 0;
    QString ArtikulaNr = QStringLiteral("1");
    bool Ar0Nedrukat = false, Tikai0Apgrozijums = false, DaudzumsAr5Zimem = false;
    db::Condition NodalasWhere, NodalaNoWhere, NodalaUzWhere, PrecuGrupasWhere, ZovadeIsnWhere;
    db::Condition Papild1Where, Papild2Where, Papild3Where, PiegadatajiWhere, PircejiWhere;
    int RindasNr = 1;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    TPrApgrAtlikZurn(QWidget* owner, const QString& name, const QString& caption);

    // The opening base; asks about an optimised latest act.
    virtual SakumaBaze IzveletiesBazi(const ApgrozijumaPieprasijums& p);
    // What one line stands for: the goods item.
    virtual QVariant GrupasAtslega();

    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql.teksts; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("ApgrAtlikZurn.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("qrZovadeNosaukums"); }

private:
    bool GrupasBeigasBeforePrint();
    QString Maska() const;

    ApgrozijumaSql m_sql;
    rep::Group* QRGroup1 = nullptr;
    std::vector<rep::Sum*> m_summas, m_kopa; // five per goods item, five over all
    AtlikumuKolonnas m_linija;
};

// The line filters of the journals: with `ar0Nedrukat` a line of five zeros is left out; otherwise
// with `tikai0Apgrozijums` only a line with nothing received, sold, returned and no closing balance
// prints.
bool AtlikumuLinijaDrukajama(const AtlikumuKolonnas& k, bool ar0Nedrukat, bool tikai0Apgrozijums);

extern TPrApgrAtlikZurn* PrApgrAtlikZurn;
TPrApgrAtlikZurn* GetPrApgrAtlikZurn(QWidget* owner);
