#pragma once

#include "platform/db/Connection.h"

#include <QDateTime>

// While it lives, the lines' ledger triggers leave the lines written on the connection's shared
// transaction alone (the context variable ZOVADE_KUSTIBAS_KOPA) and the job writes their ledger rows and
// sums itself, a few statements for a whole item: each moved line re-deriving its own rows through its
// header and writing its own sum rows made a merge of a goods item with many lines take a minute. Made
// after the unit's save scope, inside it, so it clears the variable before the scope ends; the sums are
// folded by the job's KustibuSummasSalocitVelak as those the triggers write.
//
//     db::SaveScope save(c);
//     {
//         KustibasKopa kopa(c);
//         kopa.ParvietotPreci(no, uz);
//         ... UPDATE the lines of kinds 1-6 ...
//     }
//     save.commit();
class KustibasKopa {
public:
    explicit KustibasKopa(db::Connection& c);
    ~KustibasKopa();
    KustibasKopa(const KustibasKopa&) = delete;
    KustibasKopa& operator=(const KustibasKopa&) = delete;

    // Moves the ledger rows of goods `no` and its sums to goods `uz`, before their lines of the ledger's
    // kinds 1-6 are moved. A count's row takes its value from the goods' VAT rate, so the counted lines are
    // moved outside the hold, by their triggers.
    void ParvietotPreci(int no, int uz);
    // Writes the ledger rows of the lines of receiving waybill `pavadzime` written while the hold lives,
    // and their month and year sums, one row a key, in a few statements (ZV_KUSTIBAS_SANEMTAS); the job's
    // fold folds them with the rest.
    void SanemtasRindas(int pavadzime);
    // The same written in rows that are there (ZV_KUSTIBAS_SANEMTAS_VIETA), for the data reduction's
    // opening waybills in the unit that deletes their department's older ledger rows: each ledger row over
    // an older row of its goods item and department, each month sum over an older month's sum of its goods
    // item and department, each year sum over an older year's sum of its goods item (else added to its
    // key's row the balance rows do not hold), a row inserted only where none is there to take. Only the
    // lines of goods keys `no` to `lidz`: a caller goes a run of keys at a time, shown and stoppable.
    void SanemtasRindasVecoVieta(int pavadzime, int no, int lidz);
    // Deletes the ledger rows of department `nodala` dated before `datums` without touching their sums
    // (ZV_KUSTIBAS_DZEST_PIRMS), for a job that makes the sums of those days itself; the rows deleted.
    // With `no`, only those dated from `no` on: a department's days a span at a time.
    int DzestPirms(int nodala, const QDateTime& datums, const QDateTime& no = {});

private:
    void iestatit(const char* mainigais, bool ieslegts);
    db::Connection& m_c;
    // the variables live in the transaction: a save that ends while they are set keeps it going
    db::Transaction::Hold m_turet;
    bool m_pieder = false;
    bool m_parbuve = false; // the ledger's sums trigger is standing aside
};
