#pragma once
#include <QString>
#include <functional>

namespace db {
class Connection;
}
struct PrecesKarte;

// ---- small commands of the goods card ----

// The colouring of goods under their minimum in the goods list, one switch for all users
// (N_ISI2.IEKRASOTLIMITU), stored at once. A failed write is core::Error with the message to show.
void SaglabatIekrasotLimitu(db::Connection& c, bool ieslegts);

// A choice from a picker (certificate, extra group 1) reaches the card only while it is edited or
// new: sets the column and gives true; otherwise the choice is dropped.
bool PiemerotKartesIzveli(PrecesKarte& k, bool labosana, const QString& kolonna, qint64 atslega);
// The name of a row of a classifier the card points to (N_SERTIF, N_PAPILDGRUP1 …); empty for none.
QString KartesSaitesNosaukums(db::Connection& c, const QString& tabula, qint64 atslega);
