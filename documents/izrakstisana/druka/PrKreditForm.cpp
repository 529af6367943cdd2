#include "documents/izrakstisana/druka/PrKreditForm.h"

TPrKredit::TPrKredit(db::Connection& db)
    : TPienNodAkts(db, QStringLiteral("PrKredit"), QStringLiteral("PREČU PIEŅEMŠANAS NODOŠANAS AKTS"),
                   Veids::Kreditam) {}
