#pragma once
#include <QChar>
#include <QString>

class QDateEdit;
class QDateTimeEdit;
class QWidget;

namespace ui {

// The date field every filter and report window uses: dd.MM.yyyy with its calendar, any date from
// 1900 to 3000 (a stored period reaches far either way). A date typed with its separators, after
// a Tab or a click, is taken as typed, read as core::parseDate reads a date: a year of two digits
// ("20.12.26") is refused with a message naming the field, never read as a day of the year it showed.
QDateEdit* datePicker(QWidget* parent, const QString& name);

// The typing of a date as the clerk writes it, for a date edit made otherwise (with its day shown; a
// second call changes nothing). The application's field events give it to every date edit.
void typeDatesOver(QDateTimeEdit* d);

// Takes the date typed into the date edit as leaving it would: a click elsewhere in the window that
// leaves the focus where it was (on the window's background, a tool button) must not keep the day the
// date edit made of it (31.02 as 28.02). False when it was refused: told, naming the field, and the
// field went back to the date it held.
bool takeTypedDate(QDateTimeEdit* d);

// A character the clerk separates a date's day, month and year with ("5.3.2026", "5/3/2026").
bool isDateSeparator(QChar c);

} // namespace ui
