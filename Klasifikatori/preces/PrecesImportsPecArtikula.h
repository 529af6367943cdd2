#pragma once
#include "Klasifikatori/preces/PrecesApmaina.h"
#include <QDate>
#include <QHash>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct FirmasIestatijumi;
struct Lietotajs;

namespace net {
class HttpClient;
}

// ---- goods from a workbook found by their 1st article: goods columns by the header's names, and the
// reserved names for groups, suppliers, certificates, size, picture, department prices and attributes

// The kinds of value the goods table's columns hold, as the import checks a sheet's cells.
enum class PrecesKolonnasVeids { Teksts, Vesels, Mazs, Skaitlis, Datums };
using PrecesKolonnas = QHash<QString, PrecesKolonnasVeids>;
// The goods table's columns, as the database lists them.
PrecesKolonnas PrecesTabulasKolonnas(db::Connection& c);

// A sheet row as the import writes it, every value of it read and checked first.
struct PrecesImportaRinda {
    int rinda = 0;                   // the sheet's row (the header is row 1)
    QStringList teksti;              // each column's text, numbers and dates as the goods table takes them
    std::array<double, 200> cenas{}; // PARDCENAn
    std::optional<std::pair<double, double>> izmers; // LENGTH_WIDTH as GARUMS and PLATUMS
    int atributaTips = 0;
    QDate sertifikatsLidz{3000, 12, 31};
    QString attels; // a web link, or a file inside the workbook's folder; empty: none
};
// Reads the sheet of the workbook `gramata` as the import by article does, up to the first row whose
// first cell is empty. Refuses it whole (core::Error naming the file and the row) when it has no
// ARTIKULS column or a column that is neither reserved nor one of `kolonnas`; when a cell of a number,
// key or date column, a price, the size, the attribute kind or the certificate's date is not a value
// of its kind; or when a picture's path leads out of the workbook's folder. Headers of other
// characters than A-Z, 0-9 and "_", the key and the stamps are passed over.
std::vector<PrecesImportaRinda> PrecesImportaRindas(const office::SheetTable& lapa, const QString& gramata,
                                                    const PrecesKolonnas& kolonnas);
// The same against the goods table of the database, before anything is read into it.
void PrecesImportaKolonnas(db::Connection& c, const office::SheetTable& lapa, const QString& gramata);

// The first pass: the sheet's articles as they stand, found or not found among the goods (first 25
// characters), and those longer than 25 characters. `progress` ticks per row; it only reads, so a
// stop (core::Cancelled) leaves nothing behind.
struct ArtikuluParbaude {
    QStringList atrastie, neatrastie, garie;
};
ArtikuluParbaude PrecesArtikuluParbaude(db::Connection& c, const office::SheetTable& lapa,
                                        ui::IProgress& progress = ui::noProgress());
// Both lists as "NeatrastieArtikuli.csv" and "AtrastieArtikuli.csv" in `mape` (code page 1257, CR LF);
// returns the question whether to go on.
QString SaglabatArtikuluSarakstus(const ArtikuluParbaude& p, const QString& mape);

// The second pass: the sheet read by PrecesImportaRindas (refused whole before anything is written),
// then every row updates the goods of its article or inserts a new one (the new-goods right needed),
// a savepoint per row (a row the database refuses undone alone, counted and told), kept every 500
// rows and at the end (a stop of `progress` undoes the running 500 and is told in the result). Pictures by
// link are fetched through `http` (at most 10 MB, PNG or JPEG), by path read from the folder of `gramata`; a
// picture that fails is told and the row goes on without it. With department prices kept as special prices,
// PARDCENAn above 0 becomes the price of every department of price code n from today.
ApmainasRezultats ImportetPrecesPecArtikula(db::Connection& c, const FirmasIestatijumi& firma,
                                            const Lietotajs& lietotajs, const office::SheetTable& lapa,
                                            const QString& gramata, const net::HttpClient& http,
                                            const ApmainasZinas& z,
                                            ui::IProgress& progress = ui::noProgress());
