#pragma once
#include "platform/db/Value.h"

#include <QString>
#include <QStringView>
#include <initializer_list>

class QWidget;
namespace db {
class DataSet;
}
namespace ui {
class Grid;
}

// What the register windows of documents do alike, so that none keeps a copy of another's.
namespace ramis {

// A document handed to the accounting peer: it carries the day it was sent (an empty date counts
// as none) or the peer's id. Such a document is no longer edited or deleted here.
bool IrNodotsD365(const db::Value& sent, const QString& id);

// The fields a document header or line must have, in the firm's colour for them (else the money
// green).
void IekrasotObligatos(std::initializer_list<QWidget*> lauki);

// The lines grid in a face with Cyrillic letters where the firm's goods are named in Russian; an
// unreadable setting leaves the grid's face.
void RindasKrievuFonts(ui::Grid* rindas);

// The goods of the lines marked in `rindas`, with their quantities, into the goods memory list for
// the department the header row names in `nodala`; nothing while the register shows no document.
void IezimetasAtmina(QWidget* owner, db::DataSet& galva, const ui::Grid* rindas,
                     QStringView nodala = u"ISNODALA");

} // namespace ramis
