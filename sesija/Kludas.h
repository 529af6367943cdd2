#pragma once
#include "common/data/Kludas.h"

// The error rows of a session: written on its self-committing connection in its user's name
// (common/data/Kludas.h has the forms that take them).

class TMainFormDati;

// Stores a failure in O_ERRORINFO and shows it: "KĻŪDA FUNKCIJĀ :<tag> PAZIŅOJUMS : <message>".
// `detail` (a failed statement and the engine's words) goes into the error row, never on screen.
void MyErrorHandle(TMainFormDati& sesija, const QString& tag, const QString& message, const QString& detail);
void MyErrorHandle(TMainFormDati& sesija, const QString& tag, const QString& message);
// Stores one failure row; with no database connected it only says so.
void InsertErrorDB(TMainFormDati& sesija, const QString& tag, const QString& message);
// Cancels the statements of the transaction that a lock-conflict message names, on the main connection;
// the session's user must be the administrator.
void NoveerstLockConflict(TMainFormDati& sesija, const QString& message);
