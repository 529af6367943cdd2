/*
 * Helpers shared by document registers: a test for documents already sent, a font choice for the
 * lines grid and a hand-over of marked goods to the memory list.
 */
#include "documents/ramis/DokumentaLogs.h"
#include "common/data/Accessors.h"
#include "common/data/AtminaZovade.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "platform/core/Error.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"

#include <QDate>
#include <QDateTime>

namespace ramis {

bool IrNodotsD365(const db::Value& sent, const QString& id) {
    // Day zero, 1899-12-30, is how an empty date can arrive, so only a later day counts as sent.
    const bool irDiena =
        !sent.isNull() && sent.toDateTime().isValid() && sent.toDateTime().date() > QDate(1899, 12, 30);
    return irDiena || !id.trimmed().isEmpty();
}

void RindasKrievuFonts(db::Connection& c, ui::Grid* rindas) {
    // The present font is copied first, so a failed read sets the same face again.
    QFont f = rindas->font();
    try {
        // Qt picks the script from the text; the setting only asks for a Cyrillic-capable face
        if (IrKrievuFonts(c) == 204) f.setFamily(QStringLiteral("DejaVu Sans"));
    } catch (const core::Error&) {
    }
    rindas->setFont(f);
}

void IezimetasAtmina(QWidget* owner, db::DataSet& galva, const ui::Grid* rindas, QStringView nodala) {
    if (!galva.active() || galva.isEmpty()) return;
    AddToMemoryZovade(owner, galva.field(nodala).asInt(), IezimetasPrecesAtminai(rindas));
}

} // namespace ramis
