#pragma once
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace testlib {

// One write of a table of writes: its name, the kind and the action whose right it asks, and the call
// as the user given would make it.
struct RakstisanasGadijums {
    const char* kas;
    RakstitajaVeids veids;
    Darbiba darbiba;
    std::function<void(const Lietotajs&)> raksta;
    // the rights of other kinds the write needs beside its own (a rights text), given to the user of its
    // own kind's right alone too
    const char* ari = "";
};

// Every letter but the one `d` of kind `v` reads (a new row or a deletion of some kinds reads the edit
// letter).
inline QString burtiBez(RakstitajaVeids v, Darbiba d) {
    QString b = QStringLiteral("TTTT");
    b[RakstitajaTiesibasPec(v).burts(d)] = QLatin1Char('F');
    return b;
}

// `paraugs` as the user LIETOTAJS with the rights text `tiesibas`.
inline Lietotajs arTiesibam(const Lietotajs& paraugs, const QString& tiesibas) {
    return citsLietotajs(paraugs, QStringLiteral("LIETOTAJS"), tiesibas);
}

// Each write run by a viewer of every kind, and by a user given every letter of every kind but the one
// it needs: refused with that kind's words for that action, and not a row of the database changed.
// A user given only its kind's right, every letter, is not refused (whatever else the call's bare
// arguments make of it), so a write that asks another kind's right fails here too.
inline void atteiktasRakstisanas(db::Connection& c, const Lietotajs& paraugs,
                                 const std::vector<RakstisanasGadijums>& gadijumi) {
    for (const RakstisanasGadijums& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        for (const QString& burti : {QStringLiteral("TFFF"), burtiBez(g.veids, g.darbiba)}) {
            const Lietotajs l = arTiesibam(paraugs, visasRakstitajuTiesibas(burti));
            const TabuluNospiedums bija = nospiedums(c);
            try {
                g.raksta(l);
                ADD_FAILURE() << g.kas << " was let through for " << burti.toStdString();
            } catch (const TiesibuAtteikums& e) {
                EXPECT_EQ(e.message(), AtteikumaZina(g.veids, g.darbiba)) << g.kas;
            } catch (const std::exception& e) {
                ADD_FAILURE() << g.kas << " failed instead of refusing " << burti.toStdString() << ": "
                              << e.what();
            }
            EXPECT_EQ(atskiribas(bija, nospiedums(c)), QStringList()) << g.kas << " " << burti.toStdString();
        }
        const Lietotajs tikaiSava = arTiesibam(paraugs, RakstitajaTiesibasPec(g.veids).kods +
                                                            QStringLiteral("_TTTT") + QLatin1String(g.ari));
        try {
            g.raksta(tikaiSava);
        } catch (const TiesibuAtteikums& e) {
            ADD_FAILURE() << g.kas
                          << " refuses a user its own kind's right lets write: " << e.message().toStdString();
        } catch (const std::exception&) {
            // the bare arguments of the table need not make a write that holds
        }
    }
}

} // namespace testlib
