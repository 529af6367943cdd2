#pragma once
#include "platform/db/Condition.h"
#include "platform/db/Connection.h"
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace ui {
struct IProgress;
}

// The filters of the two runs are structured conditions: the rebuild takes the columns
// ISPRECE and ISNODALA, the optimisation the integer columns of N_DEPART; any other
// column is refused before anything is written.
// Recomputes the filtered rows of O_TEKATLIK from every document. Delete and insert run in
// one transaction `tr` of the connection (the long calculations' one): a failure leaves the old rows
// as they were, and is thrown. The rebuild is a save of its own: handed `tr` with no save of the caller's
// open in it, it commits `tr` (and what the caller wrote there before), so a rollback of `tr` afterwards
// keeps the rebuilt stock; inside a caller's open save of `tr` it is a part of that save, kept or undone
// with it. It takes the recount's job lock (DarbaVeidi::Parrekins, shared with a caller holding it), so
// it is refused (DarbsAiznemts) while a data reduction is unfinished. The run is logged on `c` in the
// name of `lietotajs`.
void PrarekinatTekAtlikumus(db::Connection& c, db::Transaction& tr, const db::Condition& filtrs = {},
                            const QString& lietotajs = {});
// Recomputes the filtered rows of O_TEKATLIK, in `tr`, from the stock list of every goods item and
// department (ATLIKUMUSARAKSTSAPSTNEAPST, read from the document lines whole and filtered afterwards),
// which the ledger the documents' own triggers keep gives alike: for a job after which only the current
// stock is left to follow them.
void TekAtlikumiNoKustibam(db::Connection& c, db::Transaction& tr, const db::Condition& filtrs = {});
// The same for every goods item in the departments with keys `nodalaNo` to `nodalaLidz`, read through the
// headers' department indexes (ZV_ATLIKUMU_RINDAS over those keys), so that a job recounting the whole
// firm goes a department at a time with its progress between two, where the firm at once ran half a
// minute at full size without a sign. A range from the least key on also takes away the rows of no
// department, as the firm's recount does. Each key's row is written in place (updated where its balance
// changed, inserted for a key new to the range, deleted for a key gone), never deleted and made anew.
void TekAtlikumiNodalam(db::Connection& c, db::Transaction& tr, int nodalaNo, int nodalaLidz);
// The same for the goods items `preces` in every department, reading only these items' ledger rows
// through its goods index: a job that moved some thousands of goods items (a synchronisation, a goods
// merge) pays for their rows, where the list of every goods item filtered afterwards read the whole firm's.
void TekAtlikumiNoKustibam(db::Connection& c, db::Transaction& tr, const std::vector<int>& preces);
// Rewrites the stock ledger (O_KUSTIBAS), its month sums and its per-goods year sums for the filtered
// goods and departments (columns ISPRECE and ISNODALA) from the documents, in `tr`; the current-stock rebuild
// runs it first.
void PrarekinatKustibas(db::Connection& c, db::Transaction& tr, const db::Condition& filtrs = {});
// Folds the ledger's month sums written by the saves into one row per goods, department, month,
// approval and certificate, and its year sums into one per goods, year, kind and approval, so a
// balance reads one row per month or year again; the rows folded.
int SalocitKustibas(db::Connection& c, db::Transaction* tr = nullptr);
// While it lives, the ledger's month and year sums written on `c` are not folded by their trigger as
// they grow; `salocit()` folds them once the job's units are all written. A job writing hundreds of
// ledger rows of one goods item in one unit (a merge, the data reduction, a synchronisation pass)
// would otherwise fold inside the unit, deleting again sum rows the unit itself had just written,
// which a kill can leave as index entries missing for rows still on the pages. Held by the outermost
// job of the connection; a job inside another shares its hold and leaves the fold to it.
//
//     KustibuSummasSalocitVelak velak(c);
//     ... the job's units ...
//     velak.salocit();
class KustibuSummasSalocitVelak {
public:
    explicit KustibuSummasSalocitVelak(db::Connection& c);
    ~KustibuSummasSalocitVelak();
    KustibuSummasSalocitVelak(const KustibuSummasSalocitVelak&) = delete;
    KustibuSummasSalocitVelak& operator=(const KustibuSummasSalocitVelak&) = delete;
    // Folds the sums now in a transaction of their own (the outermost hold only), all keys by set
    // (SalocitKustibasKopa), and lets the trigger fold again. `preces`: the goods items whose sums the
    // job wrote, when it knows them, folded even when no sum was written since the hold began (what a
    // run stopped in its fold left); every key otherwise, only when sums were written.
    void salocit(const std::optional<std::vector<int>>& preces = std::nullopt,
                 ui::IProgress* progress = nullptr);
    // Tells the fold that the job wrote or emptied sums past their trigger, which tells it itself: a job
    // that makes the sums of many keys by set (the data reduction's days before its cut) has its fold too.
    void rakstits();
    // The same from a part of the job on `c` that holds no fold of its own (a goods merge moving an
    // item's sums by set): the outermost hold's fold takes them. The one way the mark is set.
    static void rakstits(db::Connection& c);

private:
    void iestatit(bool ieslegts);
    db::Connection& m_c;
    bool m_ipasnieks = false;
};

// Repairs the approval flags, then lets the database rework each filtered department
// (condition on N_DEPART columns), keeping each department whole before the next; the flags of the
// stock rows are repaired in `tr`. Reports progress
// through `statusaJosla` (the window shows it in its status bar; may be empty) and, on request, to the
// service mail address. The run and its failures are logged on `c` in the name of `lietotajs`. It takes
// the recount's job lock as PrarekinatTekAtlikumus does.
void TekAtlikOptimizacija(db::Connection& c, db::Transaction& tr, const db::Condition& filtrs,
                          const std::function<void(const QString&)>& statusaJosla, bool aizpilditNulles,
                          bool sutitServisaEpastu, const QString& lietotajs = {});
// Sets every NULL or unknown approval flag of the document headers to "F"; 0, or minus the
// number of the five updates that failed.
int UzstaditApstiprinasanasPazimes(db::Connection& c);
