#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include <QString>

namespace testlib {

// The firm as a data reduction killed in its middle leaves it, once no rerun has it: the holder's row of
// the run `darbs` ("Datu attīrīšana uz 01.12.2026") marked holding and unfinished, committed, so every
// write of what the reduction rewrites is refused.
inline void AizturetFirmu(db::Connection& c, const QString& darbs) {
    db::Query(c, QStringLiteral("UPDATE OR INSERT INTO O_DARBU_TURETAJI (VEIDS, DARBS, AIZTURE, "
                                "NEPABEIGTS) VALUES ('DATU_ATTIRISANA', :D, 1, 1) MATCHING (VEIDS)"))
        .setParam(u"D", darbs)
        .exec();
    c.shared().commitRetaining();
}

} // namespace testlib
