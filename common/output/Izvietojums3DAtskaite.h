#pragma once
#include <QtGlobal>

class QLineEdit;
class QWidget;
namespace db {
class DataSet;
}

// Opens the preview of a document's 3D placement report through the window list: `dokVeids` 1 for a
// receiving waybill, 2 for a sales waybill. The caller has checked that every line has a place.
// Returns false when the report window is not registered.
bool Radit3DIzvietojumu(QWidget* owner, int dokVeids, qint64 dokuments);

// The 3D place of the line being entered or edited in `rindas` (IS3DVIETA), chosen in the department
// list standing on the line's place; `lauks` shows the chosen place's name. A browsed line, or a list
// closed without a choice, changes nothing. The line save stores it.
void Izveleties3DVietu(QWidget* owner, db::DataSet& rindas, QLineEdit* lauks);
