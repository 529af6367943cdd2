/*
 * Checks that the main window, built without an owner, reports itself initialised.
 */
#include "app/MainForm.h"
#include "tests/testlib/ZovadeDb.h"
#include <gtest/gtest.h>
TEST(GalvenaisLogs, Izveidojas) {
    testlib::ZovadeDb z;
    TMainForm f(nullptr);
    EXPECT_TRUE(f.IrInicializets);
}
