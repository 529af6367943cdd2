#pragma once
#include <QtGlobal>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The totals of one repricing or promotion act through PARCENPAVSUM: with VAT and the VAT.
// A failing call is reported (MyErrorHandle) and leaves both 0, so the caller goes on printing. Read in
// `tr` when given (a report's run reads in its snapshot), else in the shared transaction.
class TParcenPavSum {
public:
    TParcenPavSum(db::Connection& c, qint64 isn, db::Transaction* tr = nullptr);
    void Aprekins();
    double Get() const { return ArPvn; }
    double Starpiba() const { return ArPvn - Pvn; } // the total without VAT

    double ArPvn = 0;
    double Pvn = 0;
    qint64 Isn = 0;

private:
    db::Connection* m_c;
    db::Transaction* m_tr;
};
