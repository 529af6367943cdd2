#pragma once
#include "reports/declarations/AlkoholaDati.h"
#include "reports/declarations/PrAlkoholaApriteForm.h"

// "Veidlapa Nr.AL4": the beer wholesaler's circulation per goods item in decalitres, with the transfers
// from and to the firm's own departments apart, the totals and the value sold; printed only. It takes the
// goods reports hub's inputs as the alcohol report does and reads the same movements.
class TPrAlusAprite : public TPrAtskaite {
public:
    explicit TPrAlusAprite(db::Connection& db);

    ApritesPieprasijums Pieprasijums;
    const std::vector<AlusRinda>& Rindas() const { return m_dati; }
    double Vertiba = 0;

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
    std::vector<AlusRinda> m_dati;
};
