#pragma once
#include <QString>

namespace core {
class Error;
}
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

// The kind of job lock (DarbaSledzene) an import of a peer's documents takes for its whole reading: one
// workstation at a time checks "already taken in" and writes, so two workstations reading one file or
// feed make one document, and the second is told who reads it.
QString ImportaDarbaVeids(const QString& partneris);

// What the clerk is told when a failure ends an import of `imports` (or one document of it): our own
// messages as they are; of the database, a refusal for the data as the database words it for a clerk, a
// lock conflict or deadlock as another workstation's work, to be tried again, any other failure as the
// save failing. The statement and the engine's own text never reach the screen: they go into the error
// log on `c` in `lietotajs`' name.
QString ImportaKludasTeksts(db::Connection& c, const QString& lietotajs, const QString& imports,
                            const core::Error& e);
