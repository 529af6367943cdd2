/*
 * Turns dates into day numbers and back, and into the dd.MM.yyyy texts the user reads and types.
 * The day number is a signed count from zeroDate() whose fraction is the time of day, and both
 * directions treat that fraction by its size alone. Bad input is not thrown: it yields 0, an
 * invalid date or an empty text.
 */
#include "platform/core/DayNumber.h"
#include <cmath>

namespace core {

namespace {
constexpr qint64 kMsPerDay = 86400000;
}

QDate zeroDate() {
    return QDate(1899, 12, 30);
}

double dayNumber(QDate date) {
    return date.isValid() ? double(zeroDate().daysTo(date)) : 0.0;
}

double dayNumber(const QDateTime& dateTime) {
    if (!dateTime.isValid()) return 0.0;
    const double day = dayNumber(dateTime.date());
    const double frac = double(dateTime.time().msecsSinceStartOfDay()) / kMsPerDay;
    // Before the zero date the fraction is subtracted, to move away from zero like the day:
    // 29.12.1899 06:00 is day -1 and 0.25, so -1.25.
    return day < 0 ? day - frac : day + frac;
}

QDateTime fromDayNumber(double days) {
    // The bound also keeps the whole part well inside qint64 for the cast below.
    if (!std::isfinite(days) || std::fabs(days) > 1.0e8) return {};
    double whole = std::trunc(days);
    qint64 ms = std::llround(std::fabs(days - whole) * kMsPerDay);
    if (ms >= kMsPerDay) { // the time rounded up to the next midnight
        ms -= kMsPerDay;
        whole += days < 0 ? -1 : 1;
    }
    const QDate date = zeroDate().addDays(qint64(whole));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QDate dateFromDayNumber(double days) {
    return fromDayNumber(days).date();
}

QString dateText(QDate date) {
    if (!date.isValid()) return {};
    int y = 0, m = 0, d = 0;
    date.getDate(&y, &m, &d);
    // Qt's format writer parses its pattern on every call, dear on a report of many lines; the years
    // it writes otherwise (before year 1, after 9999) stay with it
    if (y < 1 || y > 9999) return date.toString(QStringLiteral("dd.MM.yyyy"));
    QString t(10, Qt::Uninitialized);
    QChar* p = t.data();
    // Writes v into n cells from the right, zero-padded (7 gives "07"), and moves p past them. The
    // calls below fill exactly the 10 uninitialized characters.
    const auto digits = [&p](int v, int n) {
        for (int i = n - 1; i >= 0; --i, v /= 10)
            p[i] = QChar(u'0' + v % 10);
        p += n;
    };
    digits(d, 2);
    *p++ = u'.';
    digits(m, 2);
    *p++ = u'.';
    digits(y, 4);
    return t;
}

QDate parseDate(QStringView text) {
    text = text.trimmed();
    // Empty parts are kept, so "1..2024" still has three parts and fails on the month's minimum
    // length.
    const auto parts = text.split(u'.');
    if (parts.size() != 3) return {};
    auto number = [](QStringView s, int minLen, int maxLen) {
        if (s.size() < minLen || s.size() > maxLen) return -1;
        int v = 0;
        for (QChar c : s) {
            if (c < u'0' || c > u'9') return -1;
            v = v * 10 + (c.unicode() - u'0');
        }
        return v;
    };
    const int d = number(parts[0], 1, 2), m = number(parts[1], 1, 2), y = number(parts[2], 4, 4);
    if (d < 0 || m < 0 || y < 0) return {};
    return QDate(y, m, d); // invalid for 31.02 and the like
}

QString dateTimeText(const QDateTime& dateTime) {
    if (!dateTime.isValid()) return {};
    QString s = dateText(dateTime.date());
    if (dateTime.time() != QTime(0, 0)) s += u' ' + dateTime.time().toString(QStringLiteral("hh:mm:ss"));
    return s;
}

} // namespace core
