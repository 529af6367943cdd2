#pragma once
#include "platform/db/DataSet.h"
#include <QStringList>

class TMainFormDati;

// An editable row of `tabula` by ISN: select and refresh of all columns, insert of `kolonnas`
// returning the key the database gives, update and delete by the key read.
void SagatavotRindasDatus(db::DataSet& ds, db::Connection& c, const QString& tabula,
                          const QStringList& kolonnas);
// The save stamps in the name of `lietotajs`: IEVDAT (when it holds no date) and IEVKODS (when empty)
// once; EDITDAT and EDITKODS always.
void ZimogotRindu(db::DataSet& ds, const QString& lietotajs);
// Posts the edited row with its operation-log row, whole or not at all: after an insert "J" with the
// key the database gave, before an update "L" with the changed columns, in the session's name. Returns the
// row's key.
qint64 SaglabatRinduArZurnalu(TMainFormDati& sesija, db::DataSet& ds, const QString& tabula,
                              const QString& numurs);

class QDialog;
class QPushButton;
class QVBoxLayout;
// The "save" and "close" buttons under a card, in one row.
std::pair<QPushButton*, QPushButton*> KartesPogas(QDialog* karte, QVBoxLayout* v, const QString& saglabat,
                                                  const char* saglabatVards, const QString& aizvert,
                                                  const char* aizvertVards);
