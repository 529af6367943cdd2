#pragma once
#include "reports/ramis/PrAtskaite.h"
#include "reports/turnover/ApgrozijumaVaicajums.h"

// What the turnover forms share on the report frame: the turnover request's members by the names the
// hub writes (conditions and options), the query built from them at every run, and the firm's footer
// lines. A form names its own options beside these and chooses its variant and base.
class TApgrozijumaForma : public TPrAtskaite {
public:
    using TPrAtskaite::TPrAtskaite;

    int CenuPamats = 0, PvnPamats = 0, ApstiprinasanasVeids = 0;
    QString ArtikulaNr = QStringLiteral("1");
    bool IzlidzinosaisAprekins = false, Ar0Nedrukat = false, Tikai0Apgrozijums = false,
         DaudzumsAr5Zimem = false;
    // KlientuWhere is the frame's; ZovadeWhere (on the lines' goods key) only where a form reads it.
    db::Condition NodalasWhere, NodalaNoWhere, NodalaUzWhere, PrecuGrupasWhere, ZovadeIsnWhere, ZovadeWhere;
    db::Condition Papild1Where, Papild2Where, Papild3Where, PiegadatajiWhere, PircejiWhere;
    int RindasNr = 1;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    // The request from the members over the frame's period.
    ApgrozijumaPieprasijums Pieprasijums() const;
    // The run's query from the request and its base; the approval label gets its text.
    void Vaicat(const ApgrozijumaPieprasijums& p, const SakumaBaze& b);
    QString BazesSql() const override { return m_sql.teksts; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    void Parametri() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("qrZovadeNosaukums"); }
    // The quantity mask of the goods lines.
    QString Maska() const;
    // The child band of the totals with the firm's four footer lines (N_ISI.ISIATSKFOOT1 to 4), each read
    // when it prints; the second column starts at `otraX` mm.
    rep::Band* KajenesJosla(double augstums, double otraX);

private:
    ApgrozijumaSql m_sql;
};
