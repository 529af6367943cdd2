/*
 * Runs jobs through the job window and through a recording progress object, and checks how each
 * ends: finished, cancelled or failed. The window driver plays the user, so its answers are queued
 * before runJob, which returns only when the job is over. Cancelling leaves the job by an
 * exception out of a progress call; runJob turns that into false, while other errors pass through
 * to its caller.
 */
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/WindowDriver.h"
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

// A job of ten rows that keeps what it did; its rows count only once it ends, as a save scope would.
struct Job {
    int rows = 0;
    int kept = 0;
    void operator()(ui::IProgress& p) {
        p.setRange(10);
        int done = 0;
        for (int i = 0; i < 10; ++i) {
            ++done;
            p.line(QStringLiteral("Rinda %1").arg(i + 1), true);
            p.tick();
        }
        // Reached only if no progress call threw, so a cancelled job leaves both counts at 0
        // although done had already advanced.
        rows = done;
        kept = done;
    }
};

TEST(LongJobs, JobWindowRunsToTheEndOrStopsAtCancel) {
    testlib::WindowDriver klerks;
    Job whole;
    // The job is passed by reference so that its counts land in the local object read below, not
    // in a copy.
    EXPECT_TRUE(ui::runJob(nullptr, QStringLiteral("Imports"), std::ref(whole)));
    EXPECT_EQ(whole.kept, 10);
    EXPECT_EQ(klerks.dialogsRun(), QStringList{ui::kJobWindow});

    Job stopped;
    klerks.cancelJobAfter(4);
    EXPECT_FALSE(ui::runJob(nullptr, QStringLiteral("Imports"), std::ref(stopped)));
    EXPECT_EQ(stopped.kept, 0);
    // The queued cancel is used up, so none is left over for the next job.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);

    // the window shows the job's bar and lines while it runs
    int bar = -1;
    QString title;
    // If this step never ran, bar would still be -1 and the title empty, and the checks below
    // would fail.
    klerks.inDialog([&](testlib::Window& w) {
        title = w.widget()->windowTitle();
        bar = w.widget()->findChild<QProgressBar*>()->value();
    });
    EXPECT_TRUE(ui::runJob(nullptr, QStringLiteral("Pārrēķins"), Job{}));
    EXPECT_EQ(title, QStringLiteral("Pārrēķins"));
    EXPECT_EQ(bar, 10);
}

TEST(LongJobs, JobFailureReachesTheCallerAndOneJobRunsAtATime) {
    testlib::WindowDriver klerks;
    EXPECT_THROW(ui::runJob(nullptr, QStringLiteral("x"),
                            [](ui::IProgress&) { throw core::Error(QStringLiteral("Slikts fails")); }),
                 core::Error);
    // Starts as true, so the false below can only come from the nested call being refused while
    // the outer job runs on to its end.
    bool inner = true;
    EXPECT_TRUE(ui::runJob(nullptr, QStringLiteral("x"), [&](ui::IProgress&) {
        inner = ui::runJob(nullptr, QStringLiteral("y"), [](ui::IProgress&) {});
    }));
    EXPECT_FALSE(inner);
    // a job after a failed one starts again
    EXPECT_TRUE(ui::runJob(nullptr, QStringLiteral("x"), [](ui::IProgress&) {}));
}

TEST(LongJobs, HeadlessProgressCancelsAfterItsSteps) {
    ui::RecordingProgress p;
    p.cancelAfter = 3;
    Job j;
    EXPECT_THROW(j(p), core::Cancelled);
    EXPECT_EQ(p.steps, 3);
    EXPECT_EQ(j.kept, 0);
    EXPECT_FALSE(ui::noProgress().cancelled());
    ui::RecordingProgress never;
    Job k;
    k(never);
    EXPECT_EQ(k.kept, 10);
}

} // namespace
