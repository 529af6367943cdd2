// The order list's exchange items: orders to VISION, every client's delivery partners to VISION, and
// the clients' order files from their FTP folders, the Fimkor transport orders from a workbook.
#include "common/data/Valodas.h"
#include "common/output/Excelexport.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuFTP.h"
#include "documents/pasutijumi/PasutijumuImportsFimkor.h"
#include "documents/pasutijumi/PasutijumuVision.h"
#include "platform/core/Error.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QAction>

void TPasutijumi::ApmainasKomandas() {
    Komandas->on(QStringLiteral("EksportsVision"), [this] { PastjumueksportsuzVISION1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("EksportsVision")));
    Komandas->on(QStringLiteral("KlientiVision"), [this] { VisuklientusarakstusttuzVISION1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("KlientiVision")));
    Komandas->on(QStringLiteral("DatiNoFTP"), [this] { DatusaemananoFTP1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("DatiNoFTP")));
    Komandas->on(QStringLiteral("NoFimkorXls"), [this] { PastjumusaemananoFimkorXLSfaila1Click(); });
    m_savienotas.insert(Komanda(QStringLiteral("NoFimkorXls")));
}

void TPasutijumi::PastjumusaemananoFimkorXLSfaila1Click() {
    TPasutijumiDati::ImportaFails& d = PasutijumiDati->GetImportFile;
    d.FileName.clear();
    d.DefaultExt = QStringLiteral("XLS");
    d.Filter = QStringLiteral("EXCEL faili|*.XLS");
    d.Title = QStringLiteral("Kur atrodas EXCEL fails ?");
    const QString fails = d.Execute();
    if (fails.isEmpty()) return;
    {
        ui::Busy busy;
        ImportsNoFimkor(PasutijumiDati->conn(), fails, [](const QString& t) { ui::msg().show(t); });
    }
    MakeO_PAVADZSQL(0, false);
    grdO_PASPAV->setFocus();
}

void TPasutijumi::DatusaemananoFTP1Click() {
    if (ui::msg().ask(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("btSaveClickQ13"),
                                    QStringLiteral("Vai pārbaudīt pasūtījumus no FTP ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    const QString mape = DokumentuIzvade::Katalogs();
    {
        ui::Busy busy;
        PasutijumiNoFTP(PasutijumiDati->conn(), LastIsNodala, LastIsAgents, mape, mape,
                        [](const QString& t) { ui::msg().show(t); });
    }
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
