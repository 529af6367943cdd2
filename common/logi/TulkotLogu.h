#pragma once

class QWidget;

// Translates a window in place: title, captions, radio-group items, grid column titles.
void TranslateForm(QWidget* form, bool force = false);
