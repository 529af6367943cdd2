#pragma once
#include <QDate>

// Pays the unpaid rest of a sales waybill in one step: a payment, its allocation and the
// waybill's paid sum, all committed together or (reported) none of them.
void ApmaksaPavadzimi(int pavadzime);
// A client's prepayments against orders dated on or before the day.
double PasutijumuApmaksuSumma(int klients, const QDate& datums);
