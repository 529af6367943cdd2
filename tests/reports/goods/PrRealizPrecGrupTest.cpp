/*
 * Checks sales figures at two levels: the rows of the stored procedures REALIZPRECGRUPBEZSUM and
 * REALIZPRECGRUP, read straight by SQL, and the lines, totals and sheet that TPrRealizPrecGrup
 * makes of sales by month. In between, the two functions that turn a period into month captions
 * and column numbers are checked without a database. The form tests share one pattern: set the
 * period, options and conditions, run prepare(), then compare the lines as short strings. Settings
 * stay on the form between runs, so the later steps of a test depend on the earlier ones. The
 * sheet is read after the run that wrote it.
 */
#include "tests/reports/goods/RealizFixture.h"

#include "common/output/Excelexport.h"
#include "reports/goods/PrRealizPrecGrupForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

using RealizProcTests = RealizTests;

// Reads the single value of a one-row query as a double. Counts go through it too, since small
// whole numbers are exact in a double and can be compared with EXPECT_EQ.
double skaitlis(db::Connection& c, const QString& sql) {
    return db::scalar<double>(c, sql);
}

TEST_F(RealizProcTests, SalesRowsAddUpToTheLinesAndCarryOneTotalPerGoodsItem) {
    const QString visi = QStringLiteral("FROM REALIZPRECGRUPBEZSUM('01.03.2024', '31.03.2024')");
    // 5 water and 2 + 4 bread sold, 1 bread returned
    EXPECT_DOUBLE_EQ(skaitlis(z.conn(), "SELECT SUM(DAUDZUMS) " + visi), 10);
    // Rows with a FLAG other than 1 are the returns, and their quantities are negative, so a plain
    // SUM over all the rows gives the net figure: 5 + 2 + 4 - 1 = 10.
    EXPECT_DOUBLE_EQ(skaitlis(z.conn(), "SELECT SUM(DAUDZUMS) " + visi + " WHERE FLAG <> 1"), -1);
    EXPECT_EQ(skaitlis(z.conn(), "SELECT COUNT(*) " + visi + " WHERE FLAG <> 1"), 1);
    // every row of a goods item carries the item's total
    db::Query q(z.conn(), "SELECT ISPRECE, COUNT(DISTINCT KOP_DAUDZ), MAX(KOP_DAUDZ), SUM(DAUDZUMS), "
                          "COUNT(DISTINCT KOP_PARDAR), MAX(KOP_PARDAR), SUM(PARDAR_SUMMA) " +
                              visi + " GROUP BY ISPRECE");
    // Counts the goods items that the loop visits. The checks inside the loop would pass on an
    // empty result, so the count of 2 after it proves that both water and bread were compared.
    int preces = 0;
    for (q.open(); !q.eof(); q.next(), ++preces) {
        // One distinct total within the item's group means its rows agree on the total; the next
        // check then ties that total to the sum of the rows' own quantities. Bread has to show 2 +
        // 4 - 1 = 5 in both.
        EXPECT_EQ(q.field(1).asInt(), 1);
        EXPECT_DOUBLE_EQ(q.field(2).asDouble(), q.field(3).asDouble());
        EXPECT_EQ(q.field(4).asInt(), 1);
        // The amounts with VAT are sums of fractions, so they are compared with a tolerance, while
        // the quantities above are whole numbers.
        EXPECT_NEAR(q.field(5).asDouble(), q.field(6).asDouble(), 1e-9);
    }
    EXPECT_EQ(preces, 2);

    // the five values of the water's line: 5 at 1.00, cost 0.60, VAT 21 %, half a litre
    db::Query v(z.conn(),
                QStringLiteral("SELECT DAUDZUMS, IEP_SUMMA, PARDAR_SUMMA, LITRAZA_SUMMA, PARDBEZ_SUMMA, "
                               "ISNODALA, ISKLIENT ") +
                    visi + QStringLiteral(" WHERE ISPRECE = %1").arg(udens));
    // Water has a single sale in March, so the first row is the whole answer and the query needs
    // no ORDER BY.
    v.open();
    ASSERT_FALSE(v.eof());
    // In the order of the SELECT list: quantity 5, cost 5 x 0.60 = 3, sales with VAT 5 x 1.00 x
    // 1.21 = 6.05, litres 5 x 0.5 = 2.5, sales without VAT 5 x 1.00 = 5. Fields 5 and 6, the
    // department and the client, follow them.
    const double gaidits[] = {5, 3, 6.05, 2.5, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(v.field(i).asDouble(), gaidits[i], 1e-9) << i;
    EXPECT_EQ(v.field(5).asInt64(), nodala);
    EXPECT_EQ(v.field(6).asInt64(), klients);

    // a department argument limits the rows to it; no department, no rows
    const auto nodalai = [&](qint64 n) {
        // SUM over no rows is NULL, so COALESCE turns it into the 0 expected for department 0.
        return skaitlis(z.conn(), QStringLiteral("SELECT COALESCE(SUM(DAUDZUMS), 0) FROM "
                                                 "REALIZPRECGRUP('01.03.2024', '31.03.2024', %1)")
                                      .arg(n));
    };
    // The first department has 5 water and 2 bread less the 1 returned, so 6; with the 4 bread of
    // the other one this comes to the 10 of the undivided call.
    EXPECT_DOUBLE_EQ(nodalai(nodala), 6);
    EXPECT_DOUBLE_EQ(nodalai(veikals), 4);
    EXPECT_DOUBLE_EQ(nodalai(0), 0);
    // REALIZPRECGRUP totals an item within the department asked for: bread gives 2 - 1 = 1 here,
    // not the 5 that it has over both departments.
    EXPECT_DOUBLE_EQ(
        skaitlis(z.conn(), QStringLiteral("SELECT MAX(KOP_DAUDZ) FROM REALIZPRECGRUP('01.03.2024', "
                                          "'31.03.2024', %1) WHERE ISPRECE = %2")
                               .arg(nodala)
                               .arg(maize)),
        1);
}

// A call for one value kind gives the full call's rows with that kind's value and total and leaves the
// other kinds' columns empty; ATGRIESANA 0 leaves the returns out.
TEST_F(RealizProcTests, OneValueKindGivesTheFullCallsRowsAndFigures) {
    // Indexed by the value kind that the procedures take as an argument: first the column with the
    // row's value, then the one with the item's total. The order must follow the procedures'
    // numbering, because the same index picks the column names and is passed in the call.
    static const char* const kolonnas[5][2] = {{"DAUDZUMS", "KOP_DAUDZ"},
                                               {"IEP_SUMMA", "KOP_IEP"},
                                               {"PARDAR_SUMMA", "KOP_PARDAR"},
                                               {"LITRAZA_SUMMA", "KOP_LITRAZA"},
                                               {"PARDBEZ_SUMMA", "KOP_PARDBEZ"}};
    // a call's rows by their keys with the value and total of a kind; `viena`: no other value is filled
    const auto rindas = [&](const QString& izsaukums, int veids, bool viena) {
        // Fields 0 to 5 are the row's keys, 6 and 7 the kind's value and total, and 8 the sum of
        // all five values with NULL read as 0. Sorting by the keys lets the lists of two calls be
        // compared position by position.
        db::Query q(
            z.conn(),
            QStringLiteral("SELECT DATUMS, ISPRECE, ISNODALA, ISKLIENT, ISAGENTS, FLAG, %1, "
                           "%2, COALESCE(DAUDZUMS, 0) + COALESCE(IEP_SUMMA, 0) + "
                           "COALESCE(PARDAR_SUMMA, 0) + COALESCE(LITRAZA_SUMMA, 0) + "
                           "COALESCE(PARDBEZ_SUMMA, 0) FROM %3 ORDER BY 1, 2, 3, 4, 5, 6")
                .arg(QLatin1String(kolonnas[veids][0]), QLatin1String(kolonnas[veids][1]), izsaukums));
        QStringList r;
        for (q.open(); !q.eof(); q.next()) {
            QString s;
            // Field 8 stays out of the text: the full call fills all five values and a call for
            // one kind fills one, so the sums differ although the rows agree.
            for (int i = 0; i < 8; ++i)
                s += q.field(i).asString() + QLatin1Char(' ');
            r << s;
            // In a call for one kind the sum of the five values must equal that kind's own value,
            // which shows that the others add nothing to it.
            if (viena) EXPECT_DOUBLE_EQ(q.field(8).asDouble(), q.field(6).asDouble()) << s.toStdString();
        }
        return r;
    };
    const QString periods = QStringLiteral("'01.03.2024', '31.03.2024'");
    for (int veids = 0; veids < 5; ++veids) {
        SCOPED_TRACE(veids);
        const QStringList visas =
            rindas(QStringLiteral("REALIZPRECGRUPBEZSUM(%1)").arg(periods), veids, false);
        // Stops here if the full call gives some other number of rows; the comparisons below would
        // also hold between two empty lists.
        ASSERT_EQ(visas.size(), 4); // water, bread in two departments, the bread's return
        EXPECT_EQ(rindas(QStringLiteral("REALIZPRECGRUPBEZSUM(%1, %2)").arg(periods).arg(veids), veids, true),
                  visas);
        // The fourth argument, 1, takes the returns in. Leaving it out, as the call above does,
        // has to give the same rows.
        EXPECT_EQ(
            rindas(QStringLiteral("REALIZPRECGRUPBEZSUM(%1, %2, 1)").arg(periods).arg(veids), veids, true),
            visas);
        // In REALIZPRECGRUP the department comes third, so the value kind moves to the fourth
        // place.
        for (const qint64 n : {nodala, veikals})
            EXPECT_EQ(rindas(QStringLiteral("REALIZPRECGRUP(%1, %2, %3)").arg(periods).arg(n).arg(veids),
                             veids, true),
                      rindas(QStringLiteral("REALIZPRECGRUP(%1, %2)").arg(periods).arg(n), veids, false));
    }
    // without returns: 5 water and 2 + 4 bread, the bread's total in the first department its 2 sold
    const QString bez = QStringLiteral("FROM REALIZPRECGRUPBEZSUM(%1, 0, 0)").arg(periods);
    // 5 + 2 + 4 = 11, one more than the net 10, because the returned bread is no longer taken off.
    EXPECT_DOUBLE_EQ(skaitlis(z.conn(), "SELECT SUM(DAUDZUMS) " + bez), 11);
    EXPECT_DOUBLE_EQ(skaitlis(z.conn(), "SELECT COUNT(*) " + bez + " WHERE FLAG <> 1"), 0);
    // The item's total follows the same choice as its rows: 2 without the return, against the 1
    // checked earlier with it.
    EXPECT_DOUBLE_EQ(
        skaitlis(z.conn(), QStringLiteral("SELECT MAX(KOP_DAUDZ) FROM REALIZPRECGRUP(%1, %2, 0, 0) "
                                          "WHERE ISPRECE = %3")
                               .arg(periods)
                               .arg(nodala)
                               .arg(maize)),
        2);
    // summed rows: one per date, goods item, department and client, whatever agents and returns they hold
    {
        // Sets up rows that share a date, goods item, department and client but differ in agent or
        // in being a return. The water gets a second waybill with agent 41, and the bread's return
        // moves to the day of its sale.
        db::SaveScope save(z.conn());
        const qint64 agentam = pavadzime("10.03.2024", nodala, klients, "F");
        exec(QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = 41 WHERE ISN = %1").arg(agentam));
        rinda(agentam, udens, 2, 1.10, 0.60);
        exec(QStringLiteral("UPDATE O_ATGPAV SET DATUMS = '10.03.2024' WHERE ISN = %1").arg(atgriezta));
        save.commit();
    }
    for (int veids = 0; veids < 5; ++veids)
        for (const int atgriesana : {0, 1}) {
            // Puts both loop variables in one number: 31 in a failure message means kind 3 with
            // returns.
            SCOPED_TRACE(veids * 10 + atgriesana);
            const QString v = QString::fromLatin1(kolonnas[veids][0]),
                          k = QString::fromLatin1(kolonnas[veids][1]);
            // the totals of the sales alone leave the return out, the full call's do not
            const QString kopa = atgriesana ? QStringLiteral("MAX(%1)").arg(k) : QStringLiteral("0");
            // Both sides go through this same query, so they differ just in the rows they read.
            // Grouping by the four keys merges the full call's rows by agent and return; on rows
            // that are already summed it changes nothing.
            const QString saraksts = QStringLiteral(
                "SELECT DATUMS, ISPRECE, ISNODALA, ISKLIENT, %1, %2, MAX(FLAG) FROM %3 GROUP BY 1, 2, 3, 4 "
                "ORDER BY 1, 2, 3, 4");
            // Numbers are written with 15 significant digits, so that a difference in the last
            // bits, which comes from adding the same values in another order, does not make the
            // texts differ.
            const auto teksti = [&](const QString& sql) {
                QStringList r;
                db::Query q(z.conn(), sql);
                for (q.open(); !q.eof(); q.next())
                    r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                             .arg(q.field(0).asString(), q.field(1).asString(), q.field(2).asString(),
                                  q.field(3).asString(), QString::number(q.field(4).asDouble(), 'g', 15),
                                  QString::number(q.field(5).asDouble(), 'g', 15), q.field(6).asString());
                return r;
            };
            // The arguments after the two dates are the value kind, whether returns are taken in,
            // and 1 for summed rows. A summed row can mix agents, so its ISAGENTS has to be NULL;
            // a row that still named agent 41 would be filtered out and its quantity missed in the
            // comparison.
            const QString summetas =
                QStringLiteral("REALIZPRECGRUPBEZSUM(%1, %2, %3, 1) WHERE ISAGENTS IS NULL")
                    .arg(periods)
                    .arg(veids)
                    .arg(atgriesana);
            // The expected rows come from the full call, summed here in SQL. For sales alone the
            // returns are dropped by FLAG = 1 before the summing.
            const QStringList sagaidits = teksti(
                saraksts.arg(QStringLiteral("SUM(%1)").arg(v), kopa,
                             QStringLiteral("REALIZPRECGRUPBEZSUM(%1)%2")
                                 .arg(periods, atgriesana ? QString() : QStringLiteral(" WHERE FLAG = 1"))));
            ASSERT_EQ(sagaidits.size(), 3) << sagaidits.join('\n').toStdString();
            EXPECT_EQ(teksti(saraksts.arg(QStringLiteral("SUM(%1)").arg(v), kopa, summetas)), sagaidits);
            // one row per key: the water's two waybills of 10.03 and the bread's sale and return together
            EXPECT_EQ(skaitlis(z.conn(), QStringLiteral("SELECT COUNT(*) FROM ") + summetas),
                      double(sagaidits.size()));
        }
}

// The list of captions has as many entries as the last argument says, padded with empty strings. A
// month that the period only touches gets a caption too: 15.07.2023 to 10.06.2024 fills all
// twelve, from July to June.
TEST(MenesuKolonnas, CaptionsAndColumnsOfThePeriod) {
    EXPECT_EQ(MenesuVirsraksti(QDate(2023, 7, 15), QDate(2024, 6, 10), 12),
              (QStringList{"7.2023", "8.2023", "9.2023", "10.2023", "11.2023", "12.2023", "1.2024", "2.2024",
                           "3.2024", "4.2024", "5.2024", "6.2024"}));
    EXPECT_EQ(MenesuVirsraksti(QDate(2024, 3, 1), QDate(2024, 3, 31), 12),
              (QStringList{"3.2024", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(MenesuVirsraksti(QDate(2023, 11, 1), QDate(2024, 8, 31), 10),
              (QStringList{"11.2023", "12.2023", "1.2024", "2.2024", "3.2024", "4.2024", "5.2024", "6.2024",
                           "7.2024", "8.2024"}));
    // a thirteenth month gets no column
    EXPECT_EQ(MenesuVirsraksti(QDate(2024, 1, 1), QDate(2025, 1, 1), 12).last(), "12.2024");
    // Columns count from 0 and months go by the calendar, so 10.06.2024 is 12 + 6 - 7 = 11. The
    // first day of the period still matters: 14.07.2023 lies in the first month but before the
    // start and gives -1, as does 01.07.2024, which would be column 12.
    const QDate no(2023, 7, 15);
    EXPECT_EQ(MenesaKolonna(QDate(2023, 7, 15), no, 12), 0);
    EXPECT_EQ(MenesaKolonna(QDate(2024, 6, 10), no, 12), 11);
    EXPECT_EQ(MenesaKolonna(QDate(2023, 7, 14), no, 12), -1);
    EXPECT_EQ(MenesaKolonna(QDate(2024, 7, 1), no, 12), -1);
}

// Gives each test a form of its own with a fixed clock and a period that touches twelve calendar
// months, from July 2023 to June 2024. Tests that need a shorter period set it themselves.
class RealizPrecGrupTests : public RealizTests {
protected:
    void SetUp() override {
        RealizTests::SetUp();
        // The folder is a static setting that outlives the form, so TearDown clears it again and
        // later tests do not write into this test's folder.
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        forma = new TPrRealizPrecGrup(z.conn());
        // The print time comes from this clock; a fixed one keeps the dump equal to the golden
        // file on any day.
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 7, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(QDate(2023, 7, 15), QDate(2024, 6, 10));
        forma->UzstaditOpciju(QStringLiteral("NodaluKoks"), QVariantList{nodala, veikals, trese});
        forma->UzstaditVirsrakstu(QStringLiteral("REALIZĀCIJA PA PREČU GRUPĀM 15.07.2023 - 10.06.2024"));
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
    }
    // The printed lines as "name: month values … total", the zero months left out.
    static QStringList rindas(const rep::Document& d) {
        // The i-th text of each field belongs to the i-th printed line. value(i) gives an empty
        // string when a field has fewer texts, and this differs from "0.00", so a missing month
        // value shows up in the result instead of passing for a zero.
        const QStringList nosaukumi = textsOf(d, "Nosaukums");
        QStringList r;
        for (int i = 0; i < nosaukumi.size(); ++i) {
            QString s = nosaukumi[i] + QLatin1Char(':');
            for (int k = 1; k <= 12; ++k) {
                const QString v = textsOf(d, QStringLiteral("GrMEN_%1").arg(k)).value(i);
                if (v != QLatin1String("0.00")) s += QStringLiteral(" %1=%2").arg(k).arg(v);
            }
            r << s + QStringLiteral(" =") + textsOf(d, "GrKOPA").value(i);
        }
        return r;
    }
    TPrRealizPrecGrup* forma = nullptr;
};

TEST_F(RealizPrecGrupTests, PrintsTheMonthsOfAYearAcrossNewYearAndWritesTheSheet) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "MEN_1TXT"), QStringList{"7.2023"});
    EXPECT_EQ(textsOf(d, "MEN_12TXT"), QStringList{"6.2024"});
    // the first and the twelfth column filled; returns left out
    EXPECT_EQ(rindas(d), (QStringList{"A-1 Ūdens 0,5 l: 9=5.00 10=1.00 12=7.00 =13.00",
                                      "M-1 Maize: 1=3.00 9=6.00 =9.00"}));
    // 13.00 of water and 9.00 of bread.
    EXPECT_EQ(textsOf(d, "KopKOPA"), QStringList{"22.00"});
    EXPECT_EQ(textsOf(d, "lbAtgriesana"), QStringList{"Neņemt vērā atgriešanu"});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/realiz_prec_grup.dump"));
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrRealizPrecGrup REALIZĀCIJA PA PREČU GRUPĀM")), 1);

    const office::SheetTable t = lapa("RealizPrecGrup.XLSX");
    // Article, name, twelve months and the total. Month k therefore stands at index k + 1: index 2
    // is July 2023, index 10 is March 2024, the ninth month, and index 14 is the total.
    ASSERT_EQ(t.fieldNames.size(), 15);
    EXPECT_EQ(t.fieldNames.first(), "ARTIKULS");
    EXPECT_EQ(t.fieldNames.last(), "KOPA");
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.rows[1][0].toString(), "M-1");
    EXPECT_EQ(t.rows[1][1].toString(), "Maize");
    EXPECT_DOUBLE_EQ(t.rows[1][2].toDouble(), 3);
    EXPECT_DOUBLE_EQ(t.rows[1][10].toDouble(), 6);
    EXPECT_DOUBLE_EQ(t.rows[1][14].toDouble(), 9);
}

TEST_F(RealizPrecGrupTests, ReturnsGroupsAndGoodsWithoutSales) {
    // The return falls in March 2024, the ninth column, so bread goes from 6.00 to 5.00 there and
    // its total from 9.00 to 8.00. The option stays on for the rest of the test.
    forma->UzstaditOpciju(QStringLiteral("NemtAtgriesanu"), true);
    EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()).last(), "M-1 Maize: 1=3.00 9=5.00 =8.00");

    forma->UzstaditOpciju(QStringLiteral("Grupesana"), 1);
    EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()),
              (QStringList{"Dzērieni: 9=5.00 10=1.00 12=7.00 =13.00", "Maizes: 1=3.00 9=5.00 =8.00"}));

    // a period inside one month: one caption, the rest empty; with every goods item shown the
    // bread sold only before prints a line of zeros
    forma->UzstaditOpciju(QStringLiteral("Grupesana"), 0);
    forma->UzstaditOpciju(QStringLiteral("AriBezRealizacijas"), true);
    // Columns count from the start of the period, so the water sold in April moves from column 10
    // of the long period to column 1.
    forma->UzstaditPeriodu(QDate(2024, 4, 1), QDate(2024, 4, 30));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "MEN_1TXT"), QStringList{"4.2024"});
    EXPECT_EQ(textsOf(d, "MEN_2TXT"), QStringList{""});
    EXPECT_EQ(rindas(d), (QStringList{"A-1 Ūdens 0,5 l: 1=1.00 =1.00", "M-1 Maize: =0.00"}));
}

TEST_F(RealizPrecGrupTests, EachValueKind) {
    forma->UzstaditPeriodu(QDate(2024, 3, 1), QDate(2024, 3, 31));
    // With water alone there is one printed line, so GrMEN_1 has exactly one text to compare.
    forma->UzstaditNosacijumu(QStringLiteral("PrecuWhere"),
                              db::Condition().add(QStringLiteral("ISPRECE"), db::Op::Equal, {udens}));
    // Kinds 0 to 4 print the five figures that the procedure test works out for this line. A 7,
    // beyond those kinds, prints 5.00.
    const std::pair<int, const char*> veidi[] = {{0, "5.00"}, {1, "3.00"}, {2, "6.05"},
                                                 {3, "2.50"}, {4, "5.00"}, {7, "5.00"}};
    for (const auto& [veids, vertiba] : veidi) {
        forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), veids);
        EXPECT_EQ(textsOf(testlib::arSesiju(*forma).prepare(), "GrMEN_1"), QStringList{vertiba}) << veids;
    }
}

// The agent of the waybill is summed away, so its condition meets the rows before they are summed;
// the department, goods and client conditions meet the summed lines.
TEST_F(RealizPrecGrupTests, SelectionByDepartmentAgentAndClientCard) {
    forma->UzstaditPeriodu(QDate(2024, 3, 1), QDate(2024, 3, 31));
    // The two agents sit in different places: 41 on a waybill, 42 on a client's card. The first
    // picks the 4 bread of that waybill, the second whatever the client bought, 5 water and 2
    // bread.
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = 41 WHERE ISN = %1").arg(pzNeapstiprinata));
    saglabat(QStringLiteral("UPDATE N_KLIENT SET ISKLAGENTS = 42 WHERE ISN = %1").arg(klients));
    const auto agenti = [](const char* kolonna, qint64 agents) {
        return db::Condition().add(QString::fromLatin1(kolonna), db::Op::Equal, {agents});
    };
    const struct {
        const char* nosacijums;
        db::Condition c;
        QStringList rindas;
    } gadijumi[] = {
        {"NodaluWhere",
         db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals}),
         {"M-1 Maize: 1=4.00 =4.00"}},
        {"AgentuWhere", agenti("MY_PROC.ISAGENTS", 41), {"M-1 Maize: 1=4.00 =4.00"}},
        {"AgentuWhere",
         agenti("N_KLIENT.ISKLAGENTS", 42),
         {"A-1 Ūdens 0,5 l: 1=5.00 =5.00", "M-1 Maize: 1=2.00 =2.00"}},
        {"KlientuWhere",
         db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::Equal, {pircejs}),
         {"M-1 Maize: 1=4.00 =4.00"}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosacijums);
        forma->UzstaditNosacijumu(QString::fromLatin1(g.nosacijums), g.c);
        EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()), g.rindas);
        // An empty condition takes the case's own one off again; the form keeps conditions by
        // name, so a department left over from one case would narrow the next.
        forma->UzstaditNosacijumu(QString::fromLatin1(g.nosacijums), {});
    }
}

TEST_F(RealizPrecGrupTests, PurchaseAmountsHiddenFromUsersWhoMayNotSeeThem) {
    forma->UzstaditPeriodu(QDate(2024, 3, 1), QDate(2024, 3, 31));
    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 1);
    saglabat(QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = 'T' WHERE ISN = %1").arg(maize));
    // marked goods hidden from a user who may not see theirs: the line and the total, in print and file
    z.dati.NERIEPCENUIEZIM = true;
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    // The column total is hidden together with the line: if it were shown, taking the visible 3.00
    // from it would give the bread's amount away.
    EXPECT_EQ(textsOf(d, "GrMEN_1"), (QStringList{"3.00", "---"}));
    EXPECT_EQ(textsOf(d, "KopMEN_1"), QStringList{"---"});
    const office::SheetTable t = lapa("RealizPrecGrup.XLSX");
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_DOUBLE_EQ(t.rows[0][2].toDouble(), 3);
    EXPECT_DOUBLE_EQ(t.rows[1][2].toDouble(), 0); // a number column given no value reads 0
    // a user who may see none: every figure; the quantities stay shown
    z.dati.NERIEPCENUIEZIM = false;
    z.dati.NERADITIEPCENU = true;
    EXPECT_EQ(textsOf(testlib::arSesiju(*forma).prepare(), "GrMEN_1"), (QStringList{"---", "---"}));
    // The same user still sees quantities, since the restriction concerns the purchase amounts of
    // kind 1.
    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 0);
    EXPECT_EQ(textsOf(testlib::arSesiju(*forma).prepare(), "GrMEN_1"), (QStringList{"5.00", "6.00"}));
    z.dati.NERADITIEPCENU = false;
}

TEST_F(RealizPrecGrupTests, OrderByTotalRunsOneStatementPerDepartment) {
    forma->UzstaditPeriodu(QDate(2024, 3, 1), QDate(2024, 3, 31));
    forma->UzstaditOpciju(QStringLiteral("KartotPecGalaSummas"), true);
    // not applied: the departments are the procedure's arguments
    forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                              db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {trese}));
    forma->UzstaditOpciju(QStringLiteral("IezimetasNodalas"), QVariantList{nodala, veikals, trese});
    rep::Document d = testlib::arSesiju(*forma).prepare();
    // Three departments give three calls joined by two UNIONs. The condition set above names a
    // department without sales in March, so if it were applied, no lines would be left.
    EXPECT_EQ(forma->Vaicajums().count(QStringLiteral("REALIZPRECGRUP(")), 3);
    EXPECT_EQ(forma->Vaicajums().count(QStringLiteral(" UNION ")), 2);
    // smallest total first; bread sold in two departments (2 + 4) stays one line
    EXPECT_EQ(rindas(d), (QStringList{"A-1 Ūdens 0,5 l: 1=5.00 =5.00", "M-1 Maize: 1=6.00 =6.00"}));
    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 2); // sales with VAT: 6.05 against 12.10 + 4.84
    EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()),
              (QStringList{"A-1 Ūdens 0,5 l: 1=6.05 =6.05", "M-1 Maize: 1=16.94 =16.94"}));
    forma->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 0);
    // a department chosen twice counts once
    forma->UzstaditOpciju(QStringLiteral("IezimetasNodalas"), QVariantList{nodala, veikals, nodala});
    // If the repeated department were read twice, its sales would double: 10 water and 2 + 2 + 4 =
    // 8 bread.
    EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()),
              (QStringList{"A-1 Ūdens 0,5 l: 1=5.00 =5.00", "M-1 Maize: 1=6.00 =6.00"}));

    // nothing selected: the tree's first department alone
    forma->UzstaditOpciju(QStringLiteral("IezimetasNodalas"), QVariantList{});
    forma->UzstaditOpciju(QStringLiteral("NodaluKoks"), QVariantList{veikals, nodala});
    d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(forma->Vaicajums().count(QStringLiteral("REALIZPRECGRUP(")), 1);
    EXPECT_EQ(rindas(d), QStringList{"M-1 Maize: 1=4.00 =4.00"});

    // goods group lines keep their own order
    forma->UzstaditOpciju(QStringLiteral("Grupesana"), 1);
    // The document is not needed here; the run is made so that the form builds its statement,
    // whose ending is checked next. The order by total is still switched on at this point.
    testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(forma->Vaicajums().endsWith(QStringLiteral(" ORDER BY 1, 2 ")));
}

// With the order by the period total, a client's condition keeps some of a goods item's rows, so the
// total it orders by counts only those; a goods condition keeps a whole item or none of it.
TEST_F(RealizPrecGrupTests, OrderByTotalCountsTheRowsTheSelectionKeeps) {
    forma->UzstaditPeriodu(QDate(2024, 3, 1), QDate(2024, 3, 31));
    forma->UzstaditOpciju(QStringLiteral("KartotPecGalaSummas"), true);
    forma->UzstaditOpciju(QStringLiteral("IezimetasNodalas"), QVariantList{nodala, veikals, trese});
    // Doing the changes in a lambda called on the spot commits them together, ends the save scope
    // before the first report runs, and lets the new group's ISN be a constant.
    const qint64 grupa = [&] {
        db::SaveScope save(z.conn());
        const qint64 g = ins("INSERT INTO N_KLGRUP (GNOS) VALUES ('Vairumtirgotāji') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = %1, ISKLAGENTS = 42 WHERE ISN = %2")
                 .arg(g)
                 .arg(klients));
        exec(QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = 41 WHERE ISN = %1").arg(pzNeapstiprinata));
        // Links the bread itself to a client. The condition on ISPRKLIENT below therefore selects
        // goods, although it is set under KlientuWhere, and it keeps all 6 bread.
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = %1 WHERE ISN = %2").arg(pircejs).arg(maize));
        save.commit();
        return g;
    }();
    const auto viens = [](const char* kolonna, qint64 v) {
        return db::Condition().add(QString::fromLatin1(kolonna), db::Op::Equal, {v});
    };
    // the first client's 2 bread now order before the 5 water
    const QStringList pirmaKlienta = {"M-1 Maize: 1=2.00 =2.00", "A-1 Ūdens 0,5 l: 1=5.00 =5.00"};
    const QStringList maize6 = {"M-1 Maize: 1=6.00 =6.00"};
    const struct {
        const char* nosacijums;
        db::Condition c;
        QStringList rindas;
    } gadijumi[] = {
        {"KlientuWhere", viens("ISKLIENT", klients), pirmaKlienta},
        {"KlGrupuWhere", viens("ISKLGRUPA", grupa), pirmaKlienta},
        {"AgentuWhere", viens("N_KLIENT.ISKLAGENTS", 42), pirmaKlienta},
        {"AgentuWhere", viens("MY_PROC.ISAGENTS", 41), {"M-1 Maize: 1=4.00 =4.00"}},
        {"KlientuWhere", viens("ISPRKLIENT", pircejs), maize6},
        {"PrecuGrupuWhere", viens("ISPRGRUPA", maizes), maize6},
        {"PrecuWhere", viens("ISPRECE", maize), maize6},
    };
    for (const auto& g : gadijumi) {
        // Some cases share a condition name, so the condition's text is added to tell them apart
        // in a failure message.
        SCOPED_TRACE(std::string(g.nosacijums) + " " + g.c.text().toStdString());
        forma->UzstaditNosacijumu(QString::fromLatin1(g.nosacijums), g.c);
        EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()), g.rindas);
        forma->UzstaditNosacijumu(QString::fromLatin1(g.nosacijums), {});
    }
}

TEST_F(RealizPrecGrupTests, ARunAfterOneWithOtherColumnsReadsItsOwn) {
    // ordering by the total adds a result column before the calculated ones: each run of the same
    // window prints and writes its own rows, whatever the run before it read
    forma->UzstaditPeriodu(QDate(2024, 3, 1), QDate(2024, 3, 31));
    forma->UzstaditOpciju(QStringLiteral("IezimetasNodalas"), QVariantList{nodala, veikals, trese});
    // One list serves both orders: article A-1 comes before M-1, and the total 5 comes before 6.
    const QStringList visas = {"A-1 Ūdens 0,5 l: 1=5.00 =5.00", "M-1 Maize: 1=6.00 =6.00"};
    // Going there and back changes the columns in both directions, with the extra one appearing in
    // the second run and gone in the third.
    for (const bool pecSummas : {false, true, false}) {
        forma->UzstaditOpciju(QStringLiteral("KartotPecGalaSummas"), pecSummas);
        EXPECT_EQ(rindas(testlib::arSesiju(*forma).prepare()), visas) << pecSummas;
        const office::SheetTable t = lapa("RealizPrecGrup.XLSX");
        ASSERT_EQ(t.rows.size(), 2);
        EXPECT_EQ(t.rows[1][1].toString(), "Maize");
        // The period is one month, so the first month column and the total must both hold 6; a
        // value read from a neighbouring column would show up here.
        EXPECT_DOUBLE_EQ(t.rows[1][2].toDouble(), 6);
        EXPECT_DOUBLE_EQ(t.rows[1][14].toDouble(), 6);
    }
}

} // namespace
