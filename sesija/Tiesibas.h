#pragma once
#include "common/data/Tiesibas.h"

// The rights and locked days of a session: the value forms of common/data/Tiesibas.h with the
// session's connections. Its rights are the value forms' with the session as their user:
// IrTiesibas(sesija, code, kind), IrAdministrators(sesija).

class TMainFormDati;

// A user's record read on the session's self-committing connection.
QString LietotajaInfo(TMainFormDati& sesija, const QString& userName, int what);
// The locked days on the session's main connection.
bool DienaNavBloketa(TMainFormDati& sesija, const QDate& day);
bool IrPeriodaBloketaDiena(TMainFormDati& sesija, const QDate& from, const QDate& to);
