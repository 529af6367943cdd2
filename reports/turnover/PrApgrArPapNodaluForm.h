#pragma once
#include "reports/turnover/PrApgrIzverstaForm.h"

// The expanded turnover report per goods item with, at the right, the current stock of one further
// department (approved and unapproved together) and under each line the goods item's promotions.
// The opening base is always the latest act before the period, without a question. The lines also
// go to "ApgrIzverstaArPapNodalu.XLSX".
class TPrApgrArPapNodalu : public TPrApgrIzversta {
public:
    explicit TPrApgrArPapNodalu(db::Connection& db);

    int PapildNodala = 0;

protected:
    void PirmsVaicajuma() override;
    SakumaBaze IzveletiesBazi(const ApgrozijumaPieprasijums& p) override;
    void Sagatavot() override;
    bool GrupasBeigasBeforePrint() override;
    QString EksportaFails() const override { return QStringLiteral("ApgrIzverstaArPapNodalu.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    QString m_akcijas;
    double m_papildAtlikums = 0;
};

// "Akcija " and the start and end dates of up to five promotions of the goods item, latest start first,
// joined by ", "; empty without one.
QString AkcijuTeksts(db::Connection& c, db::Transaction* tr, int prece);
QString AkcijuVaicajums();
