#pragma once
#include <QString>
#include <functional>

// Filter texts of the two runs: empty, or " AND " + condition + " ". The condition may only
// compare integer columns with numbers (=, <>, IN, NOT IN), joined by AND, with OR inside
// parentheses; anything else is refused before it reaches SQL.
// Returns the condition rebuilt from what was read; empty for an empty filter.
QString TekAtlikumuFiltrs(const QString& filtrs, const QStringList& kolonnas);

// Recomputes the filtered rows of O_TEKATLIK from every document. Delete and insert run in
// one calculations transaction: a failure leaves the old rows as they were, and is thrown.
void PrarekinatTekAtlikumus(const QString& filtrs);
// Repairs the approval flags, then lets the database rework each filtered department
// (condition on N_DEPART columns), keeping each department whole before the next; reports progress
// through `statuss` (the window shows it in its status bar; may be empty) and, on request, to the
// service mail address.
void TekAtlikOptimizacija(const QString& filtrs, const std::function<void(const QString&)>& statuss,
                          bool aizpilditNulles, bool sutitServisaEpastu);
// Sets every NULL or unknown approval flag of the document headers to "F"; 0, or minus the
// number of the five updates that failed.
int UzstaditApstiprinasanasPazimes();
