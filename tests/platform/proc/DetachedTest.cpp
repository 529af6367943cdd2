#include "platform/proc/Proc.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/Zombiji.h"
#include <QFileInfo>
#include <gtest/gtest.h>

// A program started detached by a process that takes over its orphans (a container's first process)
// ends as that process's child: no zombie of it stays, whether it ends at once or after a while.
TEST(ProcDetached, AProgramThatEndsLeavesNoZombieBehind) {
    const testlib::OrphansTakenOver parnem;
    testlib::TempDir d;
    ASSERT_TRUE(
        proc::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")}));
    ASSERT_TRUE(proc::startDetachedWithTemp(QStringLiteral("/bin/sh"),
                                            {QStringLiteral("-c"), QStringLiteral("touch \"$TMPDIR/bija\"")},
                                            d.path()));
    ASSERT_TRUE(proc::startDetached(QStringLiteral("/bin/sleep"), {QStringLiteral("2")}));
    ASSERT_TRUE(testlib::waitFor([&] { return QFileInfo::exists(d.file(QStringLiteral("bija"))); }, 5000));
    EXPECT_TRUE(testlib::waitFor([] { return testlib::zombieChildren().isEmpty(); }, 2000))
        << testlib::zombieChildren().size() << " zombies of the programs that ended at once";
    testlib::waitFor([] { return false; }, 2500);
    EXPECT_TRUE(testlib::waitFor([] { return testlib::zombieChildren().isEmpty(); }, 2000))
        << testlib::zombieChildren().size() << " zombies of the program that ended later";
}
