#pragma once
#include "common/data/Lietotajs.h"
#include "settings/TabulasRindas.h"

namespace db {
class Connection;
}

// One posting map of the accounting export: its table, the window that edits it and the
// columns a save writes with their captions.
struct KontesanasKarte {
    struct Lauks {
        const char* kolonna;
        const char* virsraksts;
        int garums;
    };
    const char* tabula;
    const char* logs;       // window name, for messages
    const char* virsraksts; // window caption
    const char* dzesanasJautajums;
    bool rakstotSakLabot;      // typing into a control starts editing the current row
    bool arApmaksuVeidu;       // the accounting-export map: fixed posting kinds and a payment kind
    std::vector<Lauks> lauki;  // after GNOS, ISNODALA (and VISAS_NODALAS / ISAPMAKSVEIDS)
    QStringList rezgaKolonnas; // grid columns after "Nosaukums" and "Nodaļa"

    QStringList kolonnas() const; // every column a save writes, stamps excluded
};

const KontesanasKarte& IzrakstisanasKarte(); // O_IZRKONTI
const KontesanasKarte& SanemsanasKarte();    // O_PAVADZKONTI
const KontesanasKarte& ParvietosanasKarte(); // O_PARVKONTI
const KontesanasKarte& ReversaPVNKarte();    // O_QUIVOKONTI
// The 81 posting kinds of the accounting-export map, in list order.
const QStringList& GramatojumuVeidi();

using KartesRinda = TabulasRinda;

// The rows whose department exists, with its name as NODALA (and the payment kind's as
// APM_VEIDS), by name (the accounting-export map by department name, then name).
QVector<KartesRinda> KartesRindas(db::Connection& c, const KontesanasKarte& k);
// The maps are kept under the system settings' right, which the settings window that opens them asks:
// its new letter for a new row, its edit letter for a change, its delete letter for a deletion, each
// asked before anything is written (TiesibuAtteikums). Only the posting maps' own tables (the four above
// and the returns' O_ATGRKONTI) are read or written: another table is refused with core::Error.
// Inserts (no key yet: the database gives one) or updates the row with its stamps and log row,
// all or nothing; returns its key. An empty name is refused with core::Error.
int SaglabatKartesRindu(db::Connection& c, const KontesanasKarte& k, KartesRinda& r, const Lietotajs& l);
// Deletes the row with its log row ("D") in the name of the user, all or nothing.
void DzestKartesRindu(db::Connection& c, const KontesanasKarte& k, const KartesRinda& r, const Lietotajs& l);
