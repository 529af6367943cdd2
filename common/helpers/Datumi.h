#pragma once
#include <QDate>
#include <QString>
#include <QTime>

class QDateTimeEdit;

// Date helpers. A null QDate stands for the empty date (day 0, 30.12.1899).
// Functions that build a date from pieces throw core::Error when the pieces form no valid date.

QDate MenesaPirmaDiena(const QDate& datums);
QDate MenesaPedejaDiena(const QDate& datums);
// Mode 1: the Monday on or before the date; any other mode: the Sunday on or after it.
QDate NedelasMala(int rezims, const QDate& datums);
int GadsNoDatuma(const QDate& datums);
int MenesisNoDatuma(const QDate& datums);
// year * 12 + month: consecutive months differ by 1.
int MenesuIndekss(const QDate& datums);
// A day missing in the target month (31 April, 29 February) gives that month's first day.
QDate PieskaititMenesus(int menesi, const QDate& datums);
// A document's pay-by date: one already set is kept; an empty one (null, or day 0 and before) becomes
// the document's date plus the client's payment term `konsign` when the client has one, and stays
// empty (null) otherwise or while the document has no date.
QDate ApmaksasTermins(const QDate& datums, const QDate& apmLidz, int konsign);
// Next order or delivery day of a client's schedule (kinds 0-7; day of month for kind 0,
// ISO weekday 1-7 otherwise). Unknown kinds give today.
QDate NedelasDienaUnNedela(int veids, int diena, const QDate& datums);
// Sets both pickers to a period around today: 0 today, 1 a week, 2 a month, 3 a year.
// sodien replaces today (null: the system date).
void IestatitPeriodu(int veids, QDateTimeEdit* no, QDateTimeEdit* lidz, bool uzPrieksu,
                     const QDate& sodien = QDate());

QString MenesaNosaukums(int menesis);
QString NedelasDienasNosaukums(int diena);
// "2024.gada 05.martā"; empty for the empty date.
QString DatumsVardiem(const QDate& datums);

QString DatumsTeksts(const QDate& datums);  // yyyy-mm-dd
QString DatumsTeksts2(const QDate& datums); // yyyy-mm-dd
QString DatumsTeksts3(const QDate& datums); // yyyy.mm.dd
QString DatumsYYYYMMDD(const QDate& datums);
QString DatumsDDMMYYYY(const QDate& datums);
QString DatumsMMDDYYYY(const QDate& datums);   // mm.dd.yyyy
QString DatumsISO(const QDate& datums);        // yyyy-mm-ddT00:00:00
QString DatumsLaiksTeksts();                   // today and the current time: yyyy-mm-ddThh:mm:ss
QString LaiksTeksts(const QTime& laiks);       // hhmmss
QDate DatumsNoISO(const QString& teksts);      // yyyy-mm-dd, more may follow
QDate DatumsNoYYYYMMDD(const QString& teksts); // yyyymmdd
