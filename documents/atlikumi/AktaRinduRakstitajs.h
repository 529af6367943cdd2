#pragma once
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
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
    // The user signs the lines and log rows; each line asks the user's stock-taking right of `darbiba`,
    // the caller's work: new lines of a fill, an import or a copy, or the lines an edit rewrites.
    AktaRinduRakstitajs(db::Connection& c, const AktaInfo& a, const Lietotajs& l, Darbiba darbiba,
                        const QString& piezimes);
    // Throws TiesibuAtteikums before the line when the user's rights refuse it.
    int ierakstit(const Rinda& r);

private:
    const AktaInfo& m_a;
    Lietotajs m_l;
    Darbiba m_darbiba;
    QString m_lietotajs;
    QString m_piezimes;
    db::Query m_rinda;
    db::Query m_zurnals;
};

} // namespace atlikumi
