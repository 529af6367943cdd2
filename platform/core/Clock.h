#pragma once
#include <QDate>
#include <QDateTime>

namespace core {

// The business date and time: a document's date, a period's default, a stamp. Read through here,
// not from the system clock directly, so that a test can set the day a fixed data set lives in.
QDate today();
// Today's date at the system's time of day.
QDateTime now();

// For tests only: from now on today() is `day` (now() keeps the running time of day); an invalid
// date lets the system clock through again.
void setTodayForTests(const QDate& day);
// For tests only: from now on the clock runs on from `moment` (today() its date, whatever the system
// clock's day and hour), so a case about a time of day holds at any hour; an invalid moment lets the
// system clock through again.
void setNowForTests(const QDateTime& moment);

} // namespace core
