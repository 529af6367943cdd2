#pragma once

#include <QSizeF>

class QFont;
class QListView;
class QString;
class QTextLayout;

namespace ui {

// A list of long lines (a job's log: an error's words, an answer quoted) that shows each line whole: a
// line wraps at its words within the list's width, and a run without a break (a JSON answer) anywhere,
// so no row runs off the list's right side. The list gets no horizontal scroll bar.
void wrapRows(QListView* list);

// The room `text` in `font` takes wrapped as those lists wrap it within `width`: its widest line and its
// height. Laid out into `into` when given.
QSizeF wrappedSize(const QString& text, const QFont& font, int width, QTextLayout* into = nullptr);

} // namespace ui
