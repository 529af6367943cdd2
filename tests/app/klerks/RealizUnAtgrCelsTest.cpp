#include "KlerkaFixture.h"
#include "platform/ui/Grid.h"
#include "reports/goods/RealizUnAtgrPaPreceForm.h"

#include <QDateEdit>

// A new user on the demonstration firm: the sales and returns by goods from its menu, for the current
// month as it opens and then for January, with three goods columns per item sold or returned.
TEST_F(KlerkaDiena, SalesAndReturnsByGoodsFromTheMenu) {
    auto* w = Atvert<TRealizUnAtgrPaPrece>(
        {QStringLiteral("Atskaites"), QStringLiteral("Realizācija un atgriezts pa precēm")});
    ASSERT_TRUE(w);
    const QDate sodien = QDate::currentDate();
    EXPECT_EQ(w->DatumsNo->date(), QDate(sodien.year(), sodien.month(), 1));
    EXPECT_EQ(w->DatumsLidz->date(), QDate(sodien.year(), sodien.month(), sodien.daysInMonth()));
    testlib::Window logs = klerks.on(w);
    logs.press(QStringLiteral("Atjaunot"));
    EXPECT_EQ(w->grdSaraksts->columnCount() % 3, 1); // four fixed columns and three per goods item
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    // date pickers take their value directly (the kit cannot type into them)
    w->DatumsNo->setDate(QDate(2026, 1, 1));
    w->DatumsLidz->setDate(QDate(2026, 1, 31));
    logs.press(QStringLiteral("Atjaunot"));
    EXPECT_GT(logs.rows(), 0);
    EXPECT_GT(w->grdSaraksts->columnCount(), 4);
    EXPECT_EQ(w->grdSaraksts->columnTitles().value(4).left(5), QStringLiteral("Izr. "));
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
}
