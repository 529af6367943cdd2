#pragma once
#include "reports/ramis/PrAtskaite.h"
#include "reports/ramis/RezultataKolonnas.h"

#include <QHash>
#include <vector>

// A purchasing sheet for a central warehouse: one line per goods item in stock at the period's end in
// the central department or in one of the chosen departments, with what the chosen departments sold in
// the period (at cost), the central stock at its last purchase price, the chosen departments' stock at
// sale price 1 and the last delivery into them. The lines also go to "SagadePlanosana.XLSX".
class TPrSagadePlanosana : public TPrAtskaite {
public:
    explicit TPrSagadePlanosana(db::Connection& db);

    db::Condition NodaluIsnWhere; // the chosen departments, on N_DEPART.ISN
    int CentralaNodala = 0;
    bool TikaiNeaktivas = false;

    rep::Group* QRGrupa = nullptr;
    rep::Band* QRGrupasBeigas = nullptr;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override;
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("SagadePlanosana.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    enum {
        KolIsPrece,
        KolDaudzums,
        KolPardSumma,
        KolPrece,
        KolArtikuls,
        KolGrupa,
        KolMervieniba,
        KolPardCena1,
        KolPap1,
        KolPap2,
        KolPap3,
        KolFlag
    };
    RezultataKolonnas m_kolonnas{{"ISPRECE", "DAUDZUMS", "PARD_SUMMA", "PRECE", "ARTIKULS", "GRUPA",
                                  "MERVIENIBA", "PARDCENA1", "ISPAPILDGRUP1", "ISPAPILDGRUP2",
                                  "ISPAPILDGRUP3", "FLAG"}};
    enum Skaitlis { PardDaudzums, PardSumma, Atlik1Daudz, Atlik1Summa, AtlikDaudzums, AtlikSumma, Skaitli };
    struct Pardots {
        double daudzums = 0, summa = 0;
    };
    QString m_sql;
    db::Params m_parametri;
    QHash<qint64, Pardots> m_pardots;
    QHash<qint64, QDate> m_piegades;
    QHash<qint64, QString> m_papGrupas[3];
    std::vector<char> m_pirmaRinda;
    std::vector<double> m_iepCenas; // per central row: its last purchase price
    rep::Sum* m_grupasSummas[Skaitli] = {};
    double Vertiba(int skaitlis);
    QDate PedejaPiegade();
};
