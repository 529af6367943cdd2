#pragma once
#include "common/data/SesijasVide.h"
#include "platform/db/Connection.h"
#include "tests/testlib/CitsLietotajs.h"
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace testlib {

// The three users a window's writing command is read for: a viewer of its own right (`skatitajs`, the
// rights text), a user with no rights at all, and ADMIN. `darit` gets each one's session on `c` (the
// report folder `mape`) and whether the command should be offered to that user.
//   katramLietotajam(db.conn(), tmp.path(), "33_TFFF", [&](const SesijasVide& v, bool var) { … });
inline void katramLietotajam(db::Connection& c, const QString& mape, const char* skatitajs,
                             const std::function<void(const SesijasVide&, bool)>& darit) {
    struct Gadijums {
        const char* vards;
        const char* tiesibas;
        bool var;
    };
    for (const Gadijums g : {Gadijums{"SKATITAJS", skatitajs, false}, Gadijums{"SKATITAJS", "", false},
                             Gadijums{"ADMIN", "", true}}) {
        SCOPED_TRACE(std::string(g.vards) + " '" + g.tiesibas + "'");
        darit(sesijaLietotajam(c, QString::fromLatin1(g.vards), QString::fromLatin1(g.tiesibas), mape),
              g.var);
    }
}

// The same with each one's name and rights signed in on the session `sesija` too, for the windows made
// over it, and the session's own user back after each.
//   katramLietotajam(d, c(), mape.path(), "33_TFFF", [&](const SesijasVide&, bool var) { … });
inline void katramLietotajam(Lietotajs& sesija, db::Connection& c, const QString& mape, const char* skatitajs,
                             const std::function<void(const SesijasVide&, bool)>& darit) {
    katramLietotajam(c, mape, skatitajs, [&](const SesijasVide& v, bool var) {
        kaLietotajs(sesija, v.lietotajs.LietotajaVards, v.lietotajs.LietotajaTiesibas,
                    [&] { darit(v, var); });
    });
}

} // namespace testlib
