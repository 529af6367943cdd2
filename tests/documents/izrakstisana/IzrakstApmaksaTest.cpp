/*
 * Pays one waybill in two parts through VeicCekaApmaksu and reads back the payment rows and the
 * header, then checks the rounding limit of PavadzimeApmaksata on plain numbers.
 */
#include "documents/izrakstisana/IzrakstApmaksa.h"
#include "platform/core/Error.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"

namespace {

class IzrakstApmaksaTests : public IzrakstOperacijuVide {};

TEST_F(IzrakstApmaksaTests, TwoPaymentsOfOneReceiptRaiseThePaidSumAndLockTheWaybill) {
    // The fixture has account 1 only; the second payment needs another one to show which account
    // the header keeps.
    izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (2, 'Karte')");
    commit();
    const qint64 a = VeicCekaApmaksu(c(), pav, 1, 6);
    const qint64 b = VeicCekaApmaksu(c(), pav, 2, 4);
    EXPECT_NE(a, b);
    db::Query q(c(), QStringLiteral(
                         "SELECT A.APMAKS_DOK, A.SANEM_IZR, A.ISKLIENT, L.NR_PAVADZ, L.SUMMA FROM O_APMAKS "
                         "A JOIN O_APMPAV L ON L.ISAPMAKS = A.ISN WHERE L.ISPAVADZ=:P ORDER BY A.ISN"));
    q.setParam(u"P", pav);
    QStringList r;
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(q.field(0).asString())
                 .arg(q.field(1).asInt())
                 .arg(q.field(2).asInt())
                 .arg(q.field(3).asString())
                 .arg(q.field(4).asDouble());
    // Both payments carry the waybill's number as their document, yet stay two rows with their own
    // sums, 6 and 4.
    EXPECT_EQ(r, (QStringList{"L1|2|401|L1|6", "L1|2|401|L1|4"}));
    db::Query h(c(), QStringLiteral(
                         "SELECT APMAKS_SUM, ISAPMAKSVEIDS, PZ_BLOK, APMAKS_DOK FROM O_PAVOUT WHERE ISN=:P"));
    h.setParam(u"P", pav);
    h.open();
    // 6 + 4 = 10. The lines are worth 71 before VAT, so a part payment is enough to set PZ_BLOK,
    // and the payment kind is that of the later call.
    EXPECT_DOUBLE_EQ(h.field(0).asDouble(), 10);
    EXPECT_EQ(h.field(1).asInt(), 2);
    EXPECT_EQ(h.field(2).asString(), QStringLiteral("T"));
    EXPECT_EQ(h.field(3).asString(), QStringLiteral("L1"));
    EXPECT_THROW(VeicCekaApmaksu(c(), 999999, 1, 1), core::Error);
}

// Needs no database. GoogleTest forbids mixing TEST and TEST_F in one suite, hence a name other
// than the fixture's. The sums leave 0.005, 0 and 0.02 unpaid, and the last is too much.
TEST(IzrakstApmaksa, PaidWithinACent) {
    EXPECT_TRUE(PavadzimeApmaksata(10, 0, 9.995));
    EXPECT_TRUE(PavadzimeApmaksata(10, 10, 0));
    EXPECT_FALSE(PavadzimeApmaksata(10, 0, 9.98));
}

} // namespace
