#pragma once
#include "platform/db/Value.h"

#include <QString>
#include <QStringView>

class QWidget;
namespace db {
class Connection;
class DataSet;
} // namespace db
namespace ui {
class Grid;
}

// What the register windows of documents do alike, so that none keeps a copy of another's.
namespace ramis {

// A document handed to the accounting peer: it carries the day it was sent (an empty date counts
// as none) or the peer's id. Such a document is no longer edited or deleted here.
bool IrNodotsD365(const db::Value& sent, const QString& id);

// The lines grid in a face with Cyrillic letters where the firm's goods are named in Russian; an
// unreadable setting leaves the grid's face. The setting is read on `c`.
void RindasKrievuFonts(db::Connection& c, ui::Grid* rindas);

// The goods of the lines marked in `rindas`, with their quantities, into the goods memory list for
// the department the header row names in `nodala`; nothing while the register shows no document.
void IezimetasAtmina(QWidget* owner, db::DataSet& galva, const ui::Grid* rindas,
                     QStringView nodala = u"ISNODALA");

} // namespace ramis
