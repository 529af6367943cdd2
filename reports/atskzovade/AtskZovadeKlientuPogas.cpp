#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/MainFormDati.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "reports/atskzovade/AtskZovadeKlientuFaili.h"
#include "reports/goods/frame/AtskHubs.h"

#include <QStatusBar>

void RaditKlientuFailu(KlientuFailuVeids veids, KlientuFailuPieprasijums p, const TAtlasesRezultati& atlase,
                       QStatusBar* statuss) {
    KlientuFailuAtlase(p, atlase);
    p.neraditIepCenu = MainFormDati && MainFormDati->NERADITIEPCENU;
    KlientuFailuRezultats r;
    const bool beigas = ui::runJob(statuss ? statuss->window() : nullptr, QStringLiteral("Atskaites fails"),
                                   [&](ui::IProgress& gaita) {
                                       db::Connection& c = *MainFormDati->ZOVADE_DB;
                                       switch (veids) {
                                       case KlientuFailuVeids::RealizPreceKlients:
                                           r = RealizParPrecKlientCSV(c, p, gaita);
                                           break;
                                       case KlientuFailuVeids::RealizPreceKlientsAgenti:
                                           r = RealizParPrecKlientCSV2(c, p, gaita);
                                           break;
                                       case KlientuFailuVeids::BruttoKlientiMenesi:
                                           r = BrutPelnaKlientiPaMenesiemCSV(c, p, gaita);
                                           break;
                                       case KlientuFailuVeids::BrutoPreces:
                                           r = BrutPelnaVirselXLS(c, p, gaita);
                                           break;
                                       case KlientuFailuVeids::BrutoNodalas:
                                           r = BrutPelnaKestrovaXLSX(c, p, gaita);
                                           break;
                                       }
                                   });
    if (!beigas) return;
    if (!r.atteikums.isEmpty()) {
        ui::msg().show(r.atteikums);
        return;
    }
    if (r.zinojums.isEmpty()) return; // the writer has said why the file is missing
    if (veids == KlientuFailuVeids::BruttoKlientiMenesi) {
        if (statuss) statuss->showMessage(r.zinojums);
        ui::msg().show(r.zinojums, {}, ui::Icon::Warning);
        return;
    }
    ui::msg().show(r.zinojums);
}
