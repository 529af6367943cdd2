/*
 * Supplies the transfer forms' half-open date condition, the columns its department conditions may
 * name, and the values of both date bounds.
 */
#include "reports/payment-reports/ParvietojumuAtskaite.h"

QString TPrParvietojumuAtskaite::Periods() {
    return QStringLiteral("O_PARPAV.DATUMS >= :DATNO AND O_PARPAV.DATUMS < :DATBEIGAS");
}

db::ColumnList TPrParvietojumuAtskaite::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALANO"), QStringLiteral("O_PARPAV.ISNODALANO"))
        .add(QStringLiteral("ISNODALAUZ"), QStringLiteral("O_PARPAV.ISNODALAUZ"));
    return k;
}

void TPrParvietojumuAtskaite::Parametri() {
    ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    // A period ending on 31.03. binds 01.04. 00:00, which the strict < leaves out.
    ReportSQL.setParam(QStringLiteral("DATBEIGAS"), QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
}
