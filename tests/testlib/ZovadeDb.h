#pragma once
// A fresh database with the data module connected to it as the program does at login.
// Header-only: test binaries that use it link `common`.
#include "common/data/Klasifikatori.h"
#include "common/data/MainFormDati.h"
#include "tests/testlib/TestDatabase.h"

namespace testlib {

class ZovadeDb {
public:
    explicit ZovadeDb(const QString& user = QStringLiteral("ADMIN")) {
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
