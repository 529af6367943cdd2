#include "platform/ui/TimeField.h"
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// A kept time shows with the blank of a one-digit hour where the hour's tens stand, whether it was kept
// with that blank or without it, and comes back as it is kept; typed digits take their places.
TEST(TimeField, ShowsAndGivesBackAOneDigitHourWithItsBlank) {
    struct Gadijums {
        const char *dots, *redzams, *dod;
    } const gadijumi[] = {
        {" 8:00", " 8:00", " 8:00"}, {"8:00", " 8:00", " 8:00"},  {"14:30", "14:30", "14:30"},
        {"08:05", "08:05", "08:05"}, {" 0:10", " 0:10", " 0:10"},
    };
    for (const Gadijums& g : gadijumi) {
        QLineEdit e;
        ui::setTimeMask(&e);
        ui::setTimeText(&e, QString::fromLatin1(g.dots));
        EXPECT_EQ(e.displayText(), QString::fromLatin1(g.redzams)) << g.dots;
        EXPECT_EQ(ui::timeText(&e), QString::fromLatin1(g.dod)) << g.dots;
        EXPECT_TRUE(e.hasAcceptableInput()) << g.dots;
    }
    QLineEdit e;
    ui::setTimeMask(&e);
    ui::setTimeText(&e, QStringLiteral(" 8:00"));
    e.selectAll();
    QTest::keyClicks(&e, QStringLiteral(" 930"));
    EXPECT_EQ(e.displayText(), QStringLiteral(" 9:30"));
    EXPECT_EQ(ui::timeText(&e), QStringLiteral(" 9:30"));
}
