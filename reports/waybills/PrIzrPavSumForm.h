#pragma once
#include "reports/ramis/PrAtskaite.h"

// The summary register of issued waybills: one line per sales waybill of the period with its purchase
// amount and markup, its amounts split by VAT rate group, its total, the discount in it and its
// payment, totals at the end; every printed line also a row of "IzrPavSummara.XLSX". The variants
// without purchase price (returned and unpaid amounts instead) and with the 3rd purchase price share
// it, each with its own columns and file.
class TPrIzrPavSum : public TPrAtskaite {
public:
    explicit TPrIzrPavSum(db::Connection& db);

    int Apstiprinasana = 0;
    int ApmaksVeids = 0; // O_APMKONTI.ISN; 0 all kinds
    bool TikaiNeapmaksatas = false;
    int ApmaksasStavoklis = 0; // the variant without purchase price: 2 unpaid only

protected:
    enum class Variants { Summara, BezIepCenas, TresaCena };
    TPrIzrPavSum(db::Connection& db, Variants v, const QString& name, const QString& caption);

    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int kartosana) const override;
    QString EksportaFails() const override;
    void EksportaKolonnas(TExcelExport& x) override;
    void EksportaRinda(TExcelExport& x) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }

private:
    void Veidot();
    void Aprekinat(db::DataSet& ds);
    Variants m_variants;
};

// Without the purchase amount, markup and discount; with what was returned and what is still unpaid.
class TPrIzrPavSum4 : public TPrIzrPavSum {
public:
    explicit TPrIzrPavSum4(db::Connection& db);
};

// The discount replaced by the waybill's value in the 3rd additional purchase prices.
class TPrIzrPavSum3 : public TPrIzrPavSum {
public:
    explicit TPrIzrPavSum3(db::Connection& db);
};
