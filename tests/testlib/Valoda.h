#pragma once
// The user's language chosen as at sign-in: the data module keeps it and the session hands it, with
// its connections and user, to the translation of texts.
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"

namespace testlib {

inline void IzveletiesValodu(TMainFormDati& d, const QString& valoda) {
    d.Valoda = valoda;
    UzstaditTulkosanu(*d.ZOVADE_DB, d.AutoSavienojums(), valoda, d.LietotajaVards, d.DbUTF8);
}

} // namespace testlib
