#pragma once
#include "platform/db/Connection.h"
#include <QString>

// Every column of every client (without FTP_USERPASW and PINKODS) into Klienti.XLS of the folder;
// the file's path, or empty when the writer failed (it has reported why).
QString KlientiUzXLS(db::Connection& c, const QString& mape);
// Every column of every structural unit into KlientuStrukturvienibas.XLSX of the folder.
QString StrukturvienibasUzXLSX(db::Connection& c, const QString& mape);
