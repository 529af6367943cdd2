#pragma once
#include "documents/izrakstisana/druka/IzrPavKopsavilkums.h"

// The waybill condensed to one row per goods group, price, VAT rate, line discount and unit, with
// the VAT at the reduced rates. A print locks the waybill (for every user); nothing is handed over.
class TPrIzrPavGrupSum : public TIzrPavKopsavilkums {
public:
    explicit TPrIzrPavGrupSum(db::Connection& db);

    // Run values.
    double SamazPVNSumma = 0; // VAT of the lines at 5 % and 10 %

protected:
    QString RinduSql() const override;
    QString Kartiba() const override;
    QString PrecesNosaukums(db::DataSet& ds) const override;
    void FormasDala() override;
    QString PvnParaksts(double pvnKopa) const override;
};
