/*
 * Registers the creator function of the FindN_KLIENT window with the given registry under that
 * name.
 */
#include "common/logi/KopejieLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/logi/FindN_KLIENTForm.h"

void RegistretKopejosLogus(LoguRegistrs& r) {
    // collected by the localisation editor
    r.tulkojams("FindN_KLIENT", [](QWidget* o) -> QWidget* { return CreateFindN_KLIENT(o); });
}
