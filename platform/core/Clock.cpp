#include "platform/core/Clock.h"

#include <QTime>
#include <atomic>

namespace core {
namespace {
// Julian day of the set day, 0 for none: an atomic so that a job thread may read it too.
std::atomic<qint64> g_day{0};
// The set moment's distance from the system clock in milliseconds, when g_offsetSet.
std::atomic<qint64> g_offset{0};
std::atomic<bool> g_offsetSet{false};
} // namespace

QDateTime now() {
    if (g_offsetSet.load(std::memory_order_relaxed))
        return QDateTime::currentDateTime().addMSecs(g_offset.load(std::memory_order_relaxed));
    const qint64 d = g_day.load(std::memory_order_relaxed);
    return d ? QDateTime(QDate::fromJulianDay(d), QTime::currentTime()) : QDateTime::currentDateTime();
}

QDate today() {
    if (g_offsetSet.load(std::memory_order_relaxed)) return now().date();
    const qint64 d = g_day.load(std::memory_order_relaxed);
    return d ? QDate::fromJulianDay(d) : QDate::currentDate();
}

void setTodayForTests(const QDate& day) {
    g_offsetSet.store(false);
    g_day.store(day.isValid() ? day.toJulianDay() : 0);
}

void setNowForTests(const QDateTime& moment) {
    g_day.store(0);
    if (moment.isValid()) g_offset.store(QDateTime::currentDateTime().msecsTo(moment));
    g_offsetSet.store(moment.isValid());
}

} // namespace core
