#pragma once
#include "documents/atlikumi/AktaDati.h"
#include "platform/db/Query.h"
#include <optional>

namespace atlikumi {

// Writes many lines of one act with their log rows through statements prepared once; in the caller's
// unit. Each log row carries the line's own key and its goods.
class AktaRinduRakstitajs {
public:
    struct Rinda {
        int prece = 0;
        int sertifikats = 1;
        std::optional<int> agents;
        std::optional<double> daudzums;
        double pardCena = 0;
        std::optional<double> iepCena;
        std::optional<int> autoFlag;
    };
    // `piezimes` empty: no log row per line.
    // `lietotajs` signs the lines and log rows.
    AktaRinduRakstitajs(db::Connection& c, const AktaInfo& a, const QString& lietotajs,
                        const QString& piezimes);
    int ierakstit(const Rinda& r);

private:
    const AktaInfo& m_a;
    QString m_lietotajs;
    QString m_piezimes;
    db::Query m_rinda;
    db::Query m_zurnals;
};

} // namespace atlikumi
