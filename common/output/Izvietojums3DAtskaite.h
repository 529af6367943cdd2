#pragma once
#include <QtGlobal>

class QLineEdit;
class QWidget;
struct FirmasIestatijumi;
struct Lietotajs;
namespace db {
class Connection;
class DataSet;
} // namespace db

// Previews a document's 3D placement report, the print form "PrPZ3D" made by name on the register's
// connection `c` and handed the document, its kind and the session's user and firm: `dokVeids` 1 for a
// receiving waybill, 2 for a sales waybill, 3 and 4 for a transfer's sending and receiving places,
// 5 for a balance act, 6 for a return. The caller has checked that every line has a place. Returns
// false when no library registers the form.
bool Radit3DIzvietojumu(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs,
                        const FirmasIestatijumi& firma, int dokVeids, qint64 dokuments);

// The 3D place of the line being entered or edited in `rindas` (IS3DVIETA), chosen in the department
// list standing on the line's place; `lauks` shows the chosen place's name. A browsed line, or a list
// closed without a choice, changes nothing. The line save stores it.
void Izveleties3DVietu(QWidget* owner, db::DataSet& rindas, QLineEdit* lauks);
