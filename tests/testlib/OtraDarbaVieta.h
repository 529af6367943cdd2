#pragma once
#include "common/data/DarbaSledzene.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/TestDatabase.h"
#include <functional>

namespace testlib {

// What came of a second workstation starting an import while the first one writes it.
struct OtrasDarbaVietasIznakums {
    bool turets = false; // the first was held in its writing, and killed there
    QString teksts;      // what the second was told: the refusal's text, or the failure it met instead
    std::string izvade;  // what the first printed, for a failure message
};

// Two workstations taking in one peer's documents at once. This test program is run again as the first
// (the tests `filtrs`, with `vide` added to its environment), held by a trigger in
// the middle of its writing at the `n`-th row `notikums` ("INSERT" or "UPDATE") of `tabula`; while it
// holds, `otra` runs the same import here on `db`'s own connection and returns what the clerk is told
// (an import that throws has its exception's text taken). The first is then killed where it was held,
// the trigger dropped, and the refusal waits a second only (the holder is alive, nothing to wait out).
inline OtrasDarbaVietasIznakums OtraDarbaVieta(TestDatabase& db, const QString& tabula, const char* notikums,
                                               int n, const QString& filtrs,
                                               const QList<std::pair<QString, QString>>& vide,
                                               const std::function<QString()>& otra) {
    OtrasDarbaVietasIznakums r;
    apturetRakstot(db.conn(), tabula, notikums, n);
    const int bija = DarbaSledzene::gaidaGonesTuretajuS();
    DarbaSledzene::gaidaGonesTuretajuS() = 1;
    {
        auto skaitaja = db.connect();
        NogalinamsBerns berns(filtrs, vide);
        bool jautats = false;
        r.turets = berns.nogalinatKad([&] {
            if (apturetasRindas(*skaitaja) < n) return false;
            try {
                r.teksts = otra();
            } catch (const core::Error& e) {
                r.teksts = e.message();
            }
            jautats = true;
            return true;
        });
        r.izvade = berns.izvade();
        if (!jautats) r.teksts = QStringLiteral("(the first workstation never reached its held row)");
    }
    DarbaSledzene::gaidaGonesTuretajuS() = bija;
    db.conn().executeImmediate(QStringLiteral("DROP TRIGGER ZV_APTURET"));
    db.conn().shared().commit();
    db.conn().executeImmediate(QStringLiteral("DROP GENERATOR ZV_APTURET_SKAITS"));
    db.conn().shared().commit();
    return r;
}

// In the first workstation's process: the database the test names in the variable `mainigais`, or
// nothing when the variable is not set (the program is not run as the first workstation).
inline std::unique_ptr<db::Connection> PirmasDarbaVietasDb(const char* mainigais) {
    const QString cels = qEnvironmentVariable(mainigais);
    if (cels.isEmpty()) return {};
    db::ConnectParams p;
    p.database = cels;
    p.charset = QStringLiteral("UTF8");
    return db::Connection::attach(p);
}

// The refusal every import gives a second workstation, before it names the first one.
inline const QString kCitaDarbaVieta = QStringLiteral("Šo darbu pašlaik veic cita darba vieta (");

} // namespace testlib
