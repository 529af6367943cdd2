#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Connection.h"
#include <QList>

class TMainFormDati;

// Locks the waybills against changes of their goods and commits; already locked ones are set again.
// Refused (TiesibuAtteikums) unless `l` may edit receiving waybills.
void BloketPavadzimes(db::Connection& c, const Lietotajs& l, const QList<int>& pavadzimes);
// Approves the waybills that are not locked (locked ones are passed over): the flag, each line's quantity
// moved from unapproved to approved stock and a log row, all in one unit, then commits. Returns how many
// were approved.
int ApstiprinatPavadzimes(TMainFormDati& sesija, db::Connection& c, const QList<int>& pavadzimes);
