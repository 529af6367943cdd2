#pragma once
#include <QString>

class QWidget;

// The wording of a Latvian text in the user's language, from N_VALODAS; a text
// without a row gets one with its Latvian wording.
QString TranslateLine(const QString& formName, const QString& key, const QString& latvianText);
// Translates a window in place: title, captions, radio-group items, grid column titles.
void TranslateForm(QWidget* form, bool force = false);
