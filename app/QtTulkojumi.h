#pragma once
#include <QString>

// Qt's own texts (Yes/No buttons, file dialogs, context menus) in the language chosen at login:
// "LV", "EN" or "RU". Loads the system's qtbase translation for it in place of the one before;
// English needs none. Returns false when the system has no translation for the language (the
// texts then stay in English).
bool IeladetQtTulkojumus(const QString& valoda);
// The file the language's Qt texts come from (empty for English).
QString QtTulkojumuFails(const QString& valoda);
