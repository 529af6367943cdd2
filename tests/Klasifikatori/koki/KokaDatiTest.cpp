/*
 * Checks KokaIrZemSava, which tells whether one row of a tree table lies below another by
 * following ISPARENT upwards, against a plain chain, a two-row loop, a missing parent and a table
 * it refuses.
 */
#include "Klasifikatori/koki/KokaDati.h"
#include "tests/testlib/BibliotekasVide.h"

using KokaDatiTest = BibliotekasVide;

TEST_F(KokaDatiTest, AncestorWalkStopsAtLoopsMissingRowsAndTheTop) {
    const int a = ievietot("INSERT INTO N_AGENTS (GNOS, ISPARENT) VALUES ('A', 0)");
    const int b = ievietot("INSERT INTO N_AGENTS (GNOS, ISPARENT) VALUES ('B', :P)", {{"P", a}});
    const int c1 = ievietot("INSERT INTO N_AGENTS (GNOS, ISPARENT) VALUES ('C', :P)", {{"P", b}});
    // two rows that are each other's parent, and a row under a missing one
    const int x = ievietot("INSERT INTO N_AGENTS (GNOS, ISPARENT) VALUES ('X', 0)");
    const int y = ievietot("INSERT INTO N_AGENTS (GNOS, ISPARENT) VALUES ('Y', :P)", {{"P", x}});
    // X must exist before Y can name it, so the loop is closed by an update.
    izpildit("UPDATE N_AGENTS SET ISPARENT = :Y WHERE ISN = :X", {{"X", x}, {"Y", y}});
    const int z = ievietot("INSERT INTO N_AGENTS (GNOS, ISPARENT) VALUES ('Z', 99999)");
    EXPECT_TRUE(KokaIrZemSava(c(), "N_AGENTS", c1, a));
    EXPECT_TRUE(KokaIrZemSava(c(), "N_AGENTS", c1, b));
    EXPECT_FALSE(KokaIrZemSava(c(), "N_AGENTS", a, c1));
    // Y and X lead only to each other; the walk must end with false.
    EXPECT_FALSE(KokaIrZemSava(c(), "N_AGENTS", y, a));
    EXPECT_FALSE(KokaIrZemSava(c(), "N_AGENTS", z, a));
    EXPECT_THROW(KokaIrZemSava(c(), "O_USERS", a, b), core::Error);
}
