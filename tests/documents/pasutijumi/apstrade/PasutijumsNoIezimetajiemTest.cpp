/*
 * Merges two marked orders into one new order with VeidotNoIezimetajiem and reads the outcome back
 * with SQL, then checks the delivery date that PiegadeVeikalaPecGrafika takes from a client's
 * schedule. SetUp commits orders a and b, uzdevums() builds the request that joins them, and
 * rindas() and galva() turn stored lines and headers into short texts to compare. The log is
 * checked as a difference from a count taken before the run. One test makes the database refuse a
 * line and expects the whole merge to be undone.
 */
#include "common/data/MainFormDati.h"
#include "documents/pasutijumi/apstrade/PasutijumsNoIezimetajiemDati.h"
#include "tests/documents/pasutijumi/apstrade/ApstradesVide.h"

#include "platform/core/Error.h"

namespace {

class NoIezimetajiemTests : public ApstradesVide {
protected:
    void SetUp() override {
        ApstradesVide::SetUp();
        pc = prece("ART-C");
        // Order a has no comment and b has one, so a single run shows both the filling of an empty
        // comment and the keeping of an existing one.
        a = pasutijums("A-1", QDate(2026, 12, 10), "PIEGADPIRCEJS=2, KOMENTARS=NULL");
        b = pasutijums("B-2", QDate(2026, 12, 11), "PIEGADPIRCEJS=2, KOMENTARS='jau'");
        // The lines cover the merging cases: ART-A at two prices, ART-B with two discounts and
        // ART-C with quantity 0.
        rinda(a, pa, 3, 10);
        rinda(a, pb, 2, 5);
        rinda(b, pa, 5, 20);
        rinda(b, pb, 1, 5, -10);
        rinda(b, pc, 0, 4);
        commit();
    }
    // The marked orders travel as a comma-separated key list. Order a is also the current one, and
    // the new number KOP-A-1 carries its number.
    ApvienosanasUzdevums uzdevums() {
        ApvienosanasUzdevums u;
        u.IezimetieISN = QStringLiteral("%1,%2").arg(a).arg(b);
        u.IsKlients = k2;
        u.IsNodala = nodB;
        u.TekosaisPasutijums = a;
        u.Sodien = QDate(2026, 12, 14);
        return u;
    }
    QStringList rindas(int h) {
        QStringList r;
        // Sorting by article and then discount makes the result independent of the order of
        // insertion; ART-B at -10 therefore comes before ART-B at 0.
        db::Query q(c(),
                    "SELECT G.ARTIKULS, L.DAUDZUMS, L.CENA, L.ATLAIDE FROM O_PASPRC L JOIN N_KLPREC G ON "
                    "G.ISN = L.ISPRECE WHERE L.ISPASPAV = :H ORDER BY G.ARTIKULS, L.ATLAIDE");
        q.setParam(u"H", h);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2 @%3 %4")
                     .arg(q.field(0).asString().trimmed())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble());
        return r;
    }
    QString galva(int h) {
        // In SQL a NULL makes the whole concatenation NULL, so the two columns that may be empty
        // are replaced first; an order the merge has not touched reads as "|0|2".
        return db::scalar<QString>(
            c(),
            "SELECT COALESCE(KOMENTARS, '') || '|' || COALESCE(ISNODALAUZ, 0) || '|' || "
            "PIEGADPIRCEJS FROM O_PASPAV WHERE ISN = :H",
            {{"H", h}});
    }
    // Counts the log rows with TAUSTINS 'L' over the whole table, so a caller must take the count
    // before the run and compare the difference.
    int lRindas() { return db::scalar<int>(c(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L'"); }
    int pc = 0, a = 0, b = 0;
};

TEST_F(NoIezimetajiemTests, WeightedLinesCommentsOnlyWhereEmptyAndTheChosenChanges) {
    ApvienosanasUzdevums u = uzdevums();
    // These two options change the source orders: ISNODALAUZ receives the new order's department,
    // and PIEGADPIRCEJS goes from 2 to 1. The new order itself keeps kind 2.
    u.KopetNodaluUz = true;
    u.MainitVeidu = 1;
    const int lSakuma = lRindas();
    QStringList teikts;
    const ApvienosanasRezultats r =
        VeidotNoIezimetajiem(c(), d.LietotajaDati(), u, [&](const QString& z) { teikts << z; });
    EXPECT_TRUE(teikts.isEmpty());
    EXPECT_EQ(r.NR_PAVADZ, QStringLiteral("KOP-A-1"));
    // 3 at 10 and 5 at 20 give 8 at 16.25; another discount is another line; a zero quantity costs 0
    EXPECT_EQ(rindas(r.ISN),
              (QStringList{"ART-A 8 @16.25 0", "ART-B 1 @5 -10", "ART-B 2 @5 0", "ART-C 0 @0 0"}));
    EXPECT_EQ(r.Rindas, 4);
    EXPECT_EQ(galva(a), QStringLiteral("Apvienots uz KOP-A-1|%1|1").arg(nodB));
    EXPECT_EQ(galva(b), QStringLiteral("jau|%1|1").arg(nodB));
    EXPECT_EQ(db::scalar<QString>(c(),
                                  "SELECT ISKLIENT || '|' || ISNODALA || '|' || PIEGADPIRCEJS FROM O_PASPAV "
                                  "WHERE ISN = :H",
                                  {{"H", r.ISN}}),
              QStringLiteral("%1|%2|2").arg(k2).arg(nodB));
    // The delivery date is the day after Sodien: the 14th gives the 15th.
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT DAT_PIEGADE FROM O_PASPAV WHERE ISN = :H", {{"H", r.ISN}}),
              QDate(2026, 12, 15));
    // There is one log row for each sort of change (comment, department, kind), not one for each
    // order, hence 3 although two orders were changed.
    EXPECT_EQ(lRindas(), lSakuma + 3);

    // without the changes asked: comments only
    const int lBija = lRindas();
    // Puts the headers back to their starting state, but with b's comment empty as well, so this
    // time b gets the text too.
    izpildit("UPDATE O_PASPAV SET KOMENTARS = NULL, ISNODALAUZ = NULL, PIEGADPIRCEJS = 2");
    VeidotNoIezimetajiem(c(), d.LietotajaDati(), uzdevums(), {});
    EXPECT_EQ(galva(b), QStringLiteral("Apvienots uz KOP-A-1|0|2"));
    EXPECT_EQ(lRindas(), lBija + 1);
}

TEST_F(NoIezimetajiemTests, SupplierCheckLeavesOutOtherSuppliersGoods) {
    // SORTIM_PIEGAD on the ordering client turns the supplier check on. Of the three goods only
    // ART-A, supplied by k1, passes.
    izpildit("UPDATE N_KLIENT SET SORTIM_PIEGAD = 'T' WHERE ISN = :K", {{"K", k2}});
    izpildit("UPDATE N_KLPREC SET ISPRKLIENT = :K WHERE ISN = :P", {{"K", k1}, {"P", pa}});
    izpildit("UPDATE N_KLPREC SET ISPRKLIENT = :K, GNOS = 'Bēte' WHERE ISN = :P", {{"K", k3}, {"P", pb}});
    QStringList teikts;
    const ApvienosanasRezultats r =
        VeidotNoIezimetajiem(c(), d.LietotajaDati(), uzdevums(), [&](const QString& z) { teikts << z; });
    EXPECT_EQ(rindas(r.ISN), (QStringList{"ART-A 8 @16.25 0"}));
    // The message comes once for each source line left out, not once for each goods item: ART-B
    // stands in both orders and is named twice.
    EXPECT_EQ(teikts, (QStringList{"Prece ART-B Bēte netiks iekļauta - nesakrīt piegādātāji !!!",
                                   "Prece ART-B Bēte netiks iekļauta - nesakrīt piegādātāji !!!",
                                   "Prece ART-C P netiks iekļauta - nesakrīt piegādātāji !!!"}));
}

TEST_F(NoIezimetajiemTests, AFailingLineLeavesNothingOfTheRun) {
    const int galvas = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPAV");
    const int lBija = lRindas();
    // Rows with TAUSTINS 'J' are counted as well, so a log entry surviving from the failed run
    // would show here.
    const int jBija = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J'");
    izpildit("CREATE EXCEPTION APV_TESTS 'atteikts'");
    // The exception is committed before the trigger is created because the trigger body refers to
    // it.
    commit();
    // Only ART-C is refused, so the failure concerns one line of the new order while the other
    // goods would be accepted.
    izpildit(QStringLiteral(
                 "CREATE TRIGGER APV_TESTS_BI FOR O_PASPRC BEFORE INSERT AS BEGIN IF (NEW.ISPRECE = %1) "
                 "THEN EXCEPTION APV_TESTS; END")
                 .arg(pc));
    commit();
    ApvienosanasUzdevums u = uzdevums();
    u.KopetNodaluUz = true;
    EXPECT_THROW(VeidotNoIezimetajiem(c(), d.LietotajaDati(), u, {}), core::Error);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PASPAV"), galvas);
    // Order a has no comment, no target department and still kind 2, although the request asked
    // for the department to be copied.
    EXPECT_EQ(galva(a), QStringLiteral("|0|2"));
    EXPECT_EQ(lRindas(), lBija);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J'"), jBija);
    // a key list that is not keys reaches no statement
    u.IezimetieISN = QStringLiteral("1) OR (1=1");
    EXPECT_THROW(VeidotNoIezimetajiem(c(), d.LietotajaDati(), u, {}), core::Error);
}

TEST_F(NoIezimetajiemTests, DeliveryToShopFromTheSchedule) {
    // 14 December 2026 is a Monday, which matches DIENA_DATUMS 1 in the rows below.
    const QDate pirmdiena(2026, 12, 14);
    // no row for the weekday: no date
    EXPECT_FALSE(PiegadeVeikalaPecGrafika(c(), k2, nodB, pirmdiena).isValid());
    // delivery on Thursdays (kind 2, day 4) and the next day (kind 1): the earliest after today
    izpildit("INSERT INTO N_KLPASGRAF (ISKLIENT, DIENA_DATUMS, PIEGADE, PIEG_TERMINS_FLAG, NODALAS) VALUES "
             "(:K, 1, "
             "4, 2, :N)",
             {{"K", k2}, {"N", QStringLiteral("|%1|").arg(nodB)}});
    // The first Thursday after Monday the 14th is the 17th.
    EXPECT_EQ(PiegadeVeikalaPecGrafika(c(), k2, nodB, pirmdiena), QDate(2026, 12, 17));
    // The department number is prefixed with a 1 inside the bars: were nodB 2, the list would be
    // "|12|", which must not match department 2. A match on digits alone would wrongly give the
    // 15th.
    izpildit("INSERT INTO N_KLPASGRAF (ISKLIENT, DIENA_DATUMS, PIEGADE, PIEG_TERMINS_FLAG, NODALAS) VALUES "
             "(:K, 1, "
             "0, 1, :N)",
             {{"K", k2}, {"N", QStringLiteral("|1%1|").arg(nodB)}});
    EXPECT_EQ(PiegadeVeikalaPecGrafika(c(), k2, nodB, pirmdiena), QDate(2026, 12, 17)); // another department
    // Now both rows apply to nodB, and the next day, the 15th, wins over Thursday the 17th.
    izpildit("UPDATE N_KLPASGRAF SET NODALAS = :N", {{"N", QStringLiteral("|%1|").arg(nodB)}});
    EXPECT_EQ(PiegadeVeikalaPecGrafika(c(), k2, nodB, pirmdiena), QDate(2026, 12, 15));
}

} // namespace
