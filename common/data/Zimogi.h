#pragma once
#include "platform/db/Value.h"
#include <QDateTime>
#include <QHash>
#include <QString>

// "No date": invalid or below day 10 after 30.12.1899.
bool IrBezDatuma(const QDateTime& datums);
// The save stamps of a row: IEVDAT (while it holds no date) and IEVKODS (while empty) once;
// EDITDAT and EDITKODS always.
void ZimogotIerakstu(QHash<QString, db::Value>& rinda, const QString& lietotajs);
