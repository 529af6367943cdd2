#pragma once
#include "documents/atgriezsana/AtgrGalva.h"
#include "platform/db/Connection.h"
#include <QString>
#include <QStringList>

struct AtgrVisionRezultats {
    AtgrKluda kluda;         // nr not 0: refused or failed, the return is not marked
    QStringList bridinajumi; // told to the user; the export went on
    QStringList faili;       // written, in order
};

// Hands the return to VISION: its partner (SP), its goods (SK) and an outgoing (SO, return to the
// supplier) or incoming (PO, return from a buyer) order, fixed-width records in code page 1257 with CR LF,
// each file written under a temporary name and renamed, the order file last. The return is marked sent
// (FTP_STATUSS 1, FTP_DATUMS now) only when all three files are there. A user without the edit right of
// returns is refused (TiesibuAtteikums) before any file is written; a return without lines is refused
// in the result.
AtgrVisionRezultats AtgrEksportsVISION(db::Connection& c, const Lietotajs& l, int atgriezsana,
                                       const QString& mape);
