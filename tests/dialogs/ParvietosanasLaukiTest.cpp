#include "dialogs/ParvietosanasLauki.h"
#include "platform/db/Query.h"
#include "tests/testlib/ZovadeDb.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <gtest/gtest.h>

// A price kind whose name was cleared is shown by its number: a bare radio button tells the clerk
// nothing about the price the lines get.
TEST(ParvietosanasLauki, APriceKindWithoutANameIsShownByItsNumber) {
    testlib::ZovadeDb db;
    db::Query q(db.conn(), QStringLiteral("UPDATE N_ISI SET ISICENA2NOS = 'Vairum', ISICENA3NOS = '  '"));
    q.exec();
    QWidget w;
    QGroupBox* grupa = nullptr;
    QButtonGroup* cenas = ParvCenuNrGrupa(&w, db.conn(), grupa);
    ASSERT_EQ(cenas->buttons().size(), 16);
    EXPECT_EQ(cenas->button(1)->text(), QStringLiteral("Vairum"));
    EXPECT_EQ(cenas->button(2)->text(), QStringLiteral("3"));
    EXPECT_EQ(cenas->checkedId(), 0);
}
