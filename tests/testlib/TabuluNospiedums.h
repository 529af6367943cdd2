#pragma once
#include "platform/db/Connection.h"
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>

namespace testlib {

// Every row of every user table of the database, each table's rows as text lines ("|" between the
// columns) in sorted order (so the dump does not depend on a plan), after a first line of the column
// names, keyed by table name. Two dumps compare equal exactly
// when no table gained, lost or changed a row: what a test checks when a path must write nothing
// (a view-only user pressing every command, a save without a change).
//
//   const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
//   ... press everything ...
//   EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
using TabuluNospiedums = std::map<QString, QStringList>;

// Read through the connection's shared transaction, so what it wrote and did not commit yet counts.
// The columns named in `kesas` ("TABLE.COLUMN") read as "<cache>": values that a reading path is
// meant to store, so that a comparison passes them over.
TabuluNospiedums nospiedums(db::Connection& c, const QSet<QString>& kesas = {});

// The tables whose rows differ, each with its first differing rows before and after; empty when equal.
QStringList atskiribas(const TabuluNospiedums& bija, const TabuluNospiedums& ir);

// The same, the job locks' own tables (O_DARBU_SLEDZENES, O_DARBU_SLEDZENES_OTRA, O_DARBU_TURETAJI) left
// out: a job takes and lets go of its lock around what it does, refused or not, and the lock keeps its
// rows for the next run; they are no data of the firm.
QStringList atskiribasBezSledzenem(const TabuluNospiedums& bija, const TabuluNospiedums& ir);

} // namespace testlib
