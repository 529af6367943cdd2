#pragma once
#include <QtGlobal>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Transaction;
} // namespace db
namespace ui {
struct IProgress;
}

// Folds the stock ledger's sums as the database's per-key fold (ZV_KUSTIBU_SALOKT) leaves them: the
// balance rows brought up to the year sums, then each month key and each year key of several rows
// made one row (none when it comes to nothing), in a few statements over all the keys at once. A
// job that wrote the sums of many keys (a data reduction, a goods merge) spent most of its end in a
// procedure call per key. `preces`: only the keys of these goods items, the ones a job wrote; every
// key when absent, and also when the newest year of the sums has moved on, as the balance rows are
// then made anew from every year sum.
//
// Runs in a snapshot transaction of its own, so a sum row another workstation saves meanwhile is
// neither counted nor removed. When another workstation holds a row to fold, that transaction is
// undone and the per-key fold runs instead, which leaves such a key to its holder. Returns the month
// and year rows folded. With `progress`, the keys are folded a run of goods keys at a time (a range of
// them, or a block of the list's), each run in a snapshot of its own, its end shown on the last line and
// a stop asked for there (core::Cancelled: that run undone, the runs before it kept, the rest left
// unfolded as it was).
int SalocitKustibasKopa(db::Connection& c, const std::optional<std::vector<int>>& preces = std::nullopt,
                        ui::IProgress* progress = nullptr);

// The least goods key from `no` on that any of the sum tables (month, year, balance rows) holds, through
// their goods indexes, on `tr`; none when there is none. Each table after the first is walked only up to
// the least key found so far: rows a job deleted stay in an index until their versions are collected
// (which a job's own held transactions put off), and a table whose rows from `no` on were all deleted
// was walked to its end at every call.
std::optional<qint64> NakamaSummuPrece(db::Connection& c, db::Transaction& tr, qint64 no);
