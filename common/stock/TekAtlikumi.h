#pragma once
#include <QString>

class QStatusBar;

// Filter texts of the two runs: empty, or " AND " + condition + " ". The condition may only
// compare integer columns with numbers (=, <>, IN, NOT IN), joined by AND, with OR inside
// parentheses; anything else is refused before it reaches SQL.
// Returns the condition rebuilt from what was read; empty for an empty filter.
QString TekAtlikumuFiltrs(const QString& filtrs, const QStringList& kolonnas);

// Recomputes the filtered rows of O_TEKATLIK from every document. Delete and insert run in
// one calculations transaction: a failure leaves the old rows as they were, and is thrown.
void PrarekinatTekAtlikumus(const QString& filtrs);
// Repairs the approval flags, then lets the database rework each filtered department
// (condition on N_DEPART columns); reports progress in the status bar (may be null) and, on
// request, to the service mail address.
void TekAtlikOptimizacija(const QString& filtrs, QStatusBar* statusaJosla, bool aizpilditNulles,
                          bool sutitServisaEpastu);
// Sets every NULL or unknown approval flag of the document headers to "F"; 0, or minus the
// number of the five updates that failed.
int UzstaditApstiprinasanasPazimes();
