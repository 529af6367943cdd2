#pragma once
#include "reports/goods/RealizPrecGrupDati.h"

#include <utility>

// The statement of the sufficiency report (without ORDER BY); the period as DAT_NO and DAT_LIDZ and
// the three weeks before its end as DAT_NO1 … DAT_LIDZ3 are bound by the caller.
struct PietiekamibasPieprasijums {
    // Conditions on ISNODALA (stock rows and sales waybills), ISNODALANO (transfers out),
    // ISPRGRUPA, ISPRKLIENT, N_KLPREC.ISN or ISPRECE, N_KLPREC.ISPAPILDGRUP1..3, ISKLGRUPA.
    db::Condition NodaluWhere, NodaluNoWhere, PrecuGrupuWhere, PiegadatajuWhere, PrecuWhere,
        Papild1GrupuWhere, Papild2GrupuWhere, Papild3GrupuWhere, KlGrupuWhere;
    bool TikaiArAtlikumiem = false;
};
RealizSql PietiekamibasSql(const PietiekamibasPieprasijums& p);
// The three weeks before the end date, the last first: L-7 … L-1, L-14 … L-8, L-21 … L-15.
std::pair<QDate, QDate> PietiekamibasNedela(const QDate& lidz, int nedela);
