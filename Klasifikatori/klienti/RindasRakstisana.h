#pragma once
#include "platform/db/DataSet.h"
#include <QStringList>

// An editable row of `tabula` by ISN: select and refresh of all columns, insert of `kolonnas`
// returning the key the database gives, update and delete by the key read.
void SagatavotRindasDatus(db::DataSet& ds, db::Connection& c, const QString& tabula,
                          const QStringList& kolonnas);
// The save stamps: IEVDAT (when it holds no date) and IEVKODS (when empty) once; EDITDAT and EDITKODS always.
void ZimogotRindu(db::DataSet& ds);
