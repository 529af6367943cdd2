#pragma once
#include "reports/waybills/PavadzimjuAtskaite.h"

// The registration journal of the waybill-invoices the firm issued: the sales waybills and the returns
// to suppliers of the period, one line per document, grouped and totalled by series.
class TPrIzrPZRegZurn : public TPavadzimjuAtskaite {
public:
    explicit TPrIzrPZRegZurn(db::Connection& db);

    QString Serija, PZNrNo, PZNrLidz;

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    bool SavaOpcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }

private:
    QString SerijasUnNumuri(const QString& tabula, const QString& prefikss, db::Params& p) const;
};
