#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"

#include <QString>
#include <functional>

namespace db {
class Connection;
}
struct IServisaEpasts;

// What an exchange or export window takes of the signed-in session, handed by its opener so that its
// data code never reaches the global data module: the main connection, the self-committing one for the
// operation log, the user, the firm's settings, the report folder and the mail service.
struct SesijasVide {
    db::Connection* c = nullptr;
    db::Connection* zurnals = nullptr;
    Lietotajs lietotajs;
    FirmasIestatijumi firma;
    QString izvadesMape; // ends with its separator
    // Where a file handed on under a fixed name (a mailed invoice) is written: the report folder, or
    // without one a folder of this run's own, so two runs never send each other's file. Ends with
    // its separator; empty means izvadesMape.
    QString nodosanasMape;
    IServisaEpasts* pasts = nullptr;

    QString SutamoFailuMape() const { return nodosanasMape.isEmpty() ? izvadesMape : nodosanasMape; }
};

// Where a window registered by its library takes the session each time it needs it (empty values before
// the sign-in): the shell hands its own through the registry of windows (LoguRegistrs::Sesija), a test
// its fixture's.
using SesijasVidesAvots = std::function<SesijasVide()>;
