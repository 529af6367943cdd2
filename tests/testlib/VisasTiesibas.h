#pragma once
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace testlib {

// A rights text giving every kind of document the writers write the letters `burti` (view, edit,
// new, delete), as the rights window writes it: a user other than ADMIN who may write them all.
inline QString visasRakstitajuTiesibas(const QString& burti = QStringLiteral("TTTT")) {
    QString t;
    for (const RakstitajaTiesibas& r : RakstitajuTiesibas())
        t += r.kods + QLatin1Char('_') + burti;
    return t;
}

// `raksta` run by the session's user `l` signed in with the rights text `tiesibas`: it is refused with
// the rights refusal and the database is as it was; the user is ADMIN again afterwards.
inline void atteiktsUnNekasNeierakstits(db::Connection& c, Lietotajs& l, const QString& tiesibas,
                                        const std::function<void()>& raksta) {
    l.LietotajaVards = QStringLiteral("LIETOTAJS");
    l.LietotajaTiesibas = tiesibas;
    const TabuluNospiedums bija = nospiedums(c);
    EXPECT_THROW(raksta(), TiesibuAtteikums) << tiesibas.toStdString();
    EXPECT_EQ(atskiribas(bija, nospiedums(c)), QStringList()) << tiesibas.toStdString();
    l.LietotajaVards = QStringLiteral("ADMIN");
    l.LietotajaTiesibas.clear();
}

// ADMIN, whom every right lets write: the user of a test about what a write does, not who may.
inline Lietotajs administrators() {
    Lietotajs l;
    l.LietotajaVards = QStringLiteral("ADMIN");
    return l;
}

} // namespace testlib
