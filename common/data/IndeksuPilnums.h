#pragma once
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>
#include <vector>

// An index that reaches fewer rows than its table holds. A process killed in the middle of a unit
// leaves its row versions to the next reader's collection, and the engine has been met removing there
// index entries that a row still standing needs ("missing entries for record …"), which a sweep does
// not bring back. A statement that finds rows through such an index passes over those rows: a job
// that deletes a key's rows and writes them anew, or updates a key's row and inserts it when it finds
// none, then writes the key twice. So a job writing many rows by key first makes sure of the indexes
// of the tables it writes.
struct NepilnsIndekss {
    QString tabula, indekss;
    qint64 rindas = 0;  // the table's rows, read from its pages
    qint64 indeksa = 0; // of them, the rows the index reaches
};

// The active indexes of `tabulas` (the caller's own table names) that reach fewer rows than their
// table holds: each index's rows counted through a plan that names it, over every value its first
// column (or its expression) takes and over its NULLs, against the table's rows read from its pages,
// all in one read-only snapshot. Each index costs a walk of its entries and a read of each row it
// names: a job's start pays it, a save never does.
std::vector<NepilnsIndekss> NepilniIndeksi(db::Connection& c, const QStringList& tabulas);

// The refusal of a job whose tables' indexes miss rows; the message names the tables and the way to
// make the indexes whole again (a backup and its restore, which makes every index anew).
class IndeksiNepilni : public core::Error {
public:
    using core::Error::Error;
};

// Throws IndeksiNepilni naming `darbs` when an index of `tabulas` misses rows; nothing is written.
void PrasitPilnusIndeksus(db::Connection& c, const QStringList& tabulas, const QString& darbs);

// The tables whose rows the current stock's recount writes by key: the current stock, the stock ledger
// and its sums.
const QStringList& KrajumaTabulas();
