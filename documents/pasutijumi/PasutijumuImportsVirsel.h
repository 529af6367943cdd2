#pragma once
#include "common/data/Lietotajs.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace db {
class Connection;
}
namespace office {
struct SheetTable;
}

// What the department matrix import did.
struct VirselImportaIznakums {
    int pasutijumi = 0;      // orders written, one per department column
    bool partraukts = false; // stopped at a failure or by the user; the orders before it stay
};

// Reads the Virsel workbook (sheet "Sheet1", no title row): row 4 names one department key per column
// from column D until a cell that is no whole number above 0; each such column becomes one copy of the
// template order `veidne` numbered with the template's number, "-" and the column's count, holding a
// line per goods article of column B (rows 5 on, to the first row without an article) whose quantity in
// that column is above 0, priced at the purchase price, and a line of its returnable packaging when the
// goods has one. The sheet is checked before anything is written: a quantity cell that is no number
// or an absurd one, or a department key no department has, refuses it with the file and row. Each
// order is written with its lines as one unit; a failure stops the import with a message, the orders before
// it stay and that one leaves nothing. The delivery-to-shop date comes from the client's delivery schedule
// for the department on `sodien`'s weekday; a department without a schedule row gets none. Messages go to
// `zinot`, never while an order is half written. `gaita` ticks per column; a stop keeps the orders
// written before it and names how many in its message.
VirselImportaIznakums ImportsNoVirsel(db::Connection& c, const Lietotajs& lietotajs, const QString& fails,
                                      int veidne, const QDate& sodien,
                                      const std::function<void(const QString&)>& zinot,
                                      ui::IProgress& gaita = ui::noProgress());

// The delivery-to-shop date of the client's order for the department made on `sodien`: the earliest
// delivery after today of the schedule rows for that weekday, 31.12.3000 when none falls after today;
// a null date when the schedule has no row for the department on that weekday.
QDate VirselPiegadeVeikala(db::Connection& c, int klients, int nodala, const QDate& sodien);

// The department keys of the sheet's columns (row 4 from column D, to the first cell that is no whole
// key above 0), each column's quantities checked down to the first row without an article: a quantity
// cell that is no number or an absurd one throws core::Error naming the file `vards` and the row.
std::vector<int> VirselKolonnuNodalas(const office::SheetTable& t, const QString& vards);
