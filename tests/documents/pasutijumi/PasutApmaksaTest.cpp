/*
 * Pays orders in a test database and reads the outcome back by SQL. A test creates an order, fills
 * a payment request through maksa and hands it to PasutApmaksat, whose empty return text means
 * success, while other texts tell why it refused. The checks then compare the order's paid sum in
 * O_PASPAV, the payments in O_APMAKS, their links to the order in O_APMPAV and the log rows in
 * O_OPERACIJAS.
 */
#include "documents/pasutijumi/PasutApmaksa.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"

namespace {

class PasutApmaksaTests : public PasutijumuVide {
protected:
    // Counts links, not payments: an amount that is wholly surplus has a row in O_APMAKS and none
    // here. PASUTIJUMS = 'T' keeps out rows with the same ISPAVADZ value that are not marked as an
    // order's.
    int maksajumi(int h) {
        return int(
            skaitlis("SELECT COUNT(*) FROM O_APMPAV WHERE ISPAVADZ = :H AND PASUTIJUMS = 'T'", {{"H", h}}));
    }
    double apmaksats(int h) { return skaitlis("SELECT APMAKS_SUM FROM O_PASPAV WHERE ISN = :H", {{"H", h}}); }
    // Summas and Veidi go together by index. Amounts stay text as typed, so a test can pass a
    // decimal comma or a word. The third is fixed at "0" and has to be set afterwards.
    PasutApmaksa maksa(const QString& s1, const QString& s2 = QStringLiteral("0"), int virziens = 2) {
        PasutApmaksa a;
        a.Summas = {s1, s2, QStringLiteral("0")};
        a.Veidi = {apmaksa, otrsVeids, apmaksa};
        a.Datums = QDate(2024, 3, 5);
        a.Dokuments = QStringLiteral("P-1");
        a.Virziens = virziens;
        return a;
    }
    void SetUp() override {
        PasutijumuVide::SetUp();
        otrsVeids = ievietot("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('Kase')");
        commit();
    }
    // pedejaApmaksa is the highest O_APMAKS key left by the previous case of the split test.
    // GoogleTest builds a new fixture per test, so it begins at 0 there.
    int otrsVeids = 0, pedejaApmaksa = 0;
};

// The rest must be worked out to whole cents: a plain double subtraction 100 - 99.98 gives about
// 0.019999999999996, which EXPECT_DOUBLE_EQ would not take for 0.02.
TEST_F(PasutApmaksaTests, PaidAroundTheCentBorderAndDirectionByKind) {
    struct Gadijums {
        double kopsumma, apmaksats;
        int veids;
        bool pilniba;
        double atlikums;
        // Kind 1 expects direction 1; kinds 2, 3 and 4 expect 2, whatever the sign of the rest.
        int virziens;
    } gadijumi[] = {
        {100.00, 99.995, 1, true, 0.0, 1},    // within a cent counts as paid
        {100.00, 99.98, 2, false, 0.02, 2},   // two cents open the dialog
        {100.00, 120.00, 3, false, -20.0, 2}, // overpaid: the negative rest is offered
        {50.00, 0, 4, false, 50.0, 2},
    };
    for (const Gadijums& g : gadijumi) {
        const int h = pasutijums(QStringLiteral("A%1").arg(g.veids), QDate(2024, 3, 5),
                                 QStringLiteral("KOPSUMMA=:K, APMAKS_SUM=:A, PIEGADPIRCEJS=:V"),
                                 {{"K", g.kopsumma}, {"A", g.apmaksats}, {"V", g.veids}});
        const PasutApmaksasSakums s = PasutApmaksasStavoklis(c(), h);
        SCOPED_TRACE(g.veids);
        EXPECT_TRUE(s.ir);
        EXPECT_EQ(s.apmaksatsPilniba(), g.pilniba);
        if (!g.pilniba) {
            EXPECT_DOUBLE_EQ(s.atlikums(), g.atlikums);
        }
        EXPECT_EQ(s.virziens, g.virziens);
        EXPECT_EQ(s.veids, apmaksa);
    }
    EXPECT_FALSE(PasutApmaksasStavoklis(c(), 999999).ir);
}

// Paid 10 plus 60.5 plus 29.5 reaches exactly 100, so both amounts apply in full; one is typed
// with a comma and the other with a point.
TEST_F(PasutApmaksaTests, EachAmountIsAPaymentLinkedToTheOrder) {
    const int h =
        pasutijums(QStringLiteral("7&8"), QDate(2024, 3, 5), QStringLiteral("KOPSUMMA=100, APMAKS_SUM=10"));
    commit();
    EXPECT_EQ(
        PasutApmaksat(c(), d.LietotajaDati(), h, maksa(QStringLiteral("60,5"), QStringLiteral("29.5"), 1)),
        QString());
    EXPECT_DOUBLE_EQ(apmaksats(h), 100.0);
    EXPECT_EQ(maksajumi(h), 2);
    db::Query q(c(),
                QStringLiteral("SELECT A.APMAKS_SUM, A.SANEM_IZR, A.ISKLIENT, A.ISNODALA, A.ISAGENTS, "
                               "A.ISAPMAKSVEIDS, P.SUMMA, P.NR_PAVADZ FROM O_APMAKS A JOIN O_APMPAV P ON "
                               "P.ISAPMAKS = A.ISN WHERE P.ISPAVADZ = :H ORDER BY A.ISN"));
    q.setParam(u"H", h);
    q.open();
    EXPECT_DOUBLE_EQ(q.field(0).asDouble(), 60.5);
    EXPECT_EQ(q.field(1).asInt(), 1);
    EXPECT_EQ(q.field(2).asInt(), k1);
    EXPECT_EQ(q.field(3).asInt(), nodA);
    EXPECT_EQ(q.field(4).asInt(), agents);
    EXPECT_EQ(q.field(5).asInt(), apmaksa);
    EXPECT_DOUBLE_EQ(q.field(6).asDouble(), 60.5);
    EXPECT_EQ(q.field(7).asString(), QStringLiteral("7&8"));
    q.next();
    // The second row carries the second kind, which shows that amounts and kinds are paired by
    // position.
    EXPECT_EQ(q.field(5).asInt(), otrsVeids);
    q.close();
    // the order takes the last payment as its latest
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT APMAKS_DOK FROM O_PASPAV WHERE ISN=:H", {{"H", h}}), "P-1");
    EXPECT_EQ(skaitlis("SELECT ISAPMAKSVEIDS FROM O_PASPAV WHERE ISN=:H", {{"H", h}}), otrsVeids);
    // Two payments give two log rows; one row for the whole click would fail here.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='J' AND BAZE='O_APMAKS'"), 2);

    // an overpaid order's negative rest is paid back and lowers the paid sum; zero and text do nothing
    const int p =
        pasutijums(QStringLiteral("B"), QDate(2024, 3, 5), QStringLiteral("KOPSUMMA=100, APMAKS_SUM=120"));
    // 120 - 20 brings the paid sum to 100. The word in the second amount is skipped without an
    // error text, so one link is expected and not two.
    EXPECT_EQ(PasutApmaksat(c(), d.LietotajaDati(), p, maksa(QStringLiteral("-20"), QStringLiteral("nav"))),
              QString());
    EXPECT_DOUBLE_EQ(apmaksats(p), 100.0);
    EXPECT_EQ(maksajumi(p), 1);
    EXPECT_EQ(skaitlis("SELECT SANEM_IZR FROM O_APMAKS A JOIN O_APMPAV P ON P.ISAPMAKS=A.ISN WHERE "
                       "P.ISPAVADZ=:H",
                       {{"H", p}}),
              2);
}

TEST_F(PasutApmaksaTests, SumsSplitIntoAppliedPartAndSurplus) {
    struct Gadijums {
        double kopsumma, apmaksats;
        QString s1, s2, s3;
        // per written payment: the part paying the order and the surplus
        std::vector<std::pair<double, double>> maksajumi;
        // The order's paid sum afterwards, which grows by the applied parts alone. In the last
        // case 0.015 is rounded to 0.02: 0.01 brings 99.99 to 100 and the other 0.01 is surplus.
        double beigas;
    } gadijumi[] = {
        {100, 30, "70", "0", "0", {{70, 0}}, 100},
        {100, 0, "60", "50", "0", {{60, 0}, {40, 10}}, 100},
        {100, 0, "60", "50", "25", {{60, 0}, {40, 10}, {0, 25}}, 100}, // the rest already below 0
        {100, 100, "15", "", "", {{0, 15}}, 100},                      // nothing left: all surplus
        {100, 0, " 12,5 ", "nav", "0", {{12.5, 0}}, 12.5},             // not a number is skipped
        {100, 0, "0", "0,00", "0", {}, 0},
        {100, 99.99, "0.015", "0", "0", {{0.01, 0.01}}, 100}, // cents by the money rule
    };
    // An amount is taken against what the ones before it left. With 60, 50 and 25 on an unpaid
    // order of 100, the first applies 60, the second 40 with 10 over, and the third is surplus in
    // full.
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE((g.s1 + "/" + g.s2 + "/" + g.s3).toStdString());
        const int h =
            pasutijums(QStringLiteral("S"), QDate(2024, 3, 5), QStringLiteral("KOPSUMMA=:K, APMAKS_SUM=:A"),
                       {{"K", g.kopsumma}, {"A", g.apmaksats}});
        PasutApmaksa a = maksa(g.s1, g.s2);
        a.Summas[2] = g.s3;
        // Both options are expected on every payment of the request, surplus-only ones included:
        // Neapstiprinata as NELEGALIZ 'T' and Debets unchanged.
        a.Neapstiprinata = true;
        a.Debets = QStringLiteral("2310");
        EXPECT_EQ(PasutApmaksat(c(), d.LietotajaDati(), h, a), QString());
        // For a surplus without a link the SUM over no rows is NULL, and the field is then
        // expected to read as 0.
        db::Query q(c(), QStringLiteral("SELECT A.APMAKS_SUM, A.PARPALIKUM, A.NELEGALIZ, A.DEBETS, "
                                        "(SELECT SUM(P.SUMMA) FROM O_APMPAV P WHERE P.ISAPMAKS = A.ISN AND "
                                        "P.ISPAVADZ = :H AND P.PASUTIJUMS = 'T') FROM O_APMAKS A WHERE "
                                        "A.APMAKS_DOK = 'P-1' AND A.ISN > :NO ORDER BY A.ISN"));
        // All cases use document P-1, so the lower key bound is what keeps payments of earlier
        // cases out of the result.
        q.setParams({{"H", h}, {"NO", pedejaApmaksa}});
        q.open();
        for (const auto& [dala, parpalikums] : g.maksajumi) {
            ASSERT_FALSE(q.eof());
            EXPECT_DOUBLE_EQ(q.field(0).asDouble(), dala);
            EXPECT_DOUBLE_EQ(q.field(1).asDouble(), parpalikums);
            EXPECT_EQ(q.field(2).asString(), "T");
            EXPECT_EQ(q.field(3).asString(), "2310");
            EXPECT_DOUBLE_EQ(q.field(4).asDouble(), dala); // a surplus alone gets no link
            q.next();
        }
        EXPECT_TRUE(q.eof());
        q.close();
        pedejaApmaksa = int(skaitlis("SELECT COALESCE(MAX(ISN), 0) FROM O_APMAKS"));
        EXPECT_DOUBLE_EQ(apmaksats(h), g.beigas);
    }
}

TEST_F(PasutApmaksaTests, TodayOnlyUserAndLockedDay) {
    const int h =
        pasutijums(QStringLiteral("T"), QDate(2024, 3, 5), QStringLiteral("KOPSUMMA=100, APMAKS_SUM=0"));
    commit();
    PasutApmaksa a = maksa(QStringLiteral("40"));
    // The request still has the date 5 March 2024 and is refused; the same request passes once the
    // date is today's.
    a.TikaiTekosaDiena = true;
    EXPECT_EQ(PasutApmaksat(c(), d.LietotajaDati(), h, a),
              QStringLiteral("Jums atļauts ievadīt tikai ar tekošās dienas datumu !!!"));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS"), 0);
    a.Datums = QDate::currentDate();
    EXPECT_EQ(PasutApmaksat(c(), d.LietotajaDati(), h, a), QString());
    EXPECT_DOUBLE_EQ(apmaksats(h), 40.0);
}

TEST_F(PasutApmaksaTests, LockedDayOrFailedLinkKeepsNothing) {
    const int h =
        pasutijums(QStringLiteral("C"), QDate(2024, 3, 5), QStringLiteral("KOPSUMMA=100, APMAKS_SUM=0"));
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2024-03-05', 'T')");
    // A 'T' row in O_DIENAS locks the day, and the lock blocks payments while ISILAUTAPMAKSAT is
    // 'F'. Setting it to 'T' further down lets the same date through.
    izpildit("UPDATE OR INSERT INTO N_ISI2 (ISN, ISILAUTAPMAKSAT) VALUES (10, 'F') MATCHING (ISN)");
    commit();
    EXPECT_EQ(PasutApmaksat(c(), d.LietotajaDati(), h, maksa(QStringLiteral("40"))),
              QStringLiteral("Datums ir bloķēts, apmaksu izdarīt nedrīkst !!!"));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS"), 0);
    izpildit("UPDATE N_ISI2 SET ISILAUTAPMAKSAT = 'T'");
    commit();

    // Committed first so that the trigger's body can refer to the exception. The trigger refuses
    // the link row, so the payment and log rows of the same call must be undone with it.
    izpildit("CREATE EXCEPTION APM_TESTS 'atteikts'");
    commit();
    izpildit("CREATE TRIGGER APM_TESTS_BI FOR O_APMPAV BEFORE INSERT AS BEGIN EXCEPTION APM_TESTS; END");
    commit();
    // another window's change pending in the shared transaction outlives the failed click
    izpildit("UPDATE O_PASPAV SET KOMENTARS = 'gaida' WHERE ISN = :H", {{"H", h}});
    // A plain rollback of the transaction would also remove the pending KOMENTARS change, so the
    // failed call may take back no more than its own writes.
    EXPECT_THROW(PasutApmaksat(c(), d.LietotajaDati(), h, maksa(QStringLiteral("40"))), db::Error);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS"), 0);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT KOMENTARS FROM O_PASPAV WHERE ISN=:H", {{"H", h}}), "gaida");
    EXPECT_DOUBLE_EQ(apmaksats(h), 0.0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE='O_APMAKS'"), 0);
    izpildit("DROP TRIGGER APM_TESTS_BI");
    commit();
    EXPECT_EQ(PasutApmaksat(c(), d.LietotajaDati(), h, maksa(QStringLiteral("40"))), QString());
    EXPECT_DOUBLE_EQ(apmaksats(h), 40.0);
}

TEST_F(PasutApmaksaTests, OfferHoldsTheOrderUntilPaid) {
    const int h =
        pasutijums(QStringLiteral("D"), QDate(2024, 3, 5), QStringLiteral("KOPSUMMA=100, APMAKS_SUM=0"));
    commit();
    auto otra = tdb.connect();
    {
        // the offer read under its lock: another workstation's payment fails with nothing written
        db::SaveScope turet(c());
        EXPECT_DOUBLE_EQ(PasutApmaksasStavoklis(c(), h, true).atlikums(), 100);
        EXPECT_THROW(PasutApmaksat(*otra, d.LietotajaDati(), h, maksa(QStringLiteral("100"))), db::Error);
        // The connection holding the lock can still pay, so offer and payment fit in one unit.
        EXPECT_EQ(PasutApmaksat(c(), d.LietotajaDati(), h, maksa(QStringLiteral("100"))), QString());
        turet.commit();
    }
    EXPECT_DOUBLE_EQ(apmaksats(h), 100);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS"), 1);
    // once the unit is over the order is free again
    otra->shared().commitRetaining();
    // An accepted payment from the other connection proves that the lock is gone; its amount is of
    // no further interest.
    EXPECT_EQ(PasutApmaksat(*otra, d.LietotajaDati(), h, maksa(QStringLiteral("-1"))), QString());
}

} // namespace
