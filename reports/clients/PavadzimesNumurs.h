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

// The same text made from the stored series and number where they were read as stored: the series
// without its blanks at the ends, as the database's TRIM takes them (blanks only). The number is kept
// as stored, as the client balance has always printed it.
inline QString SerijaUnNumurs(const QString& serija, const QString& numurs) {
    qsizetype no = 0, lidz = serija.size();
    while (no < lidz && serija.at(no) == QLatin1Char(' '))
        ++no;
    while (lidz > no && serija.at(lidz - 1) == QLatin1Char(' '))
        --lidz;
    return no == lidz ? numurs : serija.mid(no, lidz - no) + QLatin1Char(' ') + numurs;
}
