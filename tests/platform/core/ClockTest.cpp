#include "platform/core/Clock.h"
#include <QThread>
#include <gtest/gtest.h>

// A moment set for a test runs on from there: across midnight and the year's end its date follows
// its own time, not the system's; setting a day or nothing lets the other rule or the system through.
TEST(Clock, ASetMomentRunsOnAcrossMidnight) {
    core::setNowForTests(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 700)));
    EXPECT_EQ(core::today(), QDate(2026, 12, 31));
    const QDateTime t = core::now();
    EXPECT_EQ(t.date(), QDate(2026, 12, 31));
    EXPECT_GE(t.time(), QTime(23, 59, 59, 700));
    QThread::msleep(400);
    EXPECT_EQ(core::today(), QDate(2027, 1, 1));
    EXPECT_EQ(core::now().date(), QDate(2027, 1, 1));

    core::setTodayForTests(QDate(2026, 1, 31));
    EXPECT_EQ(core::today(), QDate(2026, 1, 31));
    EXPECT_EQ(core::now().date(), QDate(2026, 1, 31));
    // cleared, the business clock is the machine's again: far from a moment set long ago
    core::setNowForTests(QDateTime(QDate(1990, 6, 1), QTime(12, 0)));
    EXPECT_EQ(core::today().year(), 1990);
    core::setNowForTests({});
    EXPECT_GT(core::now().date().year(), 2020);
    EXPECT_GT(core::today().year(), 2020);
}
