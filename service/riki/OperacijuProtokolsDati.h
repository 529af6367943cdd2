#pragma once
#include <QDate>
#include <QString>

struct Lietotajs;

namespace db {
class Connection;
}

// Deletes the operation-log rows written on the days from `no` to `lidz`, whole days both, and logs
// the deletion in the name of `l` (key "D", table O_OPERACIJAS) once it is committed, after asking the
// protocol's delete right (TiesibuAtteikums: nothing deleted, nothing logged); the
// deletion is a save of its own that takes no other window's unsaved work with it. Returns how many rows
// went; a period whose end is before its start deletes nothing and is still logged. Throws db::Error when the
// database refuses: nothing is deleted then.
int DzestOperacijuProtokolu(db::Connection& c, const Lietotajs& l, const QDate& no, const QDate& lidz);
