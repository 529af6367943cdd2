#pragma once
#include "reports/ramis/PrAtskaite.h"
#include "reports/ramis/RezultataKolonnas.h"
#include "reports/grossprofit/BruttoPelnaSql.h"

// The gross profit of sold goods per buyer and per the buyer's structural unit named on the
// waybill, with weights, against the lines' cost price; a line per unit and per buyer sums them. The
// rows also go to "BrutoPelnaStrukturv.XLSX"; purchase figures follow the user's flags in print and
// file.
class TPrBruttoPelnaStrukturv : public TPrAtskaite, public BruttoIestatijumi {
public:
    explicit TPrBruttoPelnaStrukturv(db::Connection& db);

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int) const override;
    QString EksportaFails() const override { return QStringLiteral("BrutoPelnaStrukturv.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override {
        return BruttoOpcija(nosaukums, vertiba);
    }
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    void Kajene(rep::Band* josla, rep::Group* grupa, const QString& prefikss);
    bool RindaSlepta();
    // The result columns the rows read, by their place in m_lauki's names.
    enum Kol {
        kArtikuls,
        kPrece,
        kMervieniba,
        kSkaits,
        kBrutto,
        kNetto,
        kIepSumma,
        kRealizets,
        kPelna,
        kPircejs,
        kStrukturv,
        kNeriepcenuuser
    };
    // The column a summed element (shSkaits, BRUTTO, …) reads.
    static Kol SummasKolonna(const QString& elements);
    double Lauks(Kol k);
    db::Value Vertiba(Kol k);
    void Sagatavot() override { m_lauki.Notirit(); }
    RezultataKolonnas m_lauki;
    db::Condition m_agents; // the agent condition of the run
};
