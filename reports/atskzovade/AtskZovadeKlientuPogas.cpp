/*
 * Carries a hub button's request through one file run and tells its outcome. Selection and rights
 * flag are filled in first, the chosen writer runs inside the job, and only afterwards are
 * refusal, empty result and message tested, in that order, so at most one message box is shown
 * here.
 */
#include "common/atlase/AtlasesNosacijumi.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "reports/atskzovade/AtskZovadeKlientuFaili.h"
#include "reports/ramis/AtskHubs.h"

#include <QStatusBar>

void RaditKlientuFailu(const SesijasVide& sesija, KlientuFailuVeids veids, KlientuFailuPieprasijums p,
                       const TAtlasesRezultati& atlase, QStatusBar* statuss) {
    KlientuFailuAtlase(p, atlase);
    // The session's flag overrides whatever the caller set; p is a by-value copy, so the caller's
    // request stays unchanged.
    p.neraditIepCenu = sesija.lietotajs.NERADITIEPCENU;
    const auto darbs = [&](db::Connection& c, ui::IProgress& gaita) {
        switch (veids) {
        case KlientuFailuVeids::RealizPreceKlients:
            return RealizParPrecKlientCSV(c, p, gaita);
        case KlientuFailuVeids::RealizPreceKlientsAgenti:
            return RealizParPrecKlientCSV2(c, p, gaita);
        case KlientuFailuVeids::BruttoKlientiMenesi:
            return BrutPelnaKlientiPaMenesiemCSV(c, p, gaita);
        case KlientuFailuVeids::BrutoPreces:
            return BrutPelnaVirselXLS(c, p, gaita);
        case KlientuFailuVeids::BrutoNodalas:
            // Leaves the switch for the return below it, which gives the lambda a result on every
            // path.
            break;
        }
        return BrutPelnaKestrovaXLSX(c, p, gaita);
    };
    KlientuFailuRezultats r;
    // Declared outside the job because the progress wrapper is destroyed when the job's lambda
    // ends.
    QString pedeja;
    if (!ui::runJob(statuss ? statuss->window() : nullptr, QStringLiteral("Atskaites fails"),
                    [&](ui::IProgress& darba) {
                        PedejaRinda gaita(darba);
                        r = darbs(*sesija.c, gaita);
                        pedeja = gaita.pedeja;
                    }))
        return;
    if (statuss && !pedeja.isEmpty()) statuss->showMessage(pedeja);
    if (!r.atteikums.isEmpty()) {
        ui::msg().show(r.atteikums);
        return;
    }
    if (r.zinojums.isEmpty()) return; // the writer has said why the file is missing
    if (veids == KlientuFailuVeids::BruttoKlientiMenesi) {
        // Replaces the last progress line put there above.
        if (statuss) statuss->showMessage(r.zinojums);
        ui::msg().show(r.zinojums, {}, ui::Icon::Warning);
        return;
    }
    ui::msg().show(r.zinojums);
}
