#include "tests/reports/goods/RealizFixture.h"

#include "common/atlase/AtlasesNosacijumi.h"
#include "reports/goods/RealizPaDienamDati.h"

namespace {

TEST(RealizPaDienamPeriods, CappedAtThirtyTwoDays) {
    const struct {
        QDate no, lidz, gaidits;
    } gadijumi[] = {
        {QDate(2024, 3, 1), QDate(2024, 4, 15), QDate(2024, 4, 1)},
        {QDate(2024, 1, 1), QDate(2024, 2, 1), QDate(2024, 2, 1)}, // 31 days apart: kept
        {QDate(2024, 1, 1), QDate(2024, 2, 2), QDate(2024, 2, 1)},
        {QDate(2024, 3, 5), QDate(2024, 3, 5), QDate(2024, 3, 5)},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(RealizPaDienamBeigas(g.no, g.lidz), g.gaidits) << g.lidz.toString().toStdString();
}

// Stock rows: water and the packaging in the warehouse (approved and not), bread only in the shop.
class RealizPaDienamTests : public RealizTests {
protected:
    void SetUp() override {
        RealizTests::SetUp();
        for (const auto& [prece, nod, f, q] :
             {std::tuple{udens, nodala, "F", 10.0}, std::tuple{udens, nodala, "T", 2.0},
              std::tuple{tara, nodala, "F", 3.0}, std::tuple{maize, veikals, "F", 7.0}})
            tekosais(prece, nod, q, f);
        saglabat(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 1.25 WHERE ISN = %1").arg(udens));
    }
};

TEST_F(RealizPaDienamTests, ListsStockedGoodsWithTheirSalesByDayOfMonth) {
    TAtlasesRezultati a;
    a.NodaluNosacijumi(AtlasesIzvele{{nodala}, false, QStringLiteral("Noliktava Rīga")});
    const RealizSql s = RealizPaDienamSql(a);
    db::Query q(z.conn(), s.teksts);
    for (const auto& [n, v] : s.parametri.items())
        q.setParam(n, v);
    QStringList saraksts;
    for (q.open(); !q.eof(); q.next())
        saraksts << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(q.field(u"ARTIKULS").asString(), q.field(u"PRECE").asString(),
                             q.field(u"PRGRUPA").asString())
                        .arg(q.field(u"PARDCENA1").asDouble())
                        .arg(q.field(u"ATLIKUMS").asDouble());
    // bread, sold in the warehouse, has no stock row there: not listed; the packaging has stock, no sales
    EXPECT_EQ(saraksts, (QStringList{"A-1 Ūdens 0,5 l Dzērieni 1.25 12", "T-1 Depozīta pudele Maizes 0 3"}));

    // 10.03 and 01.04 of a 32-day period; the 1st of each month in one column
    const QHash<qint64, DienuDaudzumi> d =
        RealizPaDienamDienas(z.conn(), QDate(2024, 3, 1), QDate(2024, 4, 1), a.NodalaWhere);
    ASSERT_TRUE(d.contains(udens));
    EXPECT_DOUBLE_EQ(d[udens][9], 5);
    EXPECT_DOUBLE_EQ(d[udens][0], 1);
    EXPECT_FALSE(d.contains(tara));
    EXPECT_DOUBLE_EQ(d[maize][9], 2); // the warehouse's bread only
    // sales on the 31st
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET DATUMS = '31.03.2024' WHERE ISN = %1").arg(pzApstiprinata));
    EXPECT_DOUBLE_EQ(RealizPaDienamDienas(z.conn(), QDate(2024, 3, 1), QDate(2024, 3, 31), {})[udens][30], 5);
}

} // namespace
