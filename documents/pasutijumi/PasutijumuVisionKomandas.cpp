// The order list's VISION items: the current order, and every client's delivery partners.
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuVision.h"
#include "platform/core/Error.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include <QAction>

void TPasutijumi::VisionKomandas() {
    Komandas->on(QStringLiteral("EksportsVision"), [this] { PastjumueksportsuzVISION1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("EksportsVision")));
    Komandas->on(QStringLiteral("KlientiVision"), [this] { VisuklientusarakstusttuzVISION1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("KlientiVision")));
}

void TPasutijumi::PastjumueksportsuzVISION1Click() {
    const int isn = TekosaisPasutijums();
    if (!isn) return;
    PasutijumsVISIONIznakums r;
    {
        ui::Busy busy;
        r = PasutijumsUzVISION(PasutijumiDati->conn(), isn, VisionSakne(), VisionNoliktava());
    }
    for (const QString& b : r.bridinajumi)
        ui::msg().show(b);
    if (!r.kluda.isEmpty()) ui::msg().show(r.kluda);
    // a run stopped by a check has written and changed nothing: the list stays as it is
    if (!r.faili.isEmpty()) MakeO_PAVADZSQL(isn, false);
}

void TPasutijumi::VisuklientusarakstusttuzVISION1Click() {
    ui::Busy busy;
    KlientiUzVISION(PasutijumiDati->conn(), VisionSakne());
}
