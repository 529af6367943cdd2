#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/report/Format.h"
#include "tests/testlib/TestDatabase.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>

// One money rule on every path that shows or stores cents: the core helper, the money masks
// (core and the report engine) and "%.2f", and the database's ROUND_MONEY with a totals
// procedure built on it. The amounts in words have their own rule (a half cent up).
namespace {

struct NaudasGadijums {
    double summa;
    qint64 centi;
};

const NaudasGadijums kNaudasGadijumi[] = {
    {2.675, 268},  // binary 2.67499...: a decimal tie, to the even cent
    {2.665, 266},  // binary 2.66500...01: still a decimal tie
    {0.125, 12},   // an exact binary half
    {0.135, 14},   //
    {1.005, 100},  //
    {1.015, 102},  //
    {0.015, 2},    //
    {9.995, 1000}, // carry into a new digit
    {0.1 + 0.2, 30},
    {0.0049999, 0},
    {-2.675, -268},
    {-0.125, -12},
    {-0.005, 0},
    {-1234.565, -123456},
    {1234567.89, 123456789},
    {1234567.125, 123456712},
    {999999999.985, 99999999998},
    {123456789012.345, 12345678901234}, // 15 digits: still a tie
    {5000000000000.5, 500000000000050}, // beyond the cents of a double: kept
};

QString centiTeksta(qint64 centi) {
    const qint64 a = centi < 0 ? -centi : centi;
    return (centi < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.') +
           QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
}

} // namespace

TEST(NaudasNoapalosana, EveryPathGivesTheSameCents) {
    core::setDecimalSeparator(u'.');
    testlib::TestDatabase tdb;
    db::Connection& c = tdb.conn();
    const qint64 pavadzime = db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM) VALUES (1, '01.03.2024') RETURNING ISN"));
    const qint64 rinda = db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:H, 1, 1, 0) "
                       "RETURNING ISN"),
        {{QStringLiteral("H"), pavadzime}});

    for (const auto& g : kNaudasGadijumi) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << g.summa);
        const double gaidits = double(g.centi) / 100;
        EXPECT_EQ(core::moneyCents(g.summa), g.centi);
        EXPECT_EQ(core::roundMoney(g.summa), gaidits);

        const QString teksts = centiTeksta(g.centi);
        EXPECT_EQ(core::formatFloat(u"0.00", g.summa), teksts);
        EXPECT_EQ(rep::formatNumber(g.summa, QStringLiteral("#0.00 EUR")), teksts + QStringLiteral(" EUR"));
        EXPECT_EQ(core::format(u"%.2f", {g.summa}), teksts);

        EXPECT_EQ(db::scalar<double>(c,
                                     QStringLiteral("SELECT ROUND_MONEY(CAST(:V AS DOUBLE PRECISION)) FROM "
                                                    "RDB$DATABASE"),
                                     {{QStringLiteral("V"), g.summa}}),
                  gaidits);
        // a receiving waybill of one line at that price: its stored total is the same money
        db::Query q(c, QStringLiteral("UPDATE O_PRECE SET CENA = :C WHERE ISN = :R"));
        q.setParam(u"C", g.summa).setParam(u"R", rinda).exec();
        EXPECT_EQ(db::scalar<double>(c, QStringLiteral("SELECT BEZPVNSUMMA FROM O_PAVADZ WHERE ISN = :H"),
                                     {{QStringLiteral("H"), pavadzime}}),
                  gaidits);
    }
    EXPECT_TRUE(db::scalarValue(c, QStringLiteral("SELECT ROUND_MONEY(NULL) FROM RDB$DATABASE")).isNull());
}

// Totals made of rounded parts hold whole cents, so comparing them in cents is exact.
TEST(NaudasNoapalosana, ProcedureTotalsAreWholeCents) {
    testlib::TestDatabase tdb;
    db::Connection& c = tdb.conn();
    const qint64 h = db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM) VALUES (1, '01.03.2024') RETURNING ISN"));
    db::Query q(c, QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES "
                                  "(:H, 1, 3, 0.335, 21)"));
    q.setParam(u"H", h).exec();
    // 1.005 without VAT (a tie: 1.00), VAT 0.21105 (0.21); the total is exactly 1.21
    EXPECT_EQ(db::scalar<double>(c, QStringLiteral("SELECT KOPSUMMA FROM O_PAVADZ WHERE ISN = :H"),
                                 {{QStringLiteral("H"), h}}),
              1.21);
}

// The database's rounding agrees with the core helper over many ties and near-ties that
// arithmetic produces (products, sums, thousandths), not only the chosen ones above.
TEST(NaudasNoapalosana, DatabaseAgreesWithCoreOverASweep) {
    testlib::TestDatabase tdb;
    db::Query q(tdb.conn(),
                QStringLiteral("SELECT ROUND_MONEY(CAST(:V AS DOUBLE PRECISION)) FROM RDB$DATABASE"));
    int atskiras = 0;
    for (int i = -3000; i <= 3000; ++i) {
        for (const double v :
             {i * 0.005, i / 1000.0 * 1.21, i * 0.335 * 3, 1000000 + i * 0.001, i * 1e6 + 0.125}) {
            q.setParam(u"V", v);
            q.open();
            const double db = q.field(0).asDouble();
            q.close();
            if (db != core::roundMoney(v) && ++atskiras < 10)
                ADD_FAILURE() << std::setprecision(17) << v << ": " << db << " != " << core::roundMoney(v);
        }
    }
    EXPECT_EQ(atskiras, 0);
}
