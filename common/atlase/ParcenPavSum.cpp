/*
 * Reads an act's two totals once on construction, and again whenever Aprekins is called, so the
 * connection and transaction must still exist then.
 */
#include "common/atlase/ParcenPavSum.h"
#include "common/data/Kludas.h"
#include "common/data/Proceduras.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/core/Error.h"

TParcenPavSum::TParcenPavSum(db::Connection& c, qint64 isn, db::Transaction* tr)
    : Isn(isn), m_c(&c), m_tr(tr) {
    Aprekins();
}

void TParcenPavSum::Aprekins() {
    // Cleared before the key test, so that a repeated call with key 0 doesn't keep the earlier
    // totals.
    ArPvn = 0;
    Pvn = 0;
    if (Isn == 0) return;
    try {
        const ParcenosanasSummas s = ParcenPavSum(*m_c, Isn, m_tr);
        ArPvn = s.ArPvn;
        Pvn = s.Pvn;
    } catch (const core::Error& e) {
        ArPvn = 0;
        Pvn = 0;
        MyErrorHandle(*m_c, {}, QStringLiteral("TParcenPavSum::Aprekins"),
                      TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                                    QStringLiteral("Kļūda:\n")) +
                          e.message());
    }
}
