#pragma once
#include "reports/turnover/ApgrozijumaForma.h"

// The inventory act form: every goods item of the choice with its book balance at the end of the act
// date, its unit price and value, and two empty columns for the count; the comments before and after
// the list come from the registry. The printed lines also go to "ApgrInvAkts.XLSX".
class TPrApgrInvAkts : public TApgrozijumaForma {
public:
    explicit TPrApgrInvAkts(db::Connection& db);

    bool PVNNoKartinas = false;
    QDate AktaDatums; // unset: the period's last day
    double RindasSumma = 0, KopSumma = 0;

protected:
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("ApgrInvAkts.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    bool GrupasBeigasBeforePrint();

    rep::Sum *m_daudzums = nullptr, *m_summa = nullptr, *m_kopa = nullptr;
    double m_q = 0, m_v = 0;
};
