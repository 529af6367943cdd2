#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

namespace core {

// Day numbers as the registry and data files store dates: days since 30.12.1899
// with the time of day as fraction. Before that day the whole part counts back and
// the fraction still adds the time: -1.25 is 29.12.1899 06:00. Times are kept to
// the millisecond and taken as local wall-clock time.
QDate zeroDate();
double dayNumber(QDate date);                // an invalid date gives 0 (the zero date)
double dayNumber(const QDateTime& dateTime); // an invalid date-time gives 0
QDateTime fromDayNumber(double days);        // NaN or out of range gives an invalid QDateTime
QDate dateFromDayNumber(double days);

// Date texts of the system: always dd.MM.yyyy.
QString dateText(QDate date); // an invalid date gives ""
// Strict: day.month.four-digit year of a real date (1 or 2 digits for day and month,
// blanks around allowed); 31.02.2024 or 1.2.24 give an invalid QDate. Every date field of the
// program reads what the clerk typed by this one rule (line edits and date edits alike), so a typed
// date is the date saved or is refused, never completed with another year.
QDate parseDate(QStringView text);
// The date, and " hh:mm:ss" after it when the time is not midnight.
QString dateTimeText(const QDateTime& dateTime);

} // namespace core
