#include "platform/core/Clock.h"

#include <QTime>
#include <atomic>

namespace core {
namespace {
// Julian day of the set day, 0 for none: an atomic so that a job thread may read it too.
std::atomic<qint64> g_day{0};
} // namespace

QDate today() {
    const qint64 d = g_day.load(std::memory_order_relaxed);
    return d ? QDate::fromJulianDay(d) : QDate::currentDate();
}

QDateTime now() {
    const qint64 d = g_day.load(std::memory_order_relaxed);
    return d ? QDateTime(QDate::fromJulianDay(d), QTime::currentTime()) : QDateTime::currentDateTime();
}

void setTodayForTests(const QDate& day) { g_day.store(day.isValid() ? day.toJulianDay() : 0); }

} // namespace core
