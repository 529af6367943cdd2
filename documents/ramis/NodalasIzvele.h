#pragma once

class QLineEdit;
class TMainFormDati;
class QWidget;
namespace db {
class DataSet;
}

namespace ramis {

// The department a document's header gets: picked in the department list standing on `tagad`. A 3D
// storage place is no department: it is refused with the message. 0 when the list was closed without
// a pick or the pick was refused, and the header keeps its department.
int IzveletiesNodalu(QWidget* owner, TMainFormDati& sesija, int tagad);

// A header being entered gets its department (ISNODALA) or agent (ISAGENTS) from the list, its name
// shown in `nosaukums`. Nothing changes outside editing or when the list gives no pick.
void GalvasNodala(QWidget* owner, TMainFormDati& sesija, db::DataSet& galva, QLineEdit* nosaukums);
void GalvasAgents(QWidget* owner, TMainFormDati& sesija, db::DataSet& galva, QLineEdit* nosaukums);

} // namespace ramis
