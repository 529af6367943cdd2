#pragma once
#include "reports/turnover/ApgrozijumaForma.h"

// The balances journal: quantities only, one line per goods item with its opening balance,
// received (transfers in included), sold (transfers out included), returned and closing balance over
// the period, then the totals; the printed lines also go to "ApgrAtlikZurn.XLSX".
class TPrApgrAtlikZurn : public TApgrozijumaForma {
public:
    explicit TPrApgrAtlikZurn(db::Connection& db);

protected:
    TPrApgrAtlikZurn(db::Connection& db, const QString& name, const QString& caption);

    // The opening base; asks about an optimised latest act.
    virtual SakumaBaze IzveletiesBazi(const ApgrozijumaPieprasijums& p);
    // What one line stands for: the goods item.
    virtual QVariant GrupasAtslega();

    void PirmsVaicajuma() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("ApgrAtlikZurn.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;

private:
    bool GrupasBeigasBeforePrint();

    rep::Group* QRGroup1 = nullptr;
    std::vector<rep::Sum*> m_summas, m_kopa; // five per goods item, five over all
    AtlikumuKolonnas m_linija;
};

// The line filters of the journals: with `ar0Nedrukat` a line of five zeros is left out; otherwise
// with `tikai0Apgrozijums` only a line with nothing received, sold, returned and no closing balance
// prints.
bool AtlikumuLinijaDrukajama(const AtlikumuKolonnas& k, bool ar0Nedrukat, bool tikai0Apgrozijums);
