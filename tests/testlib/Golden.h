#pragma once
#include <QString>
#include <gtest/gtest.h>

namespace testlib {

// The source tree: ZOVADE_SOURCE_DIR when set, else the tree this test was built from.
QString sourceDir();

// `actual` against the golden file at `path` (relative to the source tree). A difference fails with
// the differing lines (- golden, + actual) and some context. With ZOVADE_UPDATE_GOLDEN=1 in the
// environment the file is written anew instead and the check passes.
// Use: EXPECT_TRUE(testlib::matchesGolden(rep::dump(doc), "tests/.../form.dump"));
::testing::AssertionResult matchesGolden(const QString& actual, const QString& path);

// The differing lines of two texts, with `context` unchanged lines around each change.
QString lineDiff(const QString& expected, const QString& actual, int context = 2);

} // namespace testlib
