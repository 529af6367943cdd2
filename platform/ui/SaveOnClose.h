#pragma once
#include "platform/ui/Messages.h"
#include <QString>

namespace ui {

// The question a card or window asks when it is closed with changes not yet saved. It is asked only
// where the user may save what he changed: without that right a Yes would write, through the card's
// own save, what its grey "Saglabāt" refuses, so the changes are dropped without a question (No).
// Otherwise Yes, No or Cancel as answered, Yes the default.
//
//     const ui::Btn b = ui::askSaveOnClose(mayEdit, tr("Data not saved. Save it?"), windowTitle());
Btn askSaveOnClose(bool maySave, const QString& question, const QString& title);

} // namespace ui
