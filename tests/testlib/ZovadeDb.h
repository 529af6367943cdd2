#pragma once
// A fresh database with the data module connected to it as the program does at login: a copy of
// the database as it is after its first start, or with `PirmaisStarts` of the bare template.
// Header-only: test binaries that use it link `common`.
#include "common/data/Klasifikatori.h"
#include "common/data/MainFormDati.h"
#include "tests/testlib/PieslegtaVeidne.h"

namespace testlib {

class ZovadeDb {
public:
    enum Veidne { Pieslegta, PirmaisStarts };
    explicit ZovadeDb(const QString& user = QStringLiteral("ADMIN"), Veidne v = Pieslegta)
        : ZovadeDb(user, v == Pieslegta ? pieslegtaVeidne() : templateDatabase()) {}
    // A copy of another database made from the template (one filled once for the whole program).
    ZovadeDb(const QString& user, const QString& from) : tdb(from) {
        MainFormDati = &dati;
        dati.KlasifikatoruRindas = &KlasifikatoruTabulas;
        dati.PieslegtZOVADE_DB(tdb.path(), {});
        dati.PieslegtFdc(tdb.path(), {});
        dati.LietotajaVards = user;
    }
    ~ZovadeDb() {
        dati.Atvienot();
        MainFormDati = nullptr;
    }
    db::Connection& conn() { return *dati.ZOVADE_DB; }
    TestDatabase tdb;
    TMainFormDati dati;
};

} // namespace testlib
