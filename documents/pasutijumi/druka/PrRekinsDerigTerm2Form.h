#pragma once
#include "documents/pasutijumi/druka/PrRekinsBezAtlaidesForm.h"

// The invoice without discount columns with a shelf-life date per line and "EUR " in the schedule.
class TPrRekinsDerigTerm2 : public TPrRekinsBezAtlaides {
public:
    explicit TPrRekinsDerigTerm2(QWidget* owner)
        : TPrRekinsBezAtlaides(owner, QStringLiteral("PrRekinsDerigTerm2"), true) {}
};

TPrRekinsDerigTerm2* GetPrRekinsDerigTerm2(QWidget* owner);
extern TPrRekinsDerigTerm2* PrRekinsDerigTerm2;
