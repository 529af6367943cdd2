#pragma once
#include <QString>
#include <optional>

// The next transfer number the transfer windows propose, kept in the registry and shared by every
// window that writes transfer waybills; 0 when the value cannot be read, nullopt when it was never
// written.
std::optional<int> LasitTekPZNr();
void RakstitTekPZNr(int nr);
// After a transfer was written: the typed number when it is a whole number, else the one read when
// the window opened; above 0 it is kept plus 1.
void NakamaisTekPZNr(const QString& ievadits, int nolasitais);
