#pragma once
#include "common/data/Lietotajs.h"
#include "platform/ui/Busy.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// Supplier orders built from orders already in the register. Each order written is one unit with its
// lines.

// One supplier order from the lines of `avots`: today, number `numurs`, the latest purchase prices in
// the order's department, `valuta` on every line. The new order's key.
int VeidotPasutijumuPiegadatajam(db::Connection& c, const Lietotajs& lietotajs, int avots,
                                 const QString& valuta, int numurs);

// The supplier orders written from the marked ones, and whether the clerk stopped the run: a stop
// undoes the order being written and keeps the ones before it.
struct PiegadatajuPasutijumuIznakums {
    std::vector<int> jaunie;
    bool partraukts = false;
};

// One supplier order per goods supplier of the marked orders' ordered quantities (goods without a
// supplier: one order of client 1 per line). `gaita` ticks per line.
PiegadatajuPasutijumuIznakums PasutijumiPiegadatajiemNoIezimetajiem(db::Connection& c,
                                                                    const Lietotajs& lietotajs,
                                                                    const std::vector<qint64>& iezimetie,
                                                                    ui::IProgress& gaita = ui::noProgress());

// The goods of the marked orders without a supplier, "article name" each: the summary orders refuse
// to start while there are any.
QStringList PrecesBezPiegadataja(db::Connection& c, const std::vector<qint64>& iezimetie);

// Summary supplier orders of the confirmed quantities, one line per goods and source order number.
// `gaita` ticks per line.
PiegadatajuPasutijumuIznakums SummariePasutijumi(db::Connection& c, const Lietotajs& lietotajs,
                                                 const std::vector<qint64>& iezimetie,
                                                 ui::IProgress& gaita = ui::noProgress());

// The currency codes offered by the currency choice, in code order.
QStringList ValutuKodi(db::Connection& c);

// One row the goods list picker gives back: goods, quantity and the price as typed (with VAT).
struct SarakstaRinda {
    int prece = 0;
    double daudzums = 0;
    double cenaArPvn = 0;
};
// Adds the rows with a quantity to the order as one unit, each at its price without the goods' VAT
// and with the order's discount; up to the first row without goods, 5000 at the most. Refused with
// the message (false) when the order's date is locked.
bool PasutijumsNoSaraksta(db::Connection& c, const Lietotajs& lietotajs, int pasutijums,
                          const std::vector<SarakstaRinda>& rindas, QString& zina);
