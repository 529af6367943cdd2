#pragma once
#include "platform/db/Condition.h"
#include <QString>
#include <functional>

// The filters of the two runs are structured conditions: the rebuild takes the columns
// ISPRECE and ISNODALA, the optimisation the integer columns of N_DEPART; any other
// column is refused before anything is written.
// Recomputes the filtered rows of O_TEKATLIK from every document. Delete and insert run in
// one calculations transaction: a failure leaves the old rows as they were, and is thrown.
void PrarekinatTekAtlikumus(const db::Condition& filtrs = {});
// Repairs the approval flags, then lets the database rework each filtered department
// (condition on N_DEPART columns), keeping each department whole before the next; reports progress
// through `statusaJosla` (the window shows it in its status bar; may be empty) and, on request, to the
// service mail address.
void TekAtlikOptimizacija(const db::Condition& filtrs, const std::function<void(const QString&)>& statusaJosla,
                          bool aizpilditNulles, bool sutitServisaEpastu);
// Sets every NULL or unknown approval flag of the document headers to "F"; 0, or minus the
// number of the five updates that failed.
int UzstaditApstiprinasanasPazimes();
