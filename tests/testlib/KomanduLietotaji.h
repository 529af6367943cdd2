#pragma once
#include "common/data/SesijasVide.h"
#include "platform/db/Connection.h"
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
        SesijasVide v;
        v.c = &c;
        v.lietotajs.LietotajaVards = QString::fromLatin1(g.vards);
        v.lietotajs.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        v.izvadesMape = mape + QLatin1Char('/');
        darit(v, g.var);
    }
}

} // namespace testlib
