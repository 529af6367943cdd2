#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include <QString>

namespace testlib {

// A rights text giving every kind of document the writers write the letters `burti` (view, edit,
// new, delete), as the rights window writes it: a user other than ADMIN who may write them all.
inline QString visasRakstitajuTiesibas(const QString& burti = QStringLiteral("TTTT")) {
    QString t;
    for (const RakstitajaTiesibas& r : RakstitajuTiesibas())
        t += r.kods + QLatin1Char('_') + burti;
    return t;
}

} // namespace testlib
