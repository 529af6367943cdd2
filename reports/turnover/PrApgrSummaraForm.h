#pragma once
#include "reports/goods/frame/PrAtskaite.h"
#include "reports/turnover/ApgrozijumaLinija.h"

// The summary turnover report: per goods item five figure pairs (opening, received with transfers in,
// sold with transfers out, returned, closing), each opening base the goods item's own latest act; the
// money may be levelled at sale prices. The printed lines also go to "28. ApgrSummara.XLSX".
class TPrApgrSummara : public TPrAtskaite {
public:
    explicit TPrApgrSummara(QWidget* owner);

    int CenuPamats = 0, PvnPamats = 0, ApstiprinasanasVeids = 0;
    QString ArtikulaNr = QStringLiteral("1");
    bool IzlidzinosaisAprekins = false, Ar0Nedrukat = false, Tikai0Apgrozijums = false,
         DaudzumsAr5Zimem = false;
    db::Condition NodalasWhere, NodalaNoWhere, NodalaUzWhere, PrecuGrupasWhere, ZovadeWhere;
    db::Condition Papild1Where, Papild2Where, Papild3Where, PiegadatajiWhere, PircejiWhere;
    int RindasNr = 1;
    const ApgrozijumaKolonnas& KopaSummas() const { return m_kopa; }

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql.teksts; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("28. ApgrSummara.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("qrZovadeNosaukums"); }

private:
    QString Maska() const;

    ApgrozijumaSql m_sql;
    std::vector<rep::Sum*> m_summas, m_kopaDaudzumi;
    ApgrozijumaLinija m_linija;
    ApgrozijumaKolonnas m_kopa;
};

extern TPrApgrSummara* PrApgrSummara;
TPrApgrSummara* GetPrApgrSummara(QWidget* owner);
