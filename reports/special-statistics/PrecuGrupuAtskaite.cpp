#include "reports/special-statistics/PrecuGrupuAtskaite.h"

void TPrPrecuGrupuAtskaite::UzstaditNosacijumu(const QString& loceklis, const db::Condition& c) {
    if (loceklis == QLatin1String("NodaluIsnWhere"))
        NodaluIsnWhere = c;
    else if (loceklis == QLatin1String("PrGrupuIsnWhere"))
        PrGrupuIsnWhere = c;
    else
        TPrAtskaite::UzstaditNosacijumu(loceklis, c);
}

QString TPrPrecuGrupuAtskaite::BazesSql() const {
    return QStringLiteral("SELECT N_PRGRUP.GNOS, N_PRGRUP.ISN FROM N_PRGRUP WHERE N_PRGRUP.ISN IS NOT NULL");
}
