#pragma once
#include "settings/TabulasRindas.h"

struct Lietotajs;
namespace db {
class Connection;
}

// One payment kind of O_APMKONTI: its columns by name; ISN 0 until the database gives it a key.
using ApmaksasVeids = TabulasRinda;

// The columns a save writes (everything but the key and the stamps).
const QStringList& ApmaksuVeiduKolonnas();
// Every payment kind with its department's name as NODALA, in key order.
QVector<ApmaksasVeids> ApmaksuVeidi(db::Connection& c);
// A new payment kind as "Jauns" starts it: department 1, no key.
ApmaksasVeids JaunsApmaksasVeids();
// Inserts (no key yet) or updates the payment kind with its save stamps and operation-log row,
// all or nothing; sets and returns its key. An empty name is refused with core::Error.
// Refused (TiesibuAtteikums) before anything is written for a user who may not change the system
// settings, whose part the payment kinds are.
int SaglabatApmaksasVeidu(db::Connection& c, ApmaksasVeids& v, const Lietotajs& l);
