#pragma once
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct Lietotajs;

class TMainFormDati;

namespace db {
class Connection;
}
namespace office {
struct SheetTable;
}

// What an import tells the window while it runs.
struct PrecesImportaZinas {
    std::function<void(const QString&)> zina; // a row of an unknown article or without a target
};

// How an import ended: the rows read (an empty row that ended the reading counted) and the rows a
// database error refused (each undone alone).
struct PrecesImportaRezultats {
    int rindas = 0;
    int kludainas = 0;
    QString Zina() const; // "Ieimportēti n ieraksti", and the refused rows when there were any
};

// A minimum stock sheet's row as read: the sheet row (the header is row 1), the article, the
// department key and the two limits (an empty cell 0). The row of an empty article ends the sheet
// and is the last one given.
struct MinimumaImportaRinda {
    int rinda = 0;
    QString artikuls;
    qint64 nodala = 0;
    double min = 0, max = 0;
};
// Reads the sheet with ARTIKULS, ISNODALA, MIN, MAX of the workbook `fails` whole: a missing column,
// or a cell that is no number of its kind (a key whole, the limits quantities), refuses it
// (core::Error naming the file and the row).
std::vector<MinimumaImportaRinda> MinimumuRindas(const office::SheetTable& lapa, const QString& fails);

// Minimum and maximum stock per department from a sheet with ARTIKULS, ISNODALA, MIN, MAX: above 0
// stored, else empty; both 0 removes the department's row. Each row is a part of its own (a refused
// one undone alone), the import one unit: `progress` ticks per row, and a stop undoes every row. A
// sheet MinimumuRindas refuses is refused (core::Error) before anything is written.
PrecesImportaRezultats ImportetMinimumus(TMainFormDati& sesija, db::Connection& c,
                                         const office::SheetTable& lapa, const QString& fails,
                                         const PrecesImportaZinas& z,
                                         ui::IProgress& progress = ui::noProgress());

// A special price sheet's row as read, the defaults of missing columns and empty cells filled in.
struct SpecCenasImportaRinda {
    int rinda = 0;
    QString artikuls;
    qint64 klients = 0, grupa = 0;
    double vertiba = 0; // a price when flag is 1, else a discount percentage
    int flag = 0, klientsNodala = 1, cenasNr = 1;
    QDate no{1900, 1, 1}, lidz{3000, 12, 31};
};
// Reads the sheet of the workbook `fails` whole, as MinimumuRindas does; ARTIKULS and FLAG are
// required.
std::vector<SpecCenasImportaRinda> SpecCenuRindas(const office::SheetTable& lapa, const QString& fails);

// Special prices or discounts from a sheet with ARTIKULS, ISKLIENT, ISKLGRUPA, ATLAIDE_CENA, FLAG,
// DAT_NO, DAT_LIDZ, KLIENTNODALAFLAG, CENAS_NR: for a client, a department, or every client of a
// client group; a value of 0 deletes. Each sheet row is a part of its own, the import one unit that a
// stop of `progress` undoes whole. A sheet SpecCenuRindas refuses is refused (core::Error) before
// anything is written.
PrecesImportaRezultats ImportetSpecCenasKlientiem(TMainFormDati& sesija, db::Connection& c,
                                                  const office::SheetTable& lapa, const QString& fails,
                                                  const PrecesImportaZinas& z,
                                                  ui::IProgress& progress = ui::noProgress());

// The web comment of the goods of each line's article ("article|comment", one pair of enclosing
// double quotes dropped, cut at a second "|"); lines without an article or a comment are passed
// over. All in one unit; returns the goods rows changed.
int ImportetWebKomentarus(db::Connection& c, const Lietotajs& l, const QStringList& rindas,
                          ui::IProgress& progress = ui::noProgress());
// The lines of the comment file `fails`: a byte-order mark chooses the encoding, else code page 1257.
// Text that is no comment file (no line with "|", a zero byte, bytes its encoding cannot hold) or a
// line over 1 MB refuses it whole (core::Error naming the file, and the line where there is one).
QStringList WebKomentaruRindas(const QByteArray& saturs, const QString& fails);
// The comment file read through the outside files' size limit, then as above.
QStringList LasitWebKomentarus(const QString& cels);
// What the clerk is told after the comment import: the lines read and the goods changed, so that a
// file cut short shows in its count.
QString WebKomentaruZina(const QString& cels, int rindas, int mainitas);

// Pictures from a folder: each regular, visible, writable "*.jpg" file (any letter case) goes into
// picture `bilde` (1, 2 or 3) of the goods whose 1st or 7th article (`tikai7` : the 7th only) is the
// file name without its extension (cut to 25 and 50 characters). A file that cannot be read as a
// picture is told through `kluda` and passed over. All in one unit; returns the files stored.
int ImportetBildes(db::Connection& c, const Lietotajs& l, const QString& mape, int bilde, bool tikai7,
                   const std::function<void(const QString& fails, const QString& kluda)>& kluda,
                   ui::IProgress& progress = ui::noProgress());
