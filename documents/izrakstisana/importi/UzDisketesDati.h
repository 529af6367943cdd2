#pragma once
#include "platform/db/Condition.h"
#include <QDate>
#include <QString>

namespace db {
class Connection;
}

// What the export of waybills to PAVADZIMES.XLSX is asked to do.
struct UzDisketesIestatijumi {
    int DokumentuVeids = 1;          // 1 sales waybills (O_PAVOUT), any other transfers (O_PARPAV)
    QString IezimetasPavadzimes;     // marked keys, each followed by ","; empty: by period and selection
    QDate DatumsNo, DatumsLidz;      // the period, both ends included
    db::Condition AtlasesNosacijumi; // the selection dialog's conditions on the header table's columns
    bool AriIepCenas = false;        // copy the purchase prices of sales lines
    QString Katalogs;                // the target path; only its folder part is used
};

// The file that the export writes: the folder part of the target path and "PAVADZIMES.XLSX";
// without a folder part, the user's report folder.
QString UzDisketesFails(const QString& katalogs);

// Writes the waybills' headers (sheet HEAD) and lines (sheet DETAIL) with the firm's own name,
// registration and VAT numbers. Returns the file's path; empty when no file was made, after
// the reason was shown.
QString EksportetPavadzimesXLSX(db::Connection& c, const UzDisketesIestatijumi& p);
