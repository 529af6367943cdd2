#pragma once
#include "common/data/Tiesibas.h"

// The rights and locked days of the signed-in session: the value forms of common/data/Tiesibas.h with
// the session's user and connections.

// Whether the signed-in user holds right `code` of `kind`.
bool IrTiesibas(const QString& code, int kind);
// A user's record read on the session's self-committing connection.
QString LietotajaInfo(const QString& userName, int what);
// The locked days on the session's main connection.
bool DienaNavBloketa(const QDate& day);
bool IrPeriodaBloketaDiena(const QDate& from, const QDate& to);
// Whether the signed-in user may take administrator-only steps; false with no session.
bool IrAdministrators();

// The same on the session handed in (a right: IrTiesibas(sesija, code, kind) and IrAdministrators(sesija)
// take the session as its user).
class TMainFormDati;
QString LietotajaInfo(TMainFormDati& sesija, const QString& userName, int what);
bool DienaNavBloketa(TMainFormDati& sesija, const QDate& day);
bool IrPeriodaBloketaDiena(TMainFormDati& sesija, const QDate& from, const QDate& to);
