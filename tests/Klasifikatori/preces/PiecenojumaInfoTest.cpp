/*
 * Checks how the markup of a sale price over a base is worked out, and that the window with two
 * columns of markups reads its values anew on every showing.
 */
#include "Klasifikatori/preces/PiecenojumaInfo.h"
#include "platform/core/NumberFormat.h"
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The tax is taken out of the price before it is set against the base: 12.10 / 1.21 = 10, and 10
// over 8 is 25 percent. A price or a base of 0 gives 0 instead of a division.
TEST(PiecenojumaInfo, AprekinatPiecenojumu) {
    struct Gadijums {
        double cena, baze, pvn;
        const char* gaidits;
    };
    const Gadijums g[] = {{12.10, 8.00, 21, "25.000"},  {14.52, 8.00, 21, "50.000"},
                          {14.52, 10.00, 21, "20.000"}, {6.05, 8.00, 21, "-37.500"},
                          {12.10, 0, 21, "0.000"},      {0, 8.00, 21, "0.000"},
                          {10, 8, 0, "25.000"}};
    for (const Gadijums& x : g)
        EXPECT_EQ(AprekinatPiecenojumu(x.cena, x.baze, x.pvn), QLatin1String(x.gaidits))
            << x.cena << " " << x.baze;
    core::setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(AprekinatPiecenojumu(12.10, 8.00, 21), "25,000");
    // The separator is shared by the whole process, so the point is put back for the tests that
    // follow.
    core::setDecimalSeparator(QLatin1Char('.'));
}

// Filled from the card's current values on every showing; unset values read as 0.
TEST(PiecenojumaInfo, LogsNoKartesVertibam) {
    QHash<QString, double> karte{
        {"PARDCENA1", 12.10}, {"PARDCENA2", 14.52}, {"NEWIEPCENA", 8}, {"NODOKLIS", 21}};
    TPiecenojumaInfo f(nullptr);
    // The map is captured by reference, so later edits reach the window. A key it lacks reads as
    // 0.
    f.Lauks = [&karte](const QString& k) { return karte.value(k); };
    f.show();
    EXPECT_EQ(f.findChild<QLineEdit*>("Cena_1_1")->text(), "25.000");
    // The second column is measured over price 1, so price 1 itself shows 0 and 14.52 over 12.10
    // shows 20.
    EXPECT_EQ(f.findChild<QLineEdit*>("Cena_2_1")->text(), "0.000");
    EXPECT_EQ(f.findChild<QLineEdit*>("Cena_1_2")->text(), "50.000");
    EXPECT_EQ(f.findChild<QLineEdit*>("Cena_2_2")->text(), "20.000");
    EXPECT_EQ(f.findChild<QLineEdit*>("Cena_1_15")->text(), "0.000");
    EXPECT_EQ(f.findChild<QLineEdit*>("Cena_1_16"), nullptr);
    // an unsaved edit shows at the next showing; a zero base empties the column
    f.hide();
    karte["NEWIEPCENA"] = 0;
    // Price 2 keeps its 14.52, so its row proves that a zero base, not a zero price, gives the 0.
    karte["PARDCENA1"] = 0;
    f.show();
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Cena_1_%1").arg(n))->text(), "0.000");
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Cena_2_%1").arg(n))->text(), "0.000");
    }
}

} // namespace
