#pragma once
#include "common/data/Tiesibas.h"
#include "platform/db/Connection.h"
#include <QList>
#include <QString>

// One right the rights window offers: its display name (four leading blanks mark a sub-right,
// shown under the entry above it but given on its own) and its two-character code.
struct Iespeja {
    QString nosaukums;
    QString kods;
};

// The fixed catalogue of rights in the rights window's display order.
const QList<Iespeja>& IespejuKatalogs();
bool IrKatalogaKods(const QString& kods);

// Reading a rights text (its entries, one code's letters) is common/data/Tiesibas.h's.
// Gives a catalogue right: an existing entry gets the new letters in place, else the entry is
// appended. Codes outside the catalogue and letters other than four T/F leave the text as it is.
QString DotTiesibas(const QString& teksts, const QString& kods, const QString& burti);
// Withdraws a catalogue right by removing its entry; other codes leave the text as it is.
QString AtnemtTiesibas(const QString& teksts, const QString& kods);

// The key of the user with this readable name (matched to the letter), 0 without a row.
int LietotajaIsn(db::Connection& c, const QString& lietotajs);

// The stored forbidden-prices text of the user with this readable name; empty without a row.
QString NolasitAizliegtasCenas(db::Connection& c, const QString& lietotajs);
// Stores the text for that user with an operation-log row "L"; false when no row carries the name
// (nothing is written). Needs the edit letter of right 34 (core::Error otherwise).
bool SaglabatAizliegtasCenas(db::Connection& c, const Lietotajs& l, const QString& lietotajs,
                             const QString& teksts);
