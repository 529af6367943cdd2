#pragma once
#include <QString>

namespace db {
class Connection;
}

// One line about a vehicle: name, driver, plate, trailer, carrier and its number, the empty ones left out.
QString AutoTeksts(db::Connection& c, int masina);
// The goods item that a certificate (by exact name, key above 10) came in with; 0 when none.
int SertifikatiPrecei(db::Connection& c, const QString& sertifikats, int& sertifikataAtslega);
// A quantity of boxes, large boxes or pallets (by the scanned code) in units.
double KastesPaletesEAN(db::Connection& c, int prece, const QString& kods, bool visasKastes, double daudzums);
