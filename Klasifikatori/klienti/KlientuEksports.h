#pragma once
#include "platform/db/Connection.h"
#include <QString>

namespace db {
class Query;
}

// Every column of every client (without FTP_USERPASW and PINKODS) into Klienti.XLS of the folder;
// the file's path, or empty when the writer failed (it has reported why).
QString KlientiUzXLS(db::Connection& c, const QString& mape);
// Every column of every structural unit into KlientuStrukturvienibas.XLSX of the folder.
QString StrukturvienibasUzXLSX(db::Connection& c, const QString& mape);
// The automatic-invoice templates (not deleted, with a unit and goods) with their clients and goods,
// one line each, into AutoRekini.XLSX of the folder; the path, or empty when the writer failed.
QString AutoRekiniUzXLSX(db::Connection& c, const QString& mape);
// The client's fields for a template report; a client without an agent or bank still gives its row.
void KlientaSablonaVaicajums(db::Query& q, qint64 klients);
