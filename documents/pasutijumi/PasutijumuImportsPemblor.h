#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}
namespace office {
struct SheetTable;
}

// What the new order that the user started gives every order of the e-shop import.
struct PemblorSakums {
    int nodala = 0;
    int agents = 0;
    QDate datums, piegade;
    QString serija;
};

// What the e-shop import did.
struct PemblorImportaIznakums {
    int pasutijumi = 0;      // orders written, one per buyer
    int izlaistas = 0;       // item rows left out for their price
    bool partraukts = false; // stopped at a failure; the orders before it stay
};

// One item row of the file, its cells as text.
struct PemblorRinda {
    QString pircejs, npk, papildinajums2, papildinajums1, artikuls, nosaukums;
    std::optional<double> cena; // none: the cell is empty
};
// The item rows of the sheet (a buyer and a name; the title row passed over): a price that is no number
// or an absurd one throws core::Error naming the file `vards` and the row.
std::vector<PemblorRinda> PemblorRindas(const office::SheetTable& t, const QString& vards);

// Why the import cannot start from the order being entered (not translated), or empty.
QString PemblorNevarSakt(bool jauns, int nodala, int agents);

// The goods group of a file: its name without folder, cut before the first "_" when it has one.
QString PemblorGrupa(const QString& fails);

// Reads the Pemblor workbook (sheet "Sheet1", no title row, rows sorted by the buyer in column A) and
// writes one order of kind 2 per buyer, numbered with the file's group name and a counter of at least
// three digits: first a parcel line of goods "Omniva" at its price 1, then one line per item, its goods
// found by name, article and the file's group or created in that group as a service. Buyers are found
// by name or added. Every row is read first: a price that is no number or an absurd one refuses the
// sheet with the file and row, nothing written. Each order is written with its lines and new goods and
// buyer as one unit; an item without a price is left out with a message; any other failure stops the
// import with a message, the orders before it stay and that one leaves nothing. Messages go to `zinot`, never
// while an order is half written. `gaita` ticks per item row; a stop undoes the order being written,
// keeps the ones before it and names how many in its message.
// Goods it adds are added as `l` with the firm's settings `f`.
PemblorImportaIznakums ImportsNoPemblor(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                        const QString& fails, const PemblorSakums& s,
                                        const std::function<void(const QString&)>& zinot,
                                        ui::IProgress& gaita = ui::noProgress());
