#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"
#include "platform/report/Columns.h"

// The goods write-off act of a sales waybill ("NORAKSTĪŠANAS AKTS"): the goods at their purchase
// prices without VAT, with the approval line, the commission and its signature line taken from the
// settings when they are set, else underscored for handwriting.
class TPrNorakstAktsIzrakst : public TIzrDrukasForma {
public:
    explicit TPrNorakstAktsIzrakst(db::Connection& db);

    void QuickRep1BeforePrint() override;
};

// The columns of an act's goods: article, name, unit, quantity, a price and an amount; the summary sums
// the quantity ("#0.000") and the amount ("#0.00").
rep::Table AktaKolonnas(rep::Report& r, const QString& cenasParaksts, const QString& cenasLauks,
                        const QString& summasParaksts, const QString& summasLauks,
                        const rep::TableBands& joslas);
