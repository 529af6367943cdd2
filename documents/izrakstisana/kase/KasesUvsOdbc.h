#pragma once
#include "documents/izrakstisana/kase/KasesUvs.h"

// The UVS database through unixODBC's C API: `virkne` is an ODBC connection string ("DSN=…;UID=…;PWD=…"
// or one naming its driver). Values come back as numbers where the column is numeric, text otherwise;
// a failure is a core::Error whose text never holds the connection string's password.
std::unique_ptr<UvsAvots> AtvertUvsOdbc(const QString& virkne, const QString& parole = {});
// The connection string of a data source with the reception's login; values holding ';', '{' or
// '}' are braced, so a password cannot add keys of its own.
QString UvsOdbcVirkne(const QString& dsn, const QString& lietotajs, const QString& parole);
