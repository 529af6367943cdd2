#pragma once
#include "platform/db/Value.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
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

// ---- special prices on the goods card ----

// One row of the card's special-price list.
struct PrecesSpecCena {
    qint64 isn = 0;
    QString klients; // the client's or department's name; empty for a purchase price
    qint64 isklient = 0;
    double cena1 = 0, atlaide = 0;
    int flag = 0;
    QDate no, lidz;
    int klientsNodala = 1; // 1 client (also when empty), 2 department
    QString valuta;
    db::Value cenasNr;
};
// The goods item's special prices: client rows, department rows (only the user's departments when
// `lietotajaNodalas` lists any: "5,7"), purchase-price rows (kind 4); by name, so those come first.
std::vector<PrecesSpecCena> PrecesSpecCenas(db::Connection& c, qint64 prece, const QString& lietotajaNodalas);

// What the tab holds for an add.
struct SpecCenasPievienosana {
    qint64 prece = 0;
    bool precesJauna = false;    // the card holds a goods item not saved yet
    int klientsNodala = 0;       // 0 nothing chosen yet, 1 a client, 2 departments
    qint64 klients = 0;          // the chosen client
    std::vector<qint64> nodalas; // the chosen departments in list order (a 0 ends them)
    int veids = 0;               // 1 price, 2 discount %, 3 sale-price number, 4 purchase price; 0 = 2
    QString vertiba;             // the amount as typed
    QString cenasNr, piecenojums, apalosana, algoritms, valuta;
    QDate no, lidz;
};
// Adds the rows, all or none. Returns the refusal's message (empty when added); `pievienotas` gets
// the number of rows.
QString PievienotPrecesSpecCenas(db::Connection& c, const Lietotajs& l, const SpecCenasPievienosana& p,
                                 int* pievienotas = nullptr);
// Deletes the rows by key, all or none.
void DzestPrecesSpecCenas(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& atslegas);
// Copies every special price of `avots` onto the goods items of `merki` (keys that are no goods item
// are passed over). A row of the same goods item, holder, holder kind and period is overwritten,
// any other is added, so pasting twice equals pasting once. `jautat` asks before anything is written;
// returns the message to show (empty when the question was declined).
QString KopetSpecCenasNoAtminas(db::Connection& c, const Lietotajs& l, qint64 avots,
                                const std::vector<qint64>& merki,
                                const std::function<bool(const QString&)>& jautat);

// ---- the special-price import with department columns ----

struct SpecCenuImports {
    std::function<void(const QString&)> zina; // a row of an unknown article
};
// Imports the sheet: one department special price of sale price 1 per non-zero cell for the row's
// period, a zero or empty cell removes that period's price. A department column whose name is no
// department key stops the import before a price is written (core::Error with the message); a
// column named 0 ends the department columns. Each sheet row is written whole; a cell that is no number
// stops the import (core::Error), the rows before it stay written. Rows are kept in batches of 200;
// `progress` ticks per row and shows "Rinda n", and a stop undoes the running batch and returns the
// message with the rows kept. Else returns the closing message with the number of rows read.
QString ImportetSpecCenas(TMainFormDati& sesija, db::Connection& c, const office::SheetTable& lapa,
                          const SpecCenuImports& s, ui::IProgress& progress = ui::noProgress());
