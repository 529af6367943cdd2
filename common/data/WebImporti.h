#pragma once
#include <QString>

namespace db {
class Connection;
}

// The record of the orders the shops sent that were taken in (O_WEB_IMPORTI), shared by every shop
// exchange: a peer ("ESHOP_XML"), the shop (its address) and the shop's whole order id.
bool IrImportets(db::Connection& c, const QString& partneris, const QString& veikals, const QString& pasutijums);
// Written in the caller's save, with the order it records; a second record of the same order is
// refused by the database.
void IerakstitImportu(db::Connection& c, const QString& partneris, const QString& veikals,
                      const QString& pasutijums, int isPaspav);
