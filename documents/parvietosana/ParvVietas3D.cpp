/*
 * Handles the 3D places of a transfer's lines: picking a place for the line being edited,
 * splitting marked lines over places, and opening the placement report. The flag "no" chooses
 * between the two sides, Vieta3DNo and Vieta3DUz. A refusal comes back as a text, which is shown
 * and ends the action.
 */
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/output/Izvietojums3DAtskaite.h"
#include "documents/parvietosana/ParvietosanaForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"
#include <QLineEdit>

QString Parv3DVietasNosaukums(TMainFormDati& sesija, int vieta) {
    // Place numbers below 2 have no name to show, so 0 and 1 give an empty string without a
    // lookup.
    return vieta >= 2 ? GetNotUseString(sesija, QStringLiteral("N_DEPART"), vieta, QStringLiteral("GNOS"))
                      : QString();
}

void To_parpav::izveletiesVietu(bool no) {
    if (m_rinda == Stavoklis::Skatit) return;
    if (const QString n = ParvRindasIevadeNedrikst(Sesija, precuGalva()); !n.isEmpty()) {
        ui::msg().show(n);
        return;
    }
    // A reference, so a pick is written straight into the line's data.
    int& vieta = no ? m_rindasDati.Vieta3DNo : m_rindasDati.Vieta3DUz;
    // Set before PickKey runs, so that the picker works in transfer mode.
    CreateNodalasSar(this, Sesija)->ParvietosanasRezims = true;
    // closed without a pick, the picker gives nothing and the line keeps its place
    if (const int k = PickKey(Window("NodalasSar"), this, vieta); k > 0) vieta = k;
    (no ? sh3DVieta_No : sh3DVieta_Uz)->setText(Parv3DVietasNosaukums(Sesija, vieta));
}

void To_parpav::bt3DNOVietaClick() {
    izveletiesVietu(true);
}

void To_parpav::bt3DUZVietaClick() {
    izveletiesVietu(false);
}

void To_parpav::Zovadesadaltpar3Dvietm1Click() {
    std::vector<int> rindas;
    for (const qint64 k : grdO_PARPRC->markedKeys())
        rindas.push_back(int(k));
    const ParvSadalijums s = ParvSadalit3D(Sesija, PrecuLapasPavadzime, rindas);
    if (!s.Zinojums.isEmpty()) {
        ui::msg().show(s.Zinojums);
        return;
    }
    // Rebuilds the line query only after a split that returned no message.
    MakeO_PARPRCSQL();
}

void To_parpav::Izvietojuma3DAtskaite(bool no) {
    if (!O_PARPAV.active() || O_PARPAV.row() < 0) return;
    const int isn = O_PARPAV.field(u"ISN").asInt();
    if (const QString n = Parv3DAtskaitesAizliegums(Sesija, isn, no); !n.isEmpty()) {
        ui::msg().show(n);
        return;
    }
    Radit3DIzvietojumu(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati(), no ? 3 : 4, isn);
}
