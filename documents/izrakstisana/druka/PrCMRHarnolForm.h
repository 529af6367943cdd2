#pragma once
#include "documents/izrakstisana/druka/CmrForma.h"

// The consignment note with the goods of the waybill: a row per line with its goods' second name and
// weight, or (SummetSvaru) a row per line comment and customs code with the waybill's goods text and
// the summed weight.
class TPrCMRHarnol : public TCmrForma {
public:
    explicit TPrCMRHarnol(db::Connection& db);

    bool SummetSvaru = false;

protected:
    QString RindasSql() const override;
    QString RindasKartiba() const override;
};
