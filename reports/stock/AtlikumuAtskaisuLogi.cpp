#include "reports/stock/AtlikumuAtskaisuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "reports/stock/PrAtlikUnRezervetsForm.h"
#include "reports/stock/PrAtlikumiPaNodalamForm.h"
#include "reports/stock/PrAtlikumiPrGrupasTekForm.h"
#include "reports/stock/PrAtlikumiUnRealizPaNodalamForm.h"
#include "reports/stock/PrInvAkts3DForm.h"
#include "reports/stock/PrInvAktsForm.h"
#include "reports/stock/PrInvAktsIepPardForm.h"
#include "reports/stock/PrInvAktsSadalIepCenForm.h"
#include "reports/stock/PrInvAktsSkKasteForm.h"
#include "reports/stock/PrInvKopsavAktsForm.h"
#include "reports/stock/PrInvNeievaditsForm.h"
#include "reports/stock/PrInvSalidz3DForm.h"
#include "reports/stock/PrInvSalidzAktsForm.h"
#include "reports/stock/PrMinAtlForm.h"
#include "reports/stock/PrMinAtlOmberlinForm.h"
#include "reports/stock/PrMinAtlPaNodalamForm.h"
#include "reports/stock/PrNelikvidiCrastelForm.h"
#include "reports/stock/PrPasivPrecForm.h"
#include "reports/stock/PrPrecuGrLimitiNodalasForm.h"
#include "reports/stock/PrPrecuGrupuLimitiForm.h"

void RegistretAtlikumuAtskaisuLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PrInvAkts", [](QWidget* o) -> QWidget* { return GetPrInvAkts(o); });
    r.logs("PrInvAktsIepPard", [](QWidget* o) -> QWidget* { return GetPrInvAktsIepPard(o); });
    r.logs("PrInvAktsSkKaste", [](QWidget* o) -> QWidget* { return GetPrInvAktsSkKaste(o); });
    r.logs("PrInvAkts3D", [](QWidget* o) -> QWidget* { return GetPrInvAkts3D(o); });
    r.logs("PrAtlikumiPaNodalam", [](QWidget* o) -> QWidget* { return GetPrAtlikumiPaNodalam(o); });
    r.logs("PrInvSalidzAkts", [](QWidget* o) -> QWidget* { return GetPrInvSalidzAkts(o); });
    r.logs("PrInvSalidz3D", [](QWidget* o) -> QWidget* { return GetPrInvSalidz3D(o); });
    r.logs("PrInvNeievadits", [](QWidget* o) -> QWidget* { return GetPrInvNeievadits(o); });
    r.logs("PrInvAktsSadalIepCen", [](QWidget* o) -> QWidget* { return GetPrInvAktsSadalIepCen(o); });
    r.logs("PrInvKopsavAkts", [](QWidget* o) -> QWidget* { return GetPrInvKopsavAkts(o); });
    r.logs("PrAtlikumiPrGrupasTek", [](QWidget* o) -> QWidget* { return GetPrAtlikumiPrGrupasTek(o); });
    r.logs("PrPasivPrec", [](QWidget* o) -> QWidget* { return GetPrPasivPrec(o); });
    r.logs("PrMinAtlOmberlin", [](QWidget* o) -> QWidget* { return GetPrMinAtlOmberlin(o); });
    r.logs("PrAtlikUnRezervets", [](QWidget* o) -> QWidget* { return GetPrAtlikUnRezervets(o); });
    r.logs("PrMinAtlPaNodalam", [](QWidget* o) -> QWidget* { return GetPrMinAtlPaNodalam(o); });
    r.logs("PrMinAtl", [](QWidget* o) -> QWidget* { return GetPrMinAtl(o); });
    r.logs("PrAtlikumiUnRealizPaNodalam",
           [](QWidget* o) -> QWidget* { return GetPrAtlikumiUnRealizPaNodalam(o); });
    r.logs("PrNelikvidiCrastel", [](QWidget* o) -> QWidget* { return GetPrNelikvidiCrastel(o); });
    r.logs("PrPrecuGrupuLimiti", [](QWidget* o) -> QWidget* { return GetPrPrecuGrupuLimiti(o); });
    r.logs("PrPrecuGrLimitiNodalas", [](QWidget* o) -> QWidget* { return GetPrPrecuGrLimitiNodalas(o); });
}
