#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}
namespace office {
struct SheetTable;
}

// What an import tells the window while it runs.
struct PrecesImportaZinas {
    std::function<void(const QString&)> zina;     // a row of an unknown article or without a target
    std::function<void(const QString&)> progress; // "Rinda n"
};

// How an import ended: the rows read (an empty row that ended the reading counted) and the rows a
// database error refused (each undone alone).
struct PrecesImportaRezultats {
    int rindas = 0;
    int kludainas = 0;
    QString Zina() const; // "Ieimportēti n ieraksti", and the refused rows when there were any
};

// Minimum and maximum stock per department from a sheet with ARTIKULS, ISNODALA, MIN, MAX: above 0
// stored, else empty; both 0 removes the department's row. Each written row is kept at once. A
// sheet without ARTIKULS or ISNODALA is refused (core::Error) before anything is written.
PrecesImportaRezultats ImportetMinimumus(db::Connection& c, const office::SheetTable& lapa,
                                         const PrecesImportaZinas& z);

// Special prices or discounts from a sheet with ARTIKULS, ISKLIENT, ISKLGRUPA, ATLAIDE_CENA, FLAG,
// DAT_NO, DAT_LIDZ, KLIENTNODALAFLAG, CENAS_NR: for a client, a department, or every client of a
// client group; a value of 0 deletes. Each sheet row is kept whole at once. A sheet without ARTIKULS
// or FLAG is refused (core::Error) before anything is written.
PrecesImportaRezultats ImportetSpecCenasKlientiem(db::Connection& c, const office::SheetTable& lapa,
                                                  const PrecesImportaZinas& z);

// The web comment of the goods of each line's article ("article|comment", one pair of enclosing
// double quotes dropped, cut at a second "|"); lines without an article or a comment are passed
// over. All in one unit; returns the goods rows changed.
int ImportetWebKomentarus(db::Connection& c, const QStringList& rindas);
// The lines of a comment file: a byte-order mark chooses the encoding, else code page 1257.
QStringList WebKomentaruRindas(const QByteArray& saturs);

// Pictures from a folder: each regular, visible, writable "*.jpg" file (any letter case) goes into
// picture `bilde` (1, 2 or 3) of the goods whose 1st or 7th article (`tikai7` : the 7th only) is the
// file name without its extension (cut to 25 and 50 characters). A file that cannot be read as a
// picture is told through `kluda` and passed over. All in one unit; returns the files stored.
int ImportetBildes(db::Connection& c, const QString& mape, int bilde, bool tikai7,
                   const std::function<void(const QString& fails, const QString& kluda)>& kluda);
