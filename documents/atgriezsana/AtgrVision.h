#pragma once
#include "documents/atgriezsana/AtgrGalva.h"
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>

// The folder VISION takes its files from: DATA/IN under the VISION root; an empty root means the
// user's report folder, never the root of a drive.
QString AtgrVisionMape(const QString& visionPath, const QString& atskaisuKatalogs);

// The unit code VISION knows for a goods item's unit.
QString AtgrVisionMervieniba(const QString& mervieniba);
// A line's quantity as VISION reads it: "%9.2f" with the program's decimal separator, trimmed and
// padded with zeros on the left to 9 (a minus sign stays inside the zeros).
QString AtgrVisionDaudzums(double daudzums);

struct AtgrVisionRezultats {
    AtgrKluda kluda;         // nr not 0: refused or failed, the return is not marked
    QStringList bridinajumi; // told to the user; the export went on
    QStringList faili;       // written, in order
};

// Hands the return to VISION: its partner (SP), its goods (SK) and an outgoing (SO, return to the
// supplier) or incoming (PO, return from a buyer) order, fixed-width records in code page 1257 with CR LF,
// each file written under a temporary name and renamed, the order file last. The return is marked sent
// (FTP_STATUSS 1, FTP_DATUMS now) only when all three files are there. Refuses a user without the edit
// right of returns and a return without lines.
AtgrVisionRezultats AtgrEksportsVISION(db::Connection& c, int atgriezsana, const QString& mape);
