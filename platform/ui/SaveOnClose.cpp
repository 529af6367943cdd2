/*
 * Asks through msg(), so an installed replacement can answer instead of a box.
 */
#include "platform/ui/SaveOnClose.h"

namespace ui {

Btn askSaveOnClose(bool maySave, const QString& question, const QString& title) {
    if (!maySave) return No;
    return msg().ask(question, title, Yes | No | Cancel, Yes);
}

} // namespace ui
