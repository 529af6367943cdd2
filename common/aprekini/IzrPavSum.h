#pragma once

namespace db {
class Connection;
}

// Totals of one sales waybill: those of the database procedure IZRPAVSUM (in the shared
// transaction of the connection) and the purchase cost at additional price 3.
class TIzrPavSum {
public:
    TIzrPavSum(db::Connection& c, int isPavout);

    double BEZPVN = 0;
    double PVN = 0;
    double ATLAIDE = 0;
    double ATLAIDARPVN = 0;
    int ISPAVOUT = 0;

    // Fills the four totals; a database error is reported and leaves the rest 0.
    void Aprekins();
    // The discount including VAT, rounded to cents.
    double Noapalot() const;
    // Sum of the lines' quantities at the additional price 3 of their receiving lines.
    double PavadzimesPap3Summa() const;

private:
    db::Connection& m_c;
};
