#pragma once
// A fresh database with the data module connected to it as the program does at login: a copy of
// the database as it is after its first start, or with `PirmaisStarts` of the bare template.
// Header-only: test binaries that use it link `common`.
#include "common/data/Klasifikatori.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "common/data/SesijasVide.h"
#include "tests/testlib/PieslegtaVeidne.h"
#include <QDate>
#include <memory>

namespace testlib {

// The last day of the demonstration firm's history (December 2025 and January 2026): the business
// date of the walks that look at its documents through periods that default to the current month.
inline const QDate kDemoDiena{2026, 1, 31};

// The session's values as a hub hands them to its forms.
inline SesijasVide SesijaNo(TMainFormDati& d) {
    SesijasVide v;
    v.c = d.ZOVADE_DB;
    v.zurnals = d.ZOVADE_DB ? &d.AutoSavienojums() : nullptr;
    v.lietotajs = d.LietotajaDati();
    v.firma = d.FirmasDati();
    return v;
}

// The same of the session the window registry hands the windows now: the test's signed-in data
// module (none: empty).
inline SesijasVide PieslegtaSesija() {
    TMainFormDati* d = ProgrammasLogi().DatiJaIr();
    return d ? SesijaNo(*d) : SesijasVide{};
}

class ZovadeDb {
public:
    enum Veidne { Pieslegta, PirmaisStarts };
    explicit ZovadeDb(const QString& user = QStringLiteral("ADMIN"), Veidne v = Pieslegta)
        : ZovadeDb(user, v == Pieslegta ? pieslegtaVeidne() : templateDatabase()) {}
    // A copy of another database made from the template (one filled once for the whole program).
    ZovadeDb(const QString& user, const QString& from) : tdb(from) {
        // the registry hands this session to the windows it makes, as the shell hands its own
        m_iepriekssDati = ProgrammasLogi().UzstaditDatus([this] { return &dati; });
        dati.KlasifikatoruRindas = &KlasifikatoruTabulas;
        dati.PieslegtZOVADE_DB(tdb.path(), {});
        dati.PieslegtFdc(tdb.path(), {});
        dati.LietotajaVards = user;
    }
    ~ZovadeDb() {
        dati.Atvienot();
        // the source set before (the shell's, in a program that links it) is the one later tests use
        ProgrammasLogi().UzstaditDatus(std::move(m_iepriekssDati));
    }
    db::Connection& conn() { return *dati.ZOVADE_DB; }
    TestDatabase tdb;
    TMainFormDati dati;

private:
    std::function<TMainFormDati*()> m_iepriekssDati;
};

// A copy of the demonstration firm (`demoVeidne`) under a session as a test has it that signed in on
// the bare firm and filled the demonstration after: the database is the demonstration's, while the
// session keeps what its sign-in read of the firm's settings (the bare firm's name, numbers and default
// VAT). It is that test's start without the fill's cost.
inline std::unique_ptr<ZovadeDb> demoPecPieslegsanas(const QDate& sodiena = {}) {
    struct Tuksa {
        FirmasIestatijumi iestatijumi;
        QString tirdzniecibasAdrese, talrunis;
    };
    auto z = std::make_unique<ZovadeDb>(QStringLiteral("ADMIN"), demoVeidne(sodiena));
    static const Tuksa tuksa = [] {
        ZovadeDb t;
        return Tuksa{t.dati.FirmasDati(), t.dati.ISIORGTIRADR, t.dati.ISIORGTEL};
    }();
    static_cast<FirmasIestatijumi&>(z->dati) = tuksa.iestatijumi;
    z->dati.ISIORGTIRADR = tuksa.tirdzniecibasAdrese;
    z->dati.ISIORGTEL = tuksa.talrunis;
    return z;
}

} // namespace testlib
