#pragma once
#include <QString>

// Stores a failure in O_ERRORINFO and shows it: "KĻŪDA FUNKCIJĀ :<tag> PAZIŅOJUMS : <message>".
// `detail` (a failed statement and the engine's words) goes into the error row, never on screen.
void MyErrorHandle(const QString& tag, const QString& message, const QString& detail);
void MyErrorHandle(const QString& tag, const QString& message);
// Stores one failure row; written on the self-committing connection, so it never
// commits (or loses) another window's unfinished work.
void InsertErrorDB(const QString& tag, const QString& message);
// Cancels the statements of the transaction that a lock-conflict message names.
// Only a user with the administrator right may do it (others get core::Error); the step is logged.
void NoveerstLockConflict(const QString& message);
// The application's title, written with every stored failure.
QString ProgrammasNosaukums();
