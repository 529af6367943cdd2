#pragma once
#include "reports/goods/frame/PrAtskaite.h"
#include "reports/turnover/ApgrozijumaVaicajums.h"

// The inventory act form: every goods item of the choice with its book balance at the end of the act
// date, its unit price and value, and two empty columns for the count; the comments before and after
// the list come from the registry. The printed lines also go to "ApgrInvAkts.XLSX".
class TPrApgrInvAkts : public TPrAtskaite {
public:
    explicit TPrApgrInvAkts(QWidget* owner);

    int CenuPamats = 0, PvnPamats = 0, ApstiprinasanasVeids = 0;
    bool IzlidzinosaisAprekins = false, DaudzumsAr5Zimem = false, PVNNoKartinas = false;
    QDate AktaDatums; // unset: the period's last day
    QString ArtikulaNr = QStringLiteral("1");
    db::Condition NodalasWhere, NodalaNoWhere, NodalaUzWhere, PrecuGrupasWhere, ZovadeIsnWhere;
    db::Condition Papild1Where, Papild2Where, Papild3Where, PiegadatajiWhere, PircejiWhere;

    int RindasNr = 1;
    double RindasSumma = 0, KopSumma = 0;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql.teksts; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("ApgrInvAkts.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("qrZovadeNosaukums"); }

private:
    bool GrupasBeigasBeforePrint();
    QString Maska() const;

    ApgrozijumaSql m_sql;
    rep::Sum *m_daudzums = nullptr, *m_summa = nullptr, *m_kopa = nullptr;
    double m_q = 0, m_v = 0;
};

extern TPrApgrInvAkts* PrApgrInvAkts;
TPrApgrInvAkts* GetPrApgrInvAkts(QWidget* owner);
