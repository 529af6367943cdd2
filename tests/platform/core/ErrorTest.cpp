/*
 * Checks that Latvian letters survive both in message() and in the bytes of what().
 */
#include "platform/core/Error.h"
#include <gtest/gtest.h>

TEST(Error, KeepsLatvianMessage) {
    core::Error e(QStringLiteral("Nav ievadīta pareiza parole !!!"));
    EXPECT_EQ(e.message(), QStringLiteral("Nav ievadīta pareiza parole !!!"));
    EXPECT_STREQ(e.what(), "Nav ievadīta pareiza parole !!!");
}
