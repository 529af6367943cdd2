#pragma once
#include <QString>

// The letter of invoice e-mails, "RekinsSablons.txt" (UTF-8), shared by every sender of invoices.
// Its folder is the one of the firm's own files (SakumaMape of common/data/SakumaFaili.h).
QString RekinaSablonaMape();
QString RekinaSablonaCels();
// The letter's lines, each ended by a line break; empty when the file cannot be read.
QString RekinaSablonaTeksts();
