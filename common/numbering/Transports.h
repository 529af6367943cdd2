#pragma once
#include <QString>

// One line about a vehicle: name, driver, plate, trailer, carrier and its number, the empty ones left out.
QString AutoTeksts(int masina);
// The goods item that a certificate (by exact name, key above 10) came in with; 0 when none.
int SertifikatiPrecei(const QString& sertifikats, int& sertifikataAtslega);
// A quantity of boxes, large boxes or pallets (by the scanned code) in units.
double KastesPaletesEAN(int prece, const QString& kods, bool visasKastes, double daudzums);
