#pragma once
#include "reports/turnover/ApgrozijumaVaicajums.h"

// One printed line of a turnover form, from the sums of its goods item (or name) over the folded
// rows: the quantities as summed, the amounts as printed, and the unit price.
struct ApgrozijumaLinija {
    ApgrozijumaKolonnas k; // quantities as summed; S_ amounts as printed
    double cena = 0;       // the unit price the line shows (0: none)
};

// Levelling (sale prices only): every amount but the closing one becomes its quantity times the
// first average price of sold, out, in or returned whose amount and quantity are both non-zero;
// without such a price the amounts stay as summed. Then the opening amount is 0 below 0.001 units
// and the closing amount is recomputed from the others. Without levelling the amounts stay as
// summed, and the price shown is the first amount over quantity of closing, sold, received,
// opening, out, in, returned.
ApgrozijumaLinija VeidotApgrozijumaLiniju(const ApgrozijumaKolonnas& grupa, bool izlidzinat);

// The two line filters: with `ar0Nedrukat` a line with nothing at all is left out; otherwise with
// `tikai0Apgrozijums` a line with any movement in the period is left out.
bool ApgrozijumaLinijaDrukajama(const ApgrozijumaLinija& l, bool ar0Nedrukat, bool tikai0Apgrozijums);

// The unit price as the line prints it: "%10.3f" while above 0 and below 100000, else empty.
QString ApgrozijumaCenasTeksts(double cena);

// The question of the opening base: "Vai izmantot optimizētos atlikumus ?".
QString OptimizetoJautajums();

// A quantity through its mask, empty when the masked text reads as zero.
QString DaudzumaTeksts(double v, const QString& maska);

// The summary form's line: levelling at the average price of what was sold (transfers out included),
// else of the returns; the opening amount 0 below 0.001 units and the closing amount recomputed.
// Without levelling the amounts stay as summed.
ApgrozijumaLinija VeidotSummarasLiniju(const ApgrozijumaKolonnas& grupa, bool izlidzinat);
// The summary form's filters, on the summed figures (not the levelled amounts).
bool SummarasLinijaDrukajama(const ApgrozijumaKolonnas& grupa, bool ar0Nedrukat, bool tikai0Apgrozijums);
