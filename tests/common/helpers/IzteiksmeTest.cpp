/*
 * Checks the evaluator of price formulas: its grouping, its messages and its limits. One wrapper
 * returns the value together with the messages sent to the callback, and the tests call the
 * evaluator through it. Unreadable text gives a message and counts as 0, while division by zero,
 * overflow and excessive length or nesting throw core::Error.
 */
#include "common/helpers/Izteiksme.h"
#include "platform/core/Error.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct IzteiksmesRezultats {
    double vertiba;
    QStringList zinojumi;
};

// An error from the evaluator passes straight through, and the messages gathered so far are lost
// with it.
IzteiksmesRezultats izteiksme(const QString& teksts) {
    IzteiksmesRezultats r;
    r.vertiba = IzteiksmesVertiba(teksts, [&](const QString& z) { r.zinojumi << z; });
    return r;
}

} // namespace

// Operators of equal rank group from the right, so 10-2+3 is 5 and not 8. A leading minus binds
// only to its own number: -5+2 is -3, not -7.
TEST(Izteiksme, Grupesana) {
    struct {
        const char* teksts;
        double gaidits;
    } gadijumi[] = {
        {"2*(3+4)", 14},
        {"(10-4)/(1+2)", 2},
        {"10-(2-7)", 15},
        {"10-2+3", 5}, // 10-(2+3)
        {"8/4*2", 1},  // 8/(4*2)
        {"-5+2", -3},
        {"1 + 2", 3},
        {" 12.5 ", 12.5},
        {"12,5*2", 25},
        {"2+3*4", 14},
        {"2*3+4", 10},
        {"((2))", 2},
        {"2*(3-(1+1))", 2},
        {"2*(3-4)", -2},
        {"-(2+3)", -5},
        {"10--5", 15},
        {"3*-2", -6},
        {"1.5E-2*100", 1.5},
        {"100*(1+21/100)", 121},
        {"10.50*(1+25/100)*(1-10/100)", 10.5 * 1.25 * 0.9},
    };
    for (const auto& g : gadijumi) {
        const IzteiksmesRezultats r = izteiksme(g.teksts);
        EXPECT_DOUBLE_EQ(r.vertiba, g.gaidits) << g.teksts;
        EXPECT_TRUE(r.zinojumi.isEmpty()) << g.teksts << ": " << r.zinojumi.join("|").toStdString();
    }
}

TEST(Izteiksme, NekorektaIzteiksme) {
    IzteiksmesRezultats r = izteiksme("12,5x");
    EXPECT_EQ(r.vertiba, 0);
    EXPECT_EQ(r.zinojumi, QStringList{"Nav korekta izteiksme cenu algoritmam no 12,5x"});

    // Each part that is no number is reported once and counts as 0; the rest is still computed.
    r = izteiksme("abc+2*x1");
    EXPECT_EQ(r.vertiba, 0);
    EXPECT_EQ(r.zinojumi, (QStringList{"Nav korekta izteiksme cenu algoritmam no abc",
                                       "Nav korekta izteiksme cenu algoritmam no x1"}));
    r = izteiksme("5+<CENA1>");
    // A placeholder left in the text is no number either, so this is 5+0.
    EXPECT_EQ(r.vertiba, 5);
    EXPECT_EQ(r.zinojumi.size(), 1);

    // Unbalanced parentheses end the evaluation with the message.
    for (const char* t : {"(1+2", "1+2)", ")(", "2*((3)"}) {
        r = izteiksme(t);
        EXPECT_EQ(r.vertiba, 0) << t;
        EXPECT_EQ(r.zinojumi.size(), 1) << t;
        // value(0) gives an empty string when there is no message, so the check fails without
        // indexing past the end.
        EXPECT_TRUE(r.zinojumi.value(0).startsWith("Nav korekta izteiksme cenu algoritmam no ")) << t;
    }
    r = izteiksme("");
    EXPECT_EQ(r.vertiba, 0);
    EXPECT_EQ(r.zinojumi.size(), 1);
}

TEST(Izteiksme, DalisanaArNulli) {
    EXPECT_THROW(izteiksme("1/0"), core::Error);
    EXPECT_THROW(izteiksme("5/(2-2)"), core::Error);
    EXPECT_DOUBLE_EQ(izteiksme("0/5").vertiba, 0);
}

TEST(Izteiksme, RobezasUnParplude) {
    // Long formulas up to the limit are computed (in linear time).
    QString summa = QStringLiteral("1");
    // One digit and 1999 pairs make 3999 characters, just under the limit of 4000.
    for (int i = 0; i < 1999; ++i)
        summa += QStringLiteral("+1");
    ASSERT_LE(summa.size(), kIzteiksmesGarums);
    EXPECT_DOUBLE_EQ(izteiksme(summa).vertiba, 2000);
    // 100 levels are the deepest nesting accepted; the table below expects 101 to fail.
    EXPECT_DOUBLE_EQ(izteiksme(QString(100, u'(') + QStringLiteral("2") + QString(100, u')')).vertiba, 2);

    const struct {
        QString teksts;
        const char* kluda;
    } gadijumi[] = {
        {QString(kIzteiksmesGarums + 1, u'1'), "garāka par 4000"},
        {QString(101, u'(') + QStringLiteral("2") + QString(101, u')'), "dziļāk par 100"},
        {QStringLiteral("1e308*10"), "pārsniedz skaitļu robežas"},
        {QStringLiteral("1e308*10-1e308*10"), "pārsniedz skaitļu robežas"},
        {QStringLiteral("1/(1e308*10)"), "pārsniedz skaitļu robežas"},
    };
    // Overflow must be caught at the step where it happens: 1/(1e308*10) would otherwise divide by
    // infinity and end as an ordinary 0.
    for (const auto& g : gadijumi) {
        try {
            izteiksme(g.teksts);
            ADD_FAILURE() << "nav kļūdas: " << g.teksts.left(40).toStdString();
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(g.kluda))) << e.message().toStdString();
        }
    }
}
