/*
 * Books payments for a received waybill through ApmaksatSanemPavadzimi and checks what reaches the
 * payment, its link to the waybill, the waybill header and the log. The fixture makes a waybill
 * with a set total and a filled-in payment request, from which each test changes the sum or a
 * flag. The tests cover rounding and overpayment, paying in parts, refused input and a write that
 * fails part way.
 */
#include "documents/sanemsana/SanemApmaksa.h"
#include "SanemsanaVide.h"

namespace {

class SanemApmaksaT : public SanemsanaVide {
protected:
    // Sets KOPSUMMA directly, without lines, so the amount owed is exactly the given total.
    // Payment kind 1 differs from the 3 that apmaksa() sends, which lets a test see that the
    // header took over the new kind.
    int paradaPZ(double kopsumma, const QDate& d = QDate(2024, 3, 5)) {
        const int h = galva("AP-1", d, 0, 0, "KOPSUMMA=:K, ISAPMAKSVEIDS=1", {{"K", kopsumma}});
        commit();
        return h;
    }
    // The sum stays text, as typed, because reading it as a number is part of what is tested. The
    // payment date differs from the waybill date, so a lock can hit one without the other.
    SanemApmaksa apmaksa(const QString& summa, const QDate& d = QDate(2024, 3, 20)) {
        SanemApmaksa a;
        a.summa = summa;
        a.datums = d;
        a.dokuments = "MAKSAJUMS-12345678901"; // 21 characters
        a.veids = 3;
        a.debets = "5310";
        a.kredits = "2620";
        return a;
    }
    // The column name goes straight into the SQL, so pass only fixed names of numeric columns.
    double pz(const char* k, int h) {
        return skaitlis(QString("SELECT %1 FROM O_PAVADZ WHERE ISN = :H").arg(k), {{"H", h}});
    }
    double apm(const char* k, int a) {
        return skaitlis(QString("SELECT %1 FROM O_APMAKS WHERE ISN = :A").arg(k), {{"A", a}});
    }
};

// The payment takes at most what is owed and the excess goes to PARPALIKUM: 120 against 100 gives
// 100 and 20. An excess of 0.005 is dropped as rounding, while 0.02 is kept. Both the point and
// the comma are accepted as separator.
TEST_F(SanemApmaksaT, PartFullOverpaidAndTheRoundingBorder) {
    const struct {
        const char* summa;
        double maksajums, parpalikums, apmaksats;
    } cases[] = {
        {"100", 100, 0, 100},       {"120", 100, 20, 100}, {"100.005", 100, 0, 100},
        {"100,02", 100, 0.02, 100}, {"40", 40, 0, 40},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.summa);
        const int h = paradaPZ(100);
        int a = 0;
        ASSERT_EQ(ApmaksatSanemPavadzimi(d, c(), h, apmaksa(cs.summa), &a).nr, 0);
        EXPECT_EQ(apm("APMAKS_SUM", a), cs.maksajums);
        // Compared with a tolerance because 100.02 - 100 is not exactly 0.02 in binary floating
        // point.
        EXPECT_NEAR(apm("PARPALIKUM", a), cs.parpalikums, 1e-9);
        EXPECT_EQ(apm("SANEM_IZR", a), 1);
        EXPECT_EQ(skaitlis("SELECT SUMMA FROM O_APMPAV WHERE ISAPMAKS = :A AND ISPAVADZ = :H",
                           {{"A", a}, {"H", h}}),
                  cs.maksajums);
        EXPECT_EQ(pz("APMAKS_SUM", h), cs.apmaksats);
        EXPECT_EQ(operacijas("J", a), 1);
    }
}

TEST_F(SanemApmaksaT, RestPaidLaterLongNumberCutAndPaidWaybillRefused) {
    const int h = paradaPZ(100);
    int a = 0;
    ASSERT_EQ(ApmaksatSanemPavadzimi(d, c(), h, apmaksa("40"), &a).nr, 0);
    // The debt is the total less what is already paid, 100 - 40 = 60. Paying that closes the
    // waybill, so even a further 1 is refused.
    EXPECT_EQ(SanemPavadzParads(c(), h), 60);
    ASSERT_EQ(ApmaksatSanemPavadzimi(d, c(), h, apmaksa("60")).nr, 0);
    EXPECT_EQ(pz("APMAKS_SUM", h), 100);
    EXPECT_EQ(ApmaksatSanemPavadzimi(d, c(), h, apmaksa("1")).atslega, "Apmakstpabvadzmi1Click");
    // The 21 characters are cut to the first 15, alike in the payment and in the waybill header.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT APMAKS_DOK FROM O_APMAKS WHERE ISN = :A", {{"A", a}}),
              "MAKSAJUMS-12345");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT APMAKS_DOK FROM O_PAVADZ WHERE ISN = :H", {{"H", h}}),
              "MAKSAJUMS-12345");
    EXPECT_EQ(pz("ISAPMAKSVEIDS", h), 3);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS"), 2);
}

TEST_F(SanemApmaksaT, NotANumberAndLockedDateWriteNothingUnlessTheSettingAllows) {
    const int h = paradaPZ(100);
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2024, 3, 20)}});
    commit();
    // The payment date is already locked here, yet the answer points to the sum field: the bad
    // number is reported before the lock.
    EXPECT_EQ(ApmaksatSanemPavadzimi(d, c(), h, apmaksa("12a")).fokuss, "shSumma");
    EXPECT_EQ(ApmaksatSanemPavadzimi(d, c(), h, apmaksa("10")).teksts,
              "Datums ir bloķēts, apmaksu izdarīt nedrīkst !!!");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS"), 0);
    EXPECT_EQ(pz("APMAKS_SUM", h), 0);
    izpildit("UPDATE N_ISI2 SET ISILAUTAPMAKSAT = 'T'");
    commit();
    // The same sum and date that were refused above now pass, so the setting alone lifts the lock.
    // The neapstiprinata flag is stored as NELEGALIZ 'T'.
    SanemApmaksa a = apmaksa("10");
    a.neapstiprinata = true;
    int isn = 0;
    ASSERT_EQ(ApmaksatSanemPavadzimi(d, c(), h, a, &isn).nr, 0);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT NELEGALIZ FROM O_APMAKS WHERE ISN = :A", {{"A", isn}}), "T");
}

TEST_F(SanemApmaksaT, AFailingWriteLeavesNoPaymentNoLinkNoLogRow) {
    const int h = paradaPZ(100);
    definet({"CREATE EXCEPTION APMAKSA_TESTS 'tests'",
             "CREATE TRIGGER APMAKSA_TESTS_BI FOR O_APMPAV ACTIVE BEFORE INSERT POSITION 50 AS BEGIN "
             "EXCEPTION APMAKSA_TESTS; END"});
    EXPECT_THROW(ApmaksatSanemPavadzimi(d, c(), h, apmaksa("50")), core::Error);
    // The commit would make permanent anything the failed call had left in the transaction, so the
    // zero counts show that it undid its own writes.
    commit();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_APMAKS"), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_APMAKS'"), 0);
    EXPECT_EQ(pz("APMAKS_SUM", h), 0);
}

} // namespace
