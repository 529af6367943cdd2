#pragma once
#include "common/data/Kludas.h"

// The error rows of the signed-in session: written on its self-committing connection in the
// signed-in user's name (common/data/Kludas.h has the forms that take them).

// Stores a failure in O_ERRORINFO and shows it: "KĻŪDA FUNKCIJĀ :<tag> PAZIŅOJUMS : <message>".
// `detail` (a failed statement and the engine's words) goes into the error row, never on screen.
void MyErrorHandle(const QString& tag, const QString& message, const QString& detail);
void MyErrorHandle(const QString& tag, const QString& message);
// Stores one failure row; with no database connected it only says so.
void InsertErrorDB(const QString& tag, const QString& message);
// Cancels the statements of the transaction that a lock-conflict message names, on the main connection;
// the signed-in user must be the administrator.
void NoveerstLockConflict(const QString& message);

// The same on the session handed in.
class TMainFormDati;
void MyErrorHandle(TMainFormDati& sesija, const QString& tag, const QString& message, const QString& detail);
void MyErrorHandle(TMainFormDati& sesija, const QString& tag, const QString& message);
void InsertErrorDB(TMainFormDati& sesija, const QString& tag, const QString& message);
void NoveerstLockConflict(TMainFormDati& sesija, const QString& message);
