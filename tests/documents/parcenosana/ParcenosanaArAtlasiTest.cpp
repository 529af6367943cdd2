/*
 * Checks the repricing of a whole goods selection into one act. The new price is first tested
 * alone as a table of cases; the other tests run the repricing on a test database and read back
 * the act's lines, the goods' prices and the log. A run takes an act that already exists, a price
 * number, a change and a goods condition, and writes its lines and prices together or not at all.
 */
#include "tests/documents/parcenosana/ParcenosanaFixture.h"

#include "documents/parcenosana/ParcenosanaArAtlasi.h"
#include "platform/core/Cancelled.h"

namespace {

// The change is a percentage unless summa is set, when it is an amount added to the old price. A
// percentage result is rounded to cents, an amount is left as it is, and apalot rounds either of
// them to whole euros. Exact halves go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4.
TEST(ParcenosanaArAtlasiCena, PercentAmountAndRounding) {
    const struct {
        double veca, izmaina;
        bool summa, apalot;
        double gaidita;
    } gadijumi[] = {
        {9.99, -10, false, false, 8.99},   // 8.991
        {9.99, -10, false, true, 9},       //
        {1.00, 0.333, true, false, 1.333}, // an amount is not rounded to cents
        {0, 15, false, false, 0},          // no price stays none in percent mode
        {0, 0.5, true, false, 0.5},        // and gets the amount itself
        {2.50, 0.125, true, false, 2.625},
        {0.25, 10, false, false, 0.28}, // 0.275: the half goes to the even cent
        {0.45, 10, false, false, 0.50}, // 0.495
        {2.00, 0.5, true, true, 2},     // 2.5: the half goes to the even euro
        {3.00, 0.5, true, true, 4},     // 3.5
    };
    for (const auto& g : gadijumi) {
        // The cases share one check in the loop, so the trace names the inputs of the one that
        // failed.
        SCOPED_TRACE(testing::Message() << g.veca << " " << g.izmaina << " " << g.summa << g.apalot);
        ParcenAtlasesIestatijumi i;
        i.izmaina = g.izmaina, i.summa = g.summa, i.apalot = g.apalot;
        EXPECT_DOUBLE_EQ(AtlasesJaunaCena(g.veca, i), g.gaidita);
    }
}

class ParcenosanaArAtlasiTests : public ParcenosanaTests {
protected:
    // Builds the goods condition that a run needs; a condition with nothing in it is refused, as
    // the last test shows.
    db::Condition precem(std::vector<db::Value> preces) {
        db::Condition c;
        c.add(QStringLiteral("N_KLPREC.ISN"), db::Op::In, std::move(preces));
        return c;
    }
    // Writes each line as goods:quantity:old price>new price:price number:tax, in the order the
    // lines were added. Any item other than water reads as "maize", so the helper suits only acts
    // with these two goods.
    QStringList rindas(int akts) {
        QStringList r;
        db::Query q(z.conn(),
                    QStringLiteral("SELECT ISPRECE, DAUDZUMS, CENA_NO, CENA_UZ, KADA_CENA, NODOKLIS FROM "
                                   "O_PARCPR WHERE ISPARCPV = :A ORDER BY ISN"));
        q.setParam(u"A", akts);
        q.open();
        for (; !q.eof(); q.next())
            r << QStringLiteral("%1:%2:%3>%4:%5:%6")
                     .arg(q.field(0).asInt() == udens ? QStringLiteral("udens") : QStringLiteral("maize"))
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble())
                     .arg(q.field(4).asInt())
                     .arg(q.field(5).asDouble());
        return r;
    }
};

TEST_F(ParcenosanaArAtlasiTests, RepricingActLinesAndPricesAsOneSave) {
    const int a = int(akts("05.03.2024", "5", nodala));
    // The quantity of a line is the department's stock summed over both NELEGALIZ values: 4 and -1
    // give the 3 expected for maize. Water has no stock row and gets 0.
    exec(QStringLiteral(
             "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', 4)")
             .arg(maize)
             .arg(nodala));
    exec(QStringLiteral(
             "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'T', -1)")
             .arg(maize)
             .arg(nodala));
    commit();
    ParcenAtlasesIestatijumi i;
    i.cenasNr = 3, i.izmaina = -10;
    // stopped at its second goods item, the run leaves no line and no price
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_THROW(ParcenotArAtlasi(z.dati, z.conn(), z.dati.FirmasDati(), a, i, precem({udens, maize}), stop),
                 core::Cancelled);
    EXPECT_TRUE(rindas(a).isEmpty());
    // The price is read between the two runs, because after the second one 1.17 would no longer
    // show whether the cancelled run had written it.
    const double bija = cena(udens, 3);
    const auto r = ParcenotArAtlasi(z.dati, z.conn(), z.dati.FirmasDati(), a, i, precem({udens, maize}));
    EXPECT_NE(bija, 1.17);
    ASSERT_FALSE(r.kluda);
    EXPECT_EQ(r.rindas, 2);
    // no stock in the department is a line all the same
    EXPECT_EQ(rindas(a), (QStringList{"udens:0:1.3>1.17:3:21", "maize:3:2.3>2.07:3:0"}));
    // 1.30 less 10 % is 1.17 and 2.30 less 10 % is 2.07. Only the price number chosen in cenasNr
    // changes; price 1 stays at 1.10.
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.17);
    EXPECT_DOUBLE_EQ(cena(maize, 3), 2.07);
    EXPECT_DOUBLE_EQ(cena(udens, 1), 1.10);
    // The whole run leaves one log row, not one for each line, and the cancelled run leaves none.
    EXPECT_EQ(operacijas(QStringLiteral("O_PARCPR")), QStringList{QStringLiteral("AUTO ATL:0")});

    // a second run adds its own lines from the new prices
    i.summa = true, i.izmaina = 0.333;
    // The old price is now the 1.17 set by the first run, and 1.17 + 0.333 = 1.503 keeps its third
    // decimal because the change is an amount.
    ParcenotArAtlasi(z.dati, z.conn(), z.dati.FirmasDati(), a, i, precem({udens}));
    EXPECT_EQ(rindas(a).last(), QStringLiteral("udens:0:1.17>1.503:3:21"));
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.503);
}

TEST_F(ParcenosanaArAtlasiTests, PromotionAndDepartmentPricesAndRefusals) {
    const int akcija = int(akts("05.03.2024", "A", nodala, 1, "05.03.2024", "09.03.2024"));
    const int parcen = int(akts("05.03.2024", "P", nodala));
    // A price of 0.95 for one department, valid through March, stands beside the goods' own 1.30.
    // Until the mode of prices per department is switched on it has no effect, so the promotion
    // run below still starts from 1.30.
    exec(QStringLiteral(
             "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, CENAS_NR, DAT_NO, DAT_LIDZ, "
             "CENA_1) VALUES (%1, %2, 2, 3, '01.03.2024', '31.03.2024', 0.95)")
             .arg(udens)
             .arg(nodala));
    commit();
    ParcenAtlasesIestatijumi i;
    i.cenasNr = 3, i.izmaina = 10, i.apalot = true;

    // a promotion act: lines only
    ParcenotArAtlasi(z.dati, z.conn(), z.dati.FirmasDati(), akcija, i, precem({udens}));
    // 1.30 plus 10 % is 1.43, which apalot brings down to 1.
    EXPECT_EQ(rindas(akcija), QStringList{"udens:0:1.3>1:3:21"});
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);

    // prices kept per department: the special price is read and written
    z.dati.PARDCENASAR = true;
    i.apalot = false;
    ParcenotArAtlasi(z.dati, z.conn(), z.dati.FirmasDati(), parcen, i, precem({udens}));
    // The mode is switched back at once, as the runs that follow use the same settings.
    z.dati.PARDCENASAR = false;
    EXPECT_EQ(rindas(parcen), QStringList{"udens:0:0.95>1.04:3:21"}); // 1.045 to the even cent
    EXPECT_DOUBLE_EQ(db::scalar<double>(z.conn(), QStringLiteral("SELECT CENA_1 FROM O_SPECCENAS")), 1.04);
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);

    const int bija = skaits("SELECT COUNT(*) FROM O_PARCPR");
    // Gives the message of a refused run, or an empty string when the run went through. The
    // settings are taken by value, so a case can't affect the next one.
    auto kluda = [&](int akts, ParcenAtlasesIestatijumi x, const db::Condition& c) {
        const auto r = ParcenotArAtlasi(z.dati, z.conn(), z.dati.FirmasDati(), akts, x, c);
        return r.kluda ? r.kluda->zina : QString();
    };
    ParcenAtlasesIestatijumi nulle = i;
    nulle.izmaina = 0;
    ParcenAtlasesIestatijumi nr14 = i;
    nr14.cenasNr = 14;
    // Each call spoils one thing and leaves the rest valid: no act, price number 14, a change of
    // 0, and a condition without any goods restriction.
    EXPECT_EQ(kluda(0, i, precem({udens})), QStringLiteral("Nav izveidota pārcenošanas akta galva !!!"));
    EXPECT_EQ(kluda(parcen, nr14, precem({udens})),
              QStringLiteral("Nav izvēlēta pārdošanas cena, ko pārcenot !!!"));
    EXPECT_EQ(kluda(parcen, nulle, precem({udens})),
              QStringLiteral("Nav ievadīts nocenojuma/uzcenojuma % !!!"));
    EXPECT_EQ(kluda(parcen, i, db::Condition()), QStringLiteral("Pārcenot uzreiz visu nevar !!!"));
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPR"), bija);

    // a selection without goods: only the log row
    const auto tuksa =
        ParcenotArAtlasi(z.dati, z.conn(), z.dati.FirmasDati(), parcen, i, precem({qint64(-5)}));
    EXPECT_EQ(tuksa.rindas, 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPR"), bija);
    // The three log rows come from the promotion run, the department price run and the run that
    // found no goods. Refused runs log nothing.
    EXPECT_EQ(operacijas(QStringLiteral("O_PARCPR")).size(), 3);
}

} // namespace
