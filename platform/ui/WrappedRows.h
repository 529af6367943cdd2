#pragma once

class QListView;

namespace ui {

// A list of long lines (a job's log: an error's words, an answer quoted) that shows each line whole: a
// line wraps at its words within the list's width, and a run without a break (a JSON answer) anywhere,
// so no row runs off the list's right side. The list gets no horizontal scroll bar.
void wrapRows(QListView* list);

} // namespace ui
