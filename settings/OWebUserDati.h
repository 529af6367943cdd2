#pragma once
#include "platform/db/Connection.h"
#include <QString>

// Whether no other web user (key other than `isn`; 0 for a row being added) carries the name.
bool IrUnikalsWebVards(db::Connection& c, const QString& vards, int isn);

// The first check a web user's row fails, in the order the window applies them, as the message
// to show; empty when the row may be saved.
QString WebLietotajaKluda(db::Connection& c, int isn, const QString& vards, const QString& parole,
                          const QString& apstiprinajums, int klients);
