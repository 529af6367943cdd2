/*
 * Checks when IrAkcijaPerioda finds a goods item on promotion for a period, given a department
 * condition. One promotion and one plain repricing with the same dates are saved first, then each
 * table row asks about one goods item, department choice and period.
 */
#include "tests/reports/AtskaisuFixture.h"

#include "reports/turnover/AkcijuAtlase.h"

namespace {

class AkcijuAtlaseTests : public AtskaisuTests {};

// Bread on promotion in the warehouse 10.03-20.03; water only under a plain repricing.
TEST_F(AkcijuAtlaseTests, PromotionCoversThePeriod) {
    {
        db::SaveScope save(z.conn());
        akcija(nodala, 1, maize, "10.03.2024", "20.03.2024");
        akcija(nodala, 0, udens, "10.03.2024", "20.03.2024");
        save.commit();
    }
    // An empty condition sets no limit on departments.
    const db::Condition visas;
    const db::Condition noliktava = db::Condition().add("ISNODALA", db::Op::Equal, {nodala});
    const db::Condition citaNodala = db::Condition().add("ISNODALA", db::Op::In, {veikals});
    // The promotion must cover the whole period, both end days included: 10.03-20.03 passes, while
    // 05.03-15.03 fails because its first five days lie before the promotion. Dates given in
    // reverse, 18.03 to 12.03, still find it.
    struct {
        const char* nosaukums;
        const db::Condition* nodalas;
        qint64 prece;
        QDate no, lidz;
        bool ir;
    } const gadijumi[] = {
        {"inside", &visas, maize, {2024, 3, 12}, {2024, 3, 18}, true},
        {"exactly the promotion", &noliktava, maize, {2024, 3, 10}, {2024, 3, 20}, true},
        {"only part of the period", &visas, maize, {2024, 3, 5}, {2024, 3, 15}, false},
        {"first day after the last", &visas, maize, {2024, 3, 18}, {2024, 3, 12}, true},
        {"another department", &citaNodala, maize, {2024, 3, 12}, {2024, 3, 18}, false},
        {"a repricing is no promotion", &visas, udens, {2024, 3, 12}, {2024, 3, 18}, false},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(IrAkcijaPerioda(z.conn(), nullptr, *g.nodalas, int(g.prece), g.no, g.lidz), g.ir)
            << g.nosaukums;
}

} // namespace
