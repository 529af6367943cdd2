#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <QHash>
#include <QSet>

// Turnover by departments for one customer firm: every goods item received, sold or transferred
// anywhere up to the period's end, with what the chosen departments received and sold in the period
// (at purchase and sale prices), the gross profit, and the average stock of those departments over
// the Tuesdays and Thursdays of the period before its last day. The hub runs it once for all chosen
// departments and then once per department, each run with its own file.
class TPrApgrPaNodCrastel : public TPrAtskaite {
public:
    explicit TPrApgrPaNodCrastel(db::Connection& db);

    // NodalasWhere on the documents' ISNODALA, NodalasIsnWhere on N_DEPART.ISN; the goods by
    // PrecuGrupasWhere, ZovadeIsnWhere, Papild1..3Where and, by their card's supplier, PiegadatajiWhere.
    db::Condition NodalasWhere, NodalasIsnWhere, PrecuGrupasWhere, ZovadeIsnWhere, Papild1Where, Papild2Where,
        Papild3Where;
    QString EksportaFailaVards = QStringLiteral("ApgrPaNodalam_Kop.XLSX");

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

    // The hub's chain of runs: all chosen departments (none chosen: every department), then each of
    // them alone, each preview returning when closed.
    void SkatitPaNodalam(QWidget* owner, const db::Condition& nodalasIsn, const QString& nodaluTeksts);

    // The days whose balances make the average: Tuesdays and Thursdays from `no` while before `lidz`.
    static QList<QDate> ParaugaDienas(const QDate& no, const QDate& lidz);
    // The period's receipts and sales per goods item of the departments (on ISNODALA or ISN).
    static QStringList PeriodaVaicajumi(const db::Condition& nodalasWhere);
    // A department's name as it may stand in a file name inside the report folder.
    static QString FailaVardaDala(const QString& nosaukums);

    struct Rinda {
        double IepDaudzums = 0, IepSumma = 0, VidAtlikDaudz = 0, VidAtlikSumma = 0, PardotsDaudzums = 0,
               PardotsIepSumma = 0, PardotsRealizSumma = 0, BrutoSumma = 0;
    };
    // The figures of the last run by goods key.
    const QHash<int, Rinda>& Rindas() const { return m_rindas; }

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int) const override {
        return QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS ");
    }
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return EksportaFailaVards; }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    void LasitRadijumus();
    void PievienotAtlikumus(int nodala, const QList<QDate>& dienas, QHash<int, double>& kopa);

    QHash<int, Rinda> m_rindas;
    QSet<int> m_saraksts; // the goods keys of the run's list
};
