#pragma once
#include "platform/db/DataSet.h"

// The discount-scale row N_ATLAID: the card's data set, opened by the card's key
// (0 new, positive that row, negative a copy inserted and committed at once).
void SagatavotAtlaidesDatus(db::DataSet& ds, db::Connection& c);
void AtvertAtlaidi(db::DataSet& ds, int atslega);

// The first failed check of a step, or empty text.
QString AtlaidesParbaude(const QString& nosaukums, double lielums, double summa, double skaits);

// Checks, stamps and writes the row with its log row in one unit; a new row's key goes to
// atslega. Returns the message of a failed check (nothing written), or empty text when saved.
QString SaglabatAtlaidi(db::DataSet& ds, const QString& lietotajs, int& atslega);
