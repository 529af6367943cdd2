#pragma once
#include "Klasifikatori/preces/PrecesApmaina.h"
#include <QStringList>

namespace net {
class HttpClient;
}

// ---- goods from a workbook found by their 1st article: goods columns by the header's names, and the
// reserved names for groups, suppliers, certificates, size, picture, department prices and attributes

// Refuses (core::Error) a sheet without an ARTIKULS column, or with a column that is neither reserved
// nor a column of the goods table, before anything is read. Headers of other characters than A-Z,
// 0-9 and "_", the key and the stamps are passed over.
void PrecesImportaKolonnas(db::Connection& c, const office::SheetTable& lapa);

// The first pass: the sheet's articles as they stand, found or not found among the goods (first 25
// characters), and those longer than 25 characters.
struct ArtikuluParbaude {
    QStringList atrastie, neatrastie, garie;
};
ArtikuluParbaude PrecesArtikuluParbaude(db::Connection& c, const office::SheetTable& lapa,
                                        const std::function<void(const QString&)>& progress = {});
// Both lists as "NeatrastieArtikuli.csv" and "AtrastieArtikuli.csv" in `mape` (code page 1257, CR LF);
// returns the question whether to go on.
QString SaglabatArtikuluSarakstus(const ArtikuluParbaude& p, const QString& mape);

// The second pass: every row updates the goods of its article or inserts a new one (the new-goods
// right needed), a savepoint per row (a refused row undone alone, counted and told), kept every 500
// rows and at the end. Pictures by link are fetched through `http` (at most 10 MB, PNG or JPEG), by
// path read relative to `gramatasMape`; a picture that fails is told and the row goes on without it.
// With department prices kept as special prices, PARDCENAn above 0 becomes the price of every
// department of price code n from today.
ApmainasRezultats ImportetPrecesPecArtikula(db::Connection& c, const office::SheetTable& lapa,
                                            const QString& gramatasMape, const net::HttpClient& http,
                                            const ApmainasZinas& z);
