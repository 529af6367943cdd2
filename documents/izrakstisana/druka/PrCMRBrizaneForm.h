#pragma once
#include "documents/izrakstisana/druka/CmrForma.h"

// The consignment note with the tax payer codes of sender and consignee: a row per line comment and
// customs code with the waybill's goods text and its cargo and packaging weight on every row; no
// carrier, no declared value.
class TPrCMRBrizane : public TCmrForma {
public:
    explicit TPrCMRBrizane(db::Connection& db);

protected:
    QString RindasSql() const override;
    QString RindasKartiba() const override {
        return QStringLiteral(" ORDER BY O_PRCOUT.PRECKOMENT, N_KLPREC.MUITASKODS");
    }
};
