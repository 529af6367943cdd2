#pragma once
#include "platform/report/Report.h"

#include <initializer_list>

// Layout pieces the invoice forms share.

// A caption and, right of it, its value: a data field of the lines when `lauks` is set, else a label
// the run fills.
struct LaukaRinda {
    const char* parakstaNos;
    const char* paraksts; // UTF-8
    const char* nos;
    const char* lauks;
    double x, y, platums;
};
// Lays the rows out with captions `parakstaPlatums` wide.
void LaukuRindas(rep::Band* b, std::initializer_list<LaukaRinda> rindas, double parakstaPlatums = 30);

// The invoice's title band "QRBand1": the heading TitleTXT and under it the date in words QRDBText4.
rep::Band* RekinaVirsraksts(rep::Report& r, double augstums);

// A totals row at `y`: a bold right-aligned caption ending at 160 mm and its value at the right edge, a
// data field when `lauks` is set, else a label the run fills.
void KopsummasRinda(rep::Band* b, const char* parakstaNos, const QString& paraksts, const char* nos,
                    const char* lauks, double y);

// The amount in words at `y`: its caption and the label SumLatVal the run fills.
void SummaVardiemRinda(rep::Band* b, const QString& paraksts, double y);
