#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"

#include <QString>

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
    IServisaEpasts* pasts = nullptr;
};
