#pragma once
#include "reports/waybills/PavPrNorDokuments.h"

// The document reports of the settlement of goods, one per kind of document.

// Receiving waybills by their receipt date: one line each with the purchase and sale values the waybill
// carries, or, valued at the goods cards' VAT rates, from its lines (its extra costs in its purchase value
// with VAT).
class TPrPavPrNorSanemts : public TPavPrNorDokuments {
public:
    explicit TPrPavPrNorSanemts(db::Connection& db);

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    void Atlikums() override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
};

// Sales waybills: one line each, or one per buyer and department, with their cost and sale values;
// the earlier waybills lower the opening.
class TPrPavPrNorIzrakstisana : public TPavPrNorDokuments {
public:
    explicit TPrPavPrNorIzrakstisana(db::Connection& db);

    bool SumVienadusPircejus = false;

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    bool SavaOpcija(const QString& nosaukums, const QVariant& vertiba) override;
    void Atlikums() override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
};

// Transfers leaving (negative) and entering (positive) the chosen departments; one between two chosen
// departments gives both lines. The period's totals in and out go straight to the settlement.
class TPrPavPrNorParvietots : public TPavPrNorDokuments {
public:
    explicit TPrPavPrNorParvietots(db::Connection& db);

    db::Condition NodalasNoWhere, NodalasUzWhere;
    // Ordered and summed by the pair of departments.
    bool KartotPecNodalas = false;
    // The totals of the last run in and out, at full precision.
    NorekinaSummas Uz, No;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    bool SavaOpcija(const QString& nosaukums, const QVariant& vertiba) override;
    void Atlikums() override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("NODALA_NO"); }

private:
    rep::Group* m_pari = nullptr;
};

// Returns to suppliers (lowering the stock) and from buyers (raising it), read from the first one on:
// those before the period go to the opening as the report runs.
class TPrPavPrNorAtgriezsana : public TPavPrNorDokuments {
public:
    explicit TPrPavPrNorAtgriezsana(db::Connection& db);

    // 1 to suppliers, 2 from buyers, 3 both
    int AtgriezsanasVeids = 3;

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    bool SavaOpcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
};

// Repricing acts (promotions left out) with the change of the stock's sale value they made.
class TPrPavPrNorParcenosana : public TPavPrNorDokuments {
public:
    explicit TPrPavPrNorParcenosana(db::Connection& db);

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    QString NosaukumaLauks() const override { return QStringLiteral("NODALA"); }
};

// The closing summary: the opening, the period's movement by kind and the closing balance of the
// settlement it is given, read from nothing else.
class TPrPavPrNorAtlikumi : public TDrukasForma, public TAtskaitesForma {
public:
    explicit TPrPavPrNorAtlikumi(db::Connection& db);

    const TPrecuNorekins* Norekins = nullptr;

    void QuickRep1BeforePrint() override {}
    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;
    void UzstaditAtlasesTekstu(const QString& etikete, const QString& teksts) override;
    void UzstaditPeriodu(const QDate&, const QDate&) override {}
    void UzstaditKartosanu(int) override {}
    void UzstaditOpciju(const QString& nosaukums, const QVariant& vertiba) override;
    void UzstaditVirsrakstu(const QString& virsraksts) override { QuickRep1.title = virsraksts; }
    void Skatit(QWidget* owner) override { QuickRep1.preview(owner); }

private:
    void Aizpildit();
};
