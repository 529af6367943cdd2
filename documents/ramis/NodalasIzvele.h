#pragma once

class QWidget;

namespace ramis {

// The department a document's header gets: picked in the department list standing on `tagad`. A 3D
// storage place is no department: it is refused with the message. 0 when the list was closed without
// a pick or the pick was refused, and the header keeps its department.
int IzveletiesNodalu(QWidget* owner, int tagad);

} // namespace ramis
