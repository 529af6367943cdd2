/*
 * Splits the paid and unpaid amounts of the listed documents into net and VAT parts and adds them
 * up.
 */
#include "common/aprekini/ApmaksuSummas.h"
#include "platform/db/DataSet.h"

ApmaksuSummas SaskaititApmaksuSummas(const db::DataSet& saraksts) {
    ApmaksuSummas s;
    if (!saraksts.active()) return s;
    const int n = saraksts.count();
    for (int i = 0; i < n; ++i) {
        const double k = saraksts.value(i, u"KOPSUMMA").toDouble();
        if (k == 0) continue;
        const double b = saraksts.value(i, u"BEZPVNSUMMA").toDouble();
        const double a = saraksts.value(i, u"APMAKS_SUM").toDouble();
        // A total of 121 with net 100 and 60.50 paid adds 50 net and 10.50 VAT to the paid side,
        // and the same to the unpaid side.
        s.ApmArPVN += a;
        s.ApmBezPVN += b * a / k;
        s.ApmPVN += a - b * a / k;
        const double u = k - a;
        if (u != 0) {
            s.NeapmArPVN += u;
            s.NeapmBezPVN += b * u / k;
            s.NeapmPVN += u - b * u / k;
        }
    }
    return s;
}
