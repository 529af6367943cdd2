#pragma once
#include <QString>

// A waybill's series and number as the client reports print them, "ZV 3": the number alone repeats
// in every series, so a list of one client's waybills reads "3" and "3" without it. `tabula` is a
// document table of a fixed list (O_PAVADZ, O_PAVOUT, O_ATGPAV), never a text from data.
inline QString PavadzimesSerijaNumurs(const QString& tabula, int garums = 40) {
    return QStringLiteral("CAST(TRIM(COALESCE(%1.PZ_SERIJA, '')) || CASE WHEN TRIM(COALESCE(%1.PZ_SERIJA, "
                          "'')) <> '' THEN CAST(' ' AS VARCHAR(1)) ELSE CAST('' AS VARCHAR(1)) END || "
                          "TRIM(COALESCE(%1.NR_PAVADZ, '')) AS "
                          "VARCHAR(%2))")
        .arg(tabula)
        .arg(garums);
}
