/*
 * Checks the total price change of one repricing document, with and without tax, against rows
 * inserted for it.
 */
#include "common/atlase/ParcenPavSum.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "tests/testlib/ZovadeDb.h"
#include <gtest/gtest.h>

TEST(ParcenPavSum, AktaSummas) {
    testlib::ZovadeDb db;
    {
        db::SaveScope save(db.conn());
        for (const char* s : {"INSERT INTO O_PARCPR (ISPARCPV, CENA_NO, CENA_UZ, DAUDZUMS, NODOKLIS) "
                              "VALUES (900, 1.00, 1.21, 10, 21)",
                              "INSERT INTO O_PARCPR (ISPARCPV, CENA_NO, CENA_UZ, DAUDZUMS, NODOKLIS) "
                              "VALUES (900, 2.00, 1.50, 2, 21)"}) {
            db::Query q(db.conn(), QString::fromLatin1(s));
            q.exec();
        }
        save.commit();
    }
    const TParcenPavSum s(db.conn(), 900);
    // Each row adds (new price - old price) * quantity: 0.21 * 10 - 0.50 * 2 = 1.1, so a price cut
    // lowers the total.
    EXPECT_NEAR(s.Get(), 1.1, 1e-9);
    // Taking the 21 percent tax out of 1.1 leaves about 0.909.
    EXPECT_NEAR(s.Starpiba(), 1.1 * 100 / 121, 1e-9);
    // A key with no rows gives zeros, not an error.
    const TParcenPavSum nav(db.conn(), 0);
    EXPECT_EQ(nav.Get(), 0);
    EXPECT_EQ(nav.Starpiba(), 0);
}
