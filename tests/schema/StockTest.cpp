/*
 * Checks the stock procedures against one small ledger whose balances can be worked out by hand.
 * SetUp writes the documents before each StockDb test, and a test may add acts or sales of its own
 * before it calls a procedure by name. The rule behind most figures is that an act's count
 * replaces what came before it, up to the end of the act's day, and later documents add to or
 * subtract from that count. Changing any document in SetUp shifts expected values in several tests
 * at once.
 */
#include "SchemaFixture.h"

namespace {
// kCert stands for a real certificate; 0 and 1 on a line both mean none.
const int kGoods = 100, kDept = 20, kOther = 21, kCert = 50;
}

// One document of each kind around a stock-taking act of 10.03.2024 (count 20).
class StockDb : public SchemaDb {
protected:
    // By 9 March kDept holds 10 + 5 + 4 - 3 - 1 - 2 - 1 + 4 = 16, of which 5 is unapproved and 11
    // approved.
    void SetUp() override {
        receipt(kDept, day(1, 3), "F", kGoods, 10);
        receipt(kDept, day(1, 3), "T", kGoods, 5, 0); // not approved, no certificate
        receipt(kDept, day(2, 3, 2024, 15), "F", kGoods, 4, kCert);
        sale(kDept, day(5, 3), "F", kGoods, 3);
        sale(kDept, day(6, 3), "F", kGoods, 1, kCert);
        transfer(kDept, kOther, day(5, 3), "F", kGoods, 2);
        ret(kDept, day(7, 3), "F", 1, kGoods, 1);     // to the supplier
        ret(kDept, day(7, 3), nullptr, 2, kGoods, 4); // from a buyer; NULL flag = approved
        // Two lines of the same goods in one act add up, 12 + 8 = 20. Both use the default
        // certificate 1, which CertificateBalances relies on.
        qint64 a = act(kDept, day(10, 3), "F");
        actLine(a, kGoods, 12);
        actLine(a, kGoods, 8);
        sale(kDept, day(10, 3, 2024, 10), "F", kGoods, 1); // the act's day: inside the count
        sale(kDept, day(11, 3), "F", kGoods, 2);
        receipt(kOther, day(12, 3), "T", kGoods, 7);
        act(kDept, day(20, 3), "F"); // an act without lines changes nothing
    }
};

// After the act the combined balance is not the sum of the other two: on 11 March PRECVALID gives
// 20 - 2 = 18, the same as the approved balance, while PRECVALIDNEAP still gives 5. kOther has no
// act, so there the parts do add up, 2 + 7 = 9.
TEST_F(StockDb, BalancesAtTheCloseOfADay) {
    struct Case {
        const char* proc;
        int dept;
        QDateTime date;
        double expected;
    } cases[] = {
        {"PRECVALID", kDept, day(29, 2), 0},
        {"PRECVALID", kDept, day(1, 3), 15}, // the day itself counts
        {"PRECVALID", kDept, day(1, 3, 2024, 23), 15},
        {"PRECVALID", kDept, day(9, 3), 16},
        {"PRECVALIDAPST", kDept, day(9, 3), 11},
        {"PRECVALIDNEAP", kDept, day(9, 3), 5},
        {"PRECVALID", kDept, day(10, 3), 20}, // the count replaces the documents
        {"PRECVALID", kDept, day(11, 3), 18},
        {"PRECVALIDAPST", kDept, day(11, 3), 18},
        {"PRECVALIDNEAP", kDept, day(11, 3), 5}, // the approved act does not count unapproved stock
        {"PRECVALID", kOther, day(5, 3), 2},
        {"PRECVALID", kOther, day(31, 12, 9999), 9},
        {"PRECVALIDAPST", kOther, day(31, 12, 9999), 2},
        {"PRECVALIDNEAP", kOther, day(31, 12, 9999), 7},
    };
    for (const Case& k : cases) {
        double v = proc(QString::fromLatin1(k.proc),
                        {{"ISPRECE", kGoods}, {"ISDEPART", k.dept}, {"DATUMS", k.date}}, "ATLIKUMS");
        EXPECT_DOUBLE_EQ(v, k.expected) << k.proc << " " << k.dept << " " << k.date.toString().toStdString();
    }
}

// The certificate's 4 arrive at 15:00 on 2 March and already show for that date at midnight; the
// sale of 1 leaves 3. Goods without a certificate make up the rest on 9 March, 16 - 3 = 13, and
// after the count 20 - 2 = 18.
TEST_F(StockDb, CertificateBalances) {
    struct Case {
        int cert;
        QDateTime date;
        double expected;
    } cases[] = {
        {kCert, day(2, 3), 4},  {kCert, day(9, 3), 3},
        {kCert, day(11, 3), 3}, // the act counted no goods of this certificate
        {1, day(9, 3), 13},     // lines without a certificate (0, 1 or NULL)
        {0, day(11, 3), 18},
    };
    for (const Case& k : cases) {
        double v = proc("PRECVALIDSERT",
                        {{"ISPRECE", kGoods}, {"ISDEPART", kDept}, {"ISSERTIF", k.cert}, {"DATUMS", k.date}},
                        "ATLIKUMS");
        EXPECT_DOUBLE_EQ(v, k.expected) << k.cert << " " << k.date.toString().toStdString();
    }
}

// Sales, transfers out and returns to the supplier count: 5 March gives 3 + 2 = 5. The buyer's
// return on 7 March does not lower that day's 1, and the sale on 10 March counts although the act
// of that day absorbs it in the balance.
TEST_F(StockDb, TurnoverIsWhatLeftTheDepartmentThatDay) {
    struct Case {
        QDateTime date;
        double expected;
    } cases[] = {{day(5, 3), 5}, {day(6, 3), 1}, {day(7, 3), 1}, {day(10, 3), 1}, {day(1, 3), 0}};
    for (const Case& k : cases)
        EXPECT_DOUBLE_EQ(
            proc("APGROZDAUDZ", {{"ISPRECE", kGoods}, {"ISNODALA", kDept}, {"DATUMS", k.date}}, "DAUDZUMS"),
            k.expected)
            << k.date.toString().toStdString();
}

// The two acts give 3 + 4 = 7 in place of the earlier 20 and its later sale; only the sale of 16
// March comes off, leaving 6.
TEST_F(StockDb, LatestActOfTheDayReplacesEarlierCountsAndActsSplitOverOneDayAdd) {
    qint64 a = act(kDept, day(15, 3), "F");
    actLine(a, kGoods, 3);
    qint64 b = act(kDept, day(15, 3, 2024, 12), "F");
    actLine(b, kGoods, 4);
    sale(kDept, day(15, 3, 2024, 18), "F", kGoods, 1); // same day: inside the count
    sale(kDept, day(16, 3), "F", kGoods, 1);
    EXPECT_DOUBLE_EQ(
        proc("PRECVALID", {{"ISPRECE", kGoods}, {"ISDEPART", kDept}, {"DATUMS", day(15, 3)}}, "ATLIKUMS"), 7);
    EXPECT_DOUBLE_EQ(
        proc("PRECVALID", {{"ISPRECE", kGoods}, {"ISDEPART", kDept}, {"DATUMS", day(16, 3)}}, "ATLIKUMS"), 6);
}

// The unapproved 5 become 1, while the approved stock stays at 20 - 2 = 18.
TEST_F(StockDb, UnapprovedActCountsOnlyTheUnapprovedStock) {
    qint64 a = act(kDept, day(12, 3), "T");
    actLine(a, kGoods, 1);
    EXPECT_DOUBLE_EQ(
        proc("PRECVALIDNEAP", {{"ISPRECE", kGoods}, {"ISDEPART", kDept}, {"DATUMS", day(12, 3)}}, "ATLIKUMS"),
        1);
    EXPECT_DOUBLE_EQ(
        proc("PRECVALIDAPST", {{"ISPRECE", kGoods}, {"ISDEPART", kDept}, {"DATUMS", day(12, 3)}}, "ATLIKUMS"),
        18);
}

// The slow rebuild groups the stock list by goods, department and flag; the
// result must agree with the balance procedures at the last possible day.
TEST_F(StockDb, StockListAgreesWithTheBalanceProcedures) {
    // The table accepts one row per goods, department and flag, so any row already there would
    // clash with the insert below.
    exec("DELETE FROM O_TEKATLIK");
    exec("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) "
         "SELECT ISPRECE, ISNODALA, SUM(DAUDZUMS) AS ATLIKUMS, NELEGALIZ "
         "FROM ATLIKUMUSARAKSTSAPSTNEAPST('31.12.9999', '16.05.202414:03:07AIZPTEK') "
         "GROUP BY ISPRECE, ISNODALA, NELEGALIZ");
    // The buyer's return was stored with a NULL flag; its quantity has to be grouped with the
    // approved stock, not in a row of its own.
    EXPECT_EQ(key("SELECT COUNT(*) FROM O_TEKATLIK WHERE NELEGALIZ IS NULL"), 0);
    for (int dept : {kDept, kOther}) {
        const db::Params p{{"P", kGoods}, {"N", dept}};
        const db::Params in{{"ISPRECE", kGoods}, {"ISDEPART", dept}, {"DATUMS", day(31, 12, 9999)}};
        // With SetUp's documents both sides come to 18 approved and 5 unapproved for kDept, and 2
        // and 7 for kOther.
        EXPECT_DOUBLE_EQ(num("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N AND "
                             "NELEGALIZ = 'F'",
                             p),
                         proc("PRECVALIDAPST", in, "ATLIKUMS"))
            << dept;
        EXPECT_DOUBLE_EQ(num("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N AND "
                             "NELEGALIZ = 'T'",
                             p),
                         proc("PRECVALIDNEAP", in, "ATLIKUMS"))
            << dept;
    }
    // a filter on the department as the rebuild applies it
    EXPECT_DOUBLE_EQ(
        num("SELECT SUM(DAUDZUMS) FROM ATLIKUMUSARAKSTSAPSTNEAPST('09.03.2024', '') WHERE ISNODALA=20"), 16);
}

// Runs on SchemaDb rather than StockDb, so none of SetUp's documents are present.
TEST_F(SchemaDb, BalanceOfUnknownGoodsOrMissingDateIsZero) {
    EXPECT_DOUBLE_EQ(
        proc("PRECVALID", {{"ISPRECE", 999}, {"ISDEPART", 1}, {"DATUMS", day(1, 1)}}, "ATLIKUMS"), 0);
    EXPECT_DOUBLE_EQ(proc("PRECVALID", {{"ISPRECE", 999}, {"ISDEPART", 1}}, "ATLIKUMS"), 0);
}
