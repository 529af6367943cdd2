#pragma once
#include "common/data/Lietotajs.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Connection;
}
namespace office {
struct SheetTable;
}

// What the transport order import did.
struct FimkorImportaIznakums {
    int pasutijumi = 0;         // orders written, each with its two lines
    QStringList neregistreti;   // transport numbers that no client's structural unit carries
    QStringList bezPircejaKoda; // transport numbers of rows without a customer code
    bool partraukts = false;    // stopped at a row that could not be read or written, or by the user
};

// Reads the Fimkor workbook (first sheet, titles in the first row): each row up to the first empty "CAV #"
// is one transport order of kind 2 with two lines, the customer's and the forest owner's transport
// service, written with its lines as one unit through the order writer. The second client is the client
// whose structural unit is registered for the transport number; a number nobody registered, and a row
// without a customer code, is named and left out. Every row is read before anything is written: a date
// or number cell that is none, or an absurd number, refuses the sheet with the file and row. A failing
// write stops the import with a message: the orders before it stay, that one leaves nothing. Messages go to
// `zinot`, the last one "Imports pabeigts !!!" unless the import stopped. `gaita` ticks per row; a stop
// keeps the orders written before it and names how many in its message.
FimkorImportaIznakums ImportsNoFimkor(db::Connection& c, const Lietotajs& lietotajs, const QString& fails,
                                      const std::function<void(const QString&)>& zinot,
                                      ui::IProgress& gaita = ui::noProgress());

// One transport row of the sheet with every cell read.
struct FimkorRindasDati {
    QString cav, numurs, nodala, pircejs, agents, kontraktors, veids;
    QDate datums;
    double daudzums = 0;
    std::pair<QString, double> rindas[2]; // the customer's and the forest's service: article, price
};
// The rows up to the first empty "CAV #" (titles in the first row): a missing column, a date or number
// cell that is none or an absurd number throws core::Error naming the file `vards` and the row.
std::vector<FimkorRindasDati> FimkorRindas(const office::SheetTable& t, const QString& vards);

// The report of a spreadsheet order import that stopped: the translated "Kļūda importējot datus !!!"
// under the import's key, then what went wrong.
QString IzklajlapasImportaKluda(const QString& atslega, const QString& teksts);
// The report of an order import the user stopped: how many orders it kept.
QString PasutijumuImportsPartraukts(int saglabati);
