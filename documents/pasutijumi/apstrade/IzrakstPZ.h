#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "documents/pasutijumi/apstrade/PZNumursSerija.h"
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace db {
class Connection;
}
struct ApstiprinasanasRinda;
class PZDaudzumi;

struct IzrakstPZRezultats {
    std::vector<int> pavadzimes; // the waybills written, in order
    bool numursSaglabats = false;
};

// Turns the waybill quantities of the listed lines into sales waybills, one per buyer in the order
// the buyers first appear in the list, each numbered by the prompt's choice and written as one unit
// with the shipped quantities of its order lines. Each line takes at most the stock its department
// has left; services take the whole quantity. Messages for the clerk go to `zinot`; a barred buyer
// stops the run, a locked date or a start number that is not an integer writes nothing.
IzrakstPZRezultats MakeIzrakstPZ(db::Connection& c, const Lietotajs& lietotajs,
                                 const FirmasIestatijumi& firma,
                                 const std::vector<ApstiprinasanasRinda>& saraksts, PZDaudzumi& daudzumi,
                                 const PZNumursSerija& numuri, const QDate& pzDatums,
                                 const QDate& piegadesDatums,
                                 const std::function<void(const QString&)>& zinot);
