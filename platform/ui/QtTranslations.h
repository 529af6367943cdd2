#pragma once
#include <QString>

namespace ui {

// Qt's own texts (Yes/No buttons, file and print dialogs, context menus) in the user's language:
// "LV", "EN" or "RU". Loads the system's qtbase translation for it in place of the one before.
// Returns false when the system has none for the language (Qt's texts are then its English).
bool loadQtTranslations(const QString& language);
// The file the language's Qt texts come from; empty for a language the program does not speak.
QString qtTranslationFile(const QString& language);

} // namespace ui
