#pragma once
#include "documents/izrakstisana/druka/PrPienNodAktsYfrelForm.h"

// The acceptance-delivery act annexed to a consumer credit contract: the creditor hands the goods of
// the waybill to the consumer.
class TPrKredit : public TPienNodAkts {
public:
    explicit TPrKredit(db::Connection& db);
};
