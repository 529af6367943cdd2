#pragma once
#include "common/output/DrukasForma.h"

// The heading the goods reports share: page number and print time on the right, the firm's name and
// the report title on the left, in a band of `kind` across `platums` mm. Returns the firm's label,
// which each run fills from the settings.
rep::Element* KlasifAtskaitesGalva(TDrukasForma& forma, rep::BandKind kind, double platums);
// The firm's name into the label, at the start of a run.
void KlasifFirmasNosaukums(TDrukasForma& forma);
