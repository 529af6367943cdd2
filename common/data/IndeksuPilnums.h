#pragma once
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace ui {
struct IProgress;
}

// The rows one range of the index check below is aimed to count at most.
inline constexpr qint64 kIndeksaDalasRindas = 50000;

// An index that disagrees with its table's pages on the rows they hold. A process killed in the
// middle of a unit leaves its row versions to the next reader's collection, and the engine has been met
// leaving there rows of the dead unit that one index of the table still reaches and another, or the
// walk of the table's pages, does not (validation calls them index errors: "missing entries for record
// …"), which a sweep does not end. A statement that finds rows through such an index meets rows the
// others miss or misses rows the others meet: a job that deletes a key's rows through one index and
// writes them anew, or updates a key's row and inserts it when it finds none, then leaves the key
// twice (the rows it passed over come back beside the new ones). So a job writing many rows by key
// first makes sure of the indexes of the tables it writes.
struct NepilnsIndekss {
    QString tabula, indekss;
    qint64 rindas = 0;  // the table's rows, read from its pages
    qint64 indeksa = 0; // the rows read through the index
};

// The active indexes of `tabulas` (the caller's own table names) that reach another number of rows
// than their table's pages hold: each index's rows counted through a plan that names it, over every value its
// first column (or its expression) takes and over its NULLs, against the table's rows read from its pages,
// all in one read-only snapshot. Each index costs a walk of its entries and a read of each row it
// names: a job's start pays it, a save never does. An index is counted a range of its key at a time (its
// NULLs and a text key by ranges of the primary key's, and so a range of one key value holding thousands
// of rows, by ranges of another index's key where the table has no primary key), each range a statement
// of a fraction of a second.
// A range counts about kIndeksaDalasRindas rows at most, however fast the ranges before it went: the keys
// after them may hold a stopped run's deleted rows, which the range's walk collects.
// With `progress`, each range is shown with the index's rows counted so far, and Stop is heeded between two.
std::vector<NepilnsIndekss> NepilniIndeksi(db::Connection& c, const QStringList& tabulas,
                                           ui::IProgress* progress = nullptr);

// The refusal of a job whose tables' indexes disagree with their pages; the message names the tables and the
// way to make the indexes whole again (a backup and its restore, which makes every index anew).
class IndeksiNepilni : public core::Error {
public:
    using core::Error::Error;
};

// Throws IndeksiNepilni naming `darbs` when an index of `tabulas` disagrees with its table; nothing is
// written.
void PrasitPilnusIndeksus(db::Connection& c, const QStringList& tabulas, const QString& darbs,
                          ui::IProgress* progress = nullptr);

// The tables whose rows the current stock's recount writes by key: the current stock, the stock ledger
// and its sums.
const QStringList& KrajumaTabulas();
