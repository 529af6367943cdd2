#pragma once
#include "platform/db/DataSet.h"

struct Lietotajs;

// The discount-scale row N_ATLAID: the card's data set, opened by the card's key
// (0 new, positive that row, negative a copy inserted and committed at once: TiesibuAtteikums, nothing
// written, unless the user may add discounts).
void SagatavotAtlaidesDatus(db::DataSet& ds, db::Connection& c);
void AtvertAtlaidi(db::DataSet& ds, const Lietotajs& l, int atslega);

// The first failed check of a step, or empty text.
QString AtlaidesParbaude(const QString& nosaukums, double lielums, double summa, double skaits);

// Checks, stamps and writes the row with its log row in one unit; a new row's key goes to
// atslega. Returns the message of a failed check (nothing written), or empty text when saved.
// TiesibuAtteikums unless the user may add (a new row) or edit (a row there is) discounts.
QString SaglabatAtlaidi(db::DataSet& ds, const Lietotajs& l, int& atslega);
