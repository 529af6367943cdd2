#pragma once

class QLineEdit;

namespace ui {

// Keeps a field at least `digits` digits wide and, whatever text code puts into it, at least as
// wide as that text (up to `maxWidth` pixels), so a name or date shown in a header is never cut;
// the window's layout makes the room.
//
//   ui::keepTextWhole(shPircejs, 20);
void keepTextWhole(QLineEdit* field, int digits, int maxWidth = 600);

} // namespace ui
