#pragma once
#include "documents/izrakstisana/druka/SutitajaForma.h"

// The Russian-English invoice for CIS buyers on A4 landscape: a row per customs code with litres,
// pieces, weights and amount in the waybill's currency; pallets and countries of origin in the
// totals. Its bands print also without lines.
class TPrInvoiceNVS : public TSutitajaForma {
public:
    explicit TPrInvoiceNVS(db::Connection& db);

protected:
    QString RindasSql() const override;
    QString RindasKartiba() const override {
        return QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS7, N_KLPREC.MUITASKODS_RUS");
    }
    void FormasDala() override;
};

// The invoice heading: "ИНВОИС" alone without number and series; with both, number "\" series.
QString NvsVirsraksts(const QString& numurs, const QString& serija);
// "<prefix><currency>", EUR for a waybill without a currency.
QString ValutasParaksts(const QString& prefikss, const QString& valuta);
