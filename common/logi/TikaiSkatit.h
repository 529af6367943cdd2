#pragma once

class QWidget;

// The fields under `kur` for a user who may only look at them (`tikaiSkatit`): line and text edits
// read-only, combo, check and radio boxes, spin and date edits grey, so none takes what no save of his
// could keep; false gives back exactly what it took, leaving what the window itself set alone. The
// window greys its own buttons.
void TikaiSkatit(QWidget* kur, bool tikaiSkatit);
