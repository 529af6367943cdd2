#pragma once
#include "reports/declarations/AlkoholaDati.h"
#include "reports/goods/frame/PrAtskaite.h"

// "Veidlapa Nr.AV": the circulation of alcoholic drinks (beer included) in wholesale over a period in
// decalitres, per drink kind and supplier (Table 1), the sales to licensed wholesale buyers (Table 2)
// and the value sold; every run writes the same figures as "DOKAVV2.XML" in the report folder. The goods
// reports hub hands it the selection on its members' names; the options the hub gives every turnover
// form and this one does not use are taken and left alone.
class TPrAlkoholaAprite : public TPrAtskaite {
public:
    explicit TPrAlkoholaAprite(db::Connection& db);

    ApritesPieprasijums Pieprasijums;
    const AlkoholaAprite& Aprite() const { return m_aprite; }
    QString XmlFails;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;
    void UzstaditAtlasesTekstu(const QString& etikete, const QString& teksts) override;

protected:
    void PirmsVaicajuma() override { NavVaicajuma = true; }
    QString BazesSql() const override { return {}; }
    db::ColumnList Kolonnas() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    rep::MemRows m_rindas;
    AlkoholaAprite m_aprite;
};
