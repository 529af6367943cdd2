#pragma once
#include "reports/goods/RealizPrecGrupDati.h"

#include <QHash>
#include <array>

namespace db {
class Connection;
}
class TAtlasesRezultati;

// The sales-by-days list: the goods with a current-stock row in the chosen departments, their first
// sale price and stock, and the quantity sold on each day of the month in a period of at most 32 days.

// The period's last day: at most 31 days after the first.
QDate RealizPaDienamBeigas(const QDate& no, const QDate& lidz);

// The list statement over the selection's departments (the stock rows'), goods groups, suppliers,
// goods and extra groups, ordered by article.
RealizSql RealizPaDienamSql(const TAtlasesRezultati& a);

// The quantities sold per goods item on each day of the month (index 0 the 1st), every sales waybill
// of the period in the chosen departments counted, approved or not; two dates of one day of the
// month add into one column. One grouped read for the whole list.
using DienuDaudzumi = std::array<double, 31>;
// Its statement: DAT_NO and DAT_LIDZ and the department condition's parameters bound by the caller.
QString RealizPaDienamDienasSql(const db::Condition& nodalas);
QHash<qint64, DienuDaudzumi> RealizPaDienamDienas(db::Connection& c, const QDate& no, const QDate& lidz,
                                                  const db::Condition& nodalas);
