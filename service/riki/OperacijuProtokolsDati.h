#pragma once
#include <QDate>
#include <QString>

namespace db {
class Connection;
}

// Deletes the operation-log rows written on the days from `no` to `lidz`, whole days both, and logs
// the deletion in the name of `lietotajs` (key "D", table O_OPERACIJAS) once it is committed; the
// deletion is a save of its own that takes no other window's unsaved work with it. Returns how many rows
// went; a period whose end is before its start deletes nothing and is still logged. Throws db::Error when the
// database refuses: nothing is deleted then.
int DzestOperacijuProtokolu(db::Connection& c, const QString& lietotajs, const QDate& no, const QDate& lidz);
