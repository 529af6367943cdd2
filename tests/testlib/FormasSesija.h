#pragma once
#include "common/output/DrukasSesija.h"
#include "tests/testlib/ZovadeDb.h"

namespace testlib {

// The report of a form handed the session of the test's signed-in data module (ZovadeDb): its user and firm
// as they are at this moment, as the form's opener hands them before a run.
inline rep::Report& arSesiju(TDrukasForma& f) {
    const SesijasVide s = PieslegtaSesija();
    UzstaditSesiju(f, s.lietotajs, s.firma);
    return f.QuickRep1;
}

} // namespace testlib

namespace testlib {

// The form itself handed the session, for a run through the form's own entry (Skatit).
template <class F> F& sesijai(F& f) {
    arSesiju(f);
    return f;
}

} // namespace testlib
