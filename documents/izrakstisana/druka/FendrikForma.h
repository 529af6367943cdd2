#pragma once
#include "documents/izrakstisana/druka/IepakosanasForma.h"

#include "platform/report/Columns.h"

// The plain English invoices of the fourth form: the buyer with its bank, the lines in the waybill's
// currency (a rate of 0 or none counts as 1), the totals, the payment terms, a VAT footnote and the
// signatory lines.
class TFendrikForma : public TIepakosanasForma {
public:
    TFendrikForma(db::Connection& db, const QString& name);

protected:
    QString RindasSql() const override;
    // The title band of `augstums` mm with the invoice number and the dates of issue and shipment.
    rep::Band* Virsraksts(double augstums);
    // The buyer's rows from `y`: its code `kodaLauks` beside the caption shVatNo ("VAT no :").
    void Pircejs(rep::Band* b, double y, const char* kodaLauks);
    // The lines with the product name from `prece` and the masks of quantity, price and line total.
    rep::Table Kolonnas(const char* prece, const QString& cenasMaska, const QString& summasMaska);
    // The payment terms, the VAT footnote (element shVatComent) and the signatory lines from `y`.
    void Noteikumi(rep::Band* s, double y);
    // A caption and its value: a field, or a label the run fills when `lauks` is null.
    rep::Element* Paris(rep::Band* b, const char* paraksts, const char* nos, double x, double y, double pw,
                        double w, const char* lauks = nullptr);
    // "EUR" for a waybill without a currency.
    QString Valuta() const;
};

// The product name of a line by the two switches: the comment in place of the goods' name, and the
// comment appended after " \ "; at most 200 characters.
QString FendrikPrece(const QString& prece, const QString& komentars, bool komentarsNosaukuma,
                     bool komentarsPielikts);
