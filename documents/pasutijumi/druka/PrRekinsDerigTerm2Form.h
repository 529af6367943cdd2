#pragma once
#include "documents/pasutijumi/druka/PrRekinsBezAtlaidesForm.h"

// The invoice without discount columns with a shelf-life date per line and "EUR " in the schedule.
class TPrRekinsDerigTerm2 : public TPrRekinsBezAtlaides {
public:
    explicit TPrRekinsDerigTerm2(db::Connection& db)
        : TPrRekinsBezAtlaides(db, QStringLiteral("PrRekinsDerigTerm2"), true) {}
};
