/*
 * Checks the stock functions by entering documents with known quantities and comparing the answers
 * with sums worked out by hand. Dated balances and period sums are asked after receipts, sales,
 * transfers, returns and stock-taking acts. The current stock is a separate figure, which the
 * tests move through ZovadeKustibaProc and read with TekosaisAtlikums. Order quantities combine
 * that current stock with what open orders still have to deliver. The last test covers the
 * produced share, and the optimised mark with its log row, which must follow the caller's
 * transaction.
 */
#include "common/stock/Atlikumi.h"
#include "platform/db/SaveScope.h"
#include "sesija/Atlikumi.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {
// Three days in rising order; the tests use D1 and D3 as the ends of a period and D2 as a day
// inside it.
const QDate D1(2024, 3, 10), D2(2024, 3, 15), D3(2024, 3, 20);
}

class AtlikumiTest : public BibliotekasVide {};

// Balance at a date counts the day itself; approved and unapproved parts come apart.
TEST_F(AtlikumiTest, BalanceBeforeOnAndAfterTheDayByApproval) {
    const int p = prece(), n = nodala(), n2 = nodala();
    sanemt(p, n, 10, D1);
    // The flag "T" puts this receipt in the unapproved part; the documents without it count as
    // approved.
    sanemt(p, n, 4, D2, "T");
    pardot(p, n, 3, D2);
    parvietot(p, n, n2, 2, D3);
    atgriezt(p, n, 1, 1, D3, "T"); // to the supplier, not approved
    atgriezt(p, n, 2, 5, D3);      // a buyer brings back
    struct Gadijums {
        QDate dat;
        double visi, apst, neapst;
    } gadijumi[] = {
        {D1.addDays(-1), 0, 0, 0},   {D1, 10, 10, 0}, {D2, 11, 7, 4}, {D3, 13, 10, 3},
        {D3.addDays(30), 13, 10, 3},
    };
    // At D2 the approved part is 10 - 3 = 7 and the unapproved part 4, together 11. At D3 the
    // approved part is 7 - 2 + 5 = 10 and the unapproved part 4 - 1 = 3, together 13. The day
    // before D1 gives 0, and a later day without documents repeats the last balance.
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.dat.toString().toStdString());
        EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(d, p, n, g.dat), g.visi);
        EXPECT_DOUBLE_EQ(ZovadeAtlikumsApstiprinatais(d, p, n, g.dat), g.apst);
        EXPECT_DOUBLE_EQ(ZovadeAtlikumsNeapstiprinatais(d, p, n, g.dat), g.neapst);
    }
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(d, p, n2, D3), 2);
    EXPECT_DOUBLE_EQ(ApgrozijumaDaudzums(d, p, n, D3), 3); // transfer out 2 + return to supplier 1
    // a stock-taking act states the stock at the close of its day
    akts(p, n, 50, D3.addDays(1));
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(d, p, n, D3.addDays(1)), 50);
    // The act holds from its own day on; the balance of the day before is still counted from the
    // documents.
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsProc(d, p, n, D3), 13);
}

TEST_F(AtlikumiTest, CertificateBalance) {
    const int p = prece(), n = nodala();
    // The last argument is the certificate. Both receipts share goods, department and day, so the
    // certificate alone separates 10 from 3.
    sanemt(p, n, 10, D1, "F", 1, 0, 20);
    sanemt(p, n, 3, D1, "F", 1, 0, 21);
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsSertifProc(d, p, n, 20, D2), 10);
    EXPECT_DOUBLE_EQ(ZovadeAtlikumsSertifProc(d, p, n, 21, D2), 3);
}

TEST_F(AtlikumiTest, PeriodSumsPerDocumentKind) {
    const int p = prece(), n = nodala(), n2 = nodala();
    sanemt(p, n, 10, D1);
    sanemt(p, n, 7, D3.addDays(1)); // after the period
    const int pz = pardot(p, n, 3, D2, "F", 10);
    izpildit(QStringLiteral("UPDATE O_PRCOUT SET PIECENOJ = 10, SKONTO_ATL = -2 WHERE ISPAVOUT = :H"),
             {{"H", pz}});
    // Sold one day before the period starts, so it must not raise the sold quantity above 3.
    pardot(p, n, 1, D1.addDays(-1));
    parvietot(p, n, n2, 2, D2);
    parvietot(p, n2, n, 5, D3);
    atgriezt(p, n, 1, 1, D3);
    atgriezt(p, n, 2, 4, D3);
    atgriezt(p, n2, 1, 6, D3);

    EXPECT_DOUBLE_EQ(SanemtaisDaudzumsPerioda(d, p, n, D1, D3), 10);
    EXPECT_DOUBLE_EQ(PardotaisDaudzumsPerioda(d, p, n, 1, D1, D3), 3);
    // Kind 1 gives the quantity, kind 2 the value: 3 x 10 = 30, with 10 % markup 33, with 21 % VAT
    // 39.93, and less the 2 % discount 39.1314.
    EXPECT_NEAR(PardotaisDaudzumsPerioda(d, p, n, 2, D1, D3), 3 * 10 * 1.1 * 1.21 * 0.98, 1e-9);
    EXPECT_DOUBLE_EQ(ParvietotsNoDaudzumsPerioda(d, p, n, D1, D3), 2);
    EXPECT_DOUBLE_EQ(ParvietotsUzDaudzumsPerioda(d, p, n, D1, D3), 5);
    // Returns from buyers less returns to the supplier: 4 - 1 = 3. The next function counts just
    // those to the supplier, and department 0 there adds up the departments: 1 + 6 = 7.
    EXPECT_DOUBLE_EQ(AtgrieztaisDaudzumsPerioda(d, p, n, D1, D3), 3);
    EXPECT_DOUBLE_EQ(AtgrieztaisDaudzums(d, p, n, D1, D3), 1);
    EXPECT_DOUBLE_EQ(AtgrieztaisDaudzums(d, p, 0, D1, D3), 7);
    EXPECT_DOUBLE_EQ(ParvietotaisDaudzums(d, p, n, D2), 5); // transfer 2 + sale 3 of that day
    EXPECT_DOUBLE_EQ(SanemtaisDaudzumsPerioda(d, p, n, D2, D2), 0);
}

TEST_F(AtlikumiTest, EqualSalesAndTransfersOfOneDayBothCountAndEmptyDateIsToday) {
    const int p = prece(), n = nodala(), n2 = nodala();
    const QDate sodien = QDate::currentDate();
    parvietot(p, n, n2, 2, sodien);
    pardot(p, n, 2, sodien);
    // Both documents have the same goods, day and quantity. If equal rows were merged before
    // summing, the answer would be 2 instead of 4.
    EXPECT_DOUBLE_EQ(ParvietotaisDaudzums(d, p, n, QDate()), 4);
}

TEST_F(AtlikumiTest, CurrentStockFiltersAndMovement) {
    const int p = prece(), n = nodala(), n2 = nodala();
    // Goods without any movement have a stock of 0, not an error.
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, p, 0, QString()), 0);
    ZovadeKustibaProc(c(), p, n, 1, 5, QString(), D1); // empty flag moves the approved row
    ZovadeKustibaProc(c(), p, n, 1, 2, QStringLiteral("TRUE"), D1);
    ZovadeKustibaProc(c(), p, n2, 0, 1, QStringLiteral("F"), D1);
    ZovadeKustibaProc(c(), p, n2, 7, 100, QStringLiteral("F"), D1); // unknown mode: nothing
    // The rows now hold 5 approved and 2 unapproved in n, and 1 approved in n2. "F" and "T" pick
    // one part, "K" takes both, and department 0 with an empty flag sums everything: 5 + 2 + 1 =
    // 8.
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, p, n, QStringLiteral("F")), 5);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, p, n, QStringLiteral("T")), 2);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, p, n, QStringLiteral("K")), 7);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, p, 0, QString()), 8);

    // goods 0 moves the not-defined goods 1
    ZovadeKustibaProc(c(), 0, n, 1, 3, QString(), D1);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, 1, n, QString()), 3);

    // an act on or after the movement's day stops mode 1, an older one does not
    akts(p, n, 9, D2);
    ZovadeKustibaProc(c(), p, n, 1, 4, QString(), D2);
    ZovadeKustibaProc(c(), p, n, 1, 4, QString(), D1);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, p, n, QStringLiteral("F")), 5);
    // D3 is later than the act, so mode 1 adds its 4. Mode 0 ignores the act and adds 1 even for
    // D1, giving 5 + 4 + 1 = 10.
    ZovadeKustibaProc(c(), p, n, 1, 4, QString(), D3);
    ZovadeKustibaProc(c(), p, n, 0, 1, QString(), D1);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, p, n, QStringLiteral("F")), 10);
}

TEST_F(AtlikumiTest, OrderQuantities) {
    const int p = prece(), n = nodala();
    ZovadeKustibaProc(c(), p, n, 0, 5, QStringLiteral("F"), D1);
    const int o1 =
        ievietot(QStringLiteral("INSERT INTO O_PASPAV (ISNODALA, DATUMS, PIEGADPIRCEJS, NR_PAVADZ, "
                                "FTP_STATUSS, ISKLIENT) VALUES (:N, :D, 2, '1520', 1, 1)"),
                 {{"N", n}, {"D", D1}});
    const int o2 =
        ievietot(QStringLiteral("INSERT INTO O_PASPAV (ISNODALA, DATUMS, PIEGADPIRCEJS, NR_PAVADZ, "
                                "FTP_STATUSS, ISKLIENT) VALUES (:N, :D, 2, '1533', 1, 1)"),
                 {{"N", n}, {"D", D2}});
    // An order line is open for its confirmed quantity less the quantity already taken: 4 - 1 = 3
    // here and 6 - 0 = 6 on the next line, 9 in all. The link 77 is how this line is found again
    // when a quantity is given back.
    const int r1 =
        ievietot(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, APSTIPRIN_DAUDZ, ATKR_DAUDZ, "
                                "ISPASPRC_SAIST) VALUES (:H, :P, 4, 1, 77)"),
                 {{"H", o1}, {"P", p}});
    const int r2 =
        ievietot(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, APSTIPRIN_DAUDZ, ATKR_DAUDZ) "
                                "VALUES (:H, :P, 6, 0)"),
                 {{"H", o2}, {"P", p}});
    EXPECT_DOUBLE_EQ(NepiegadatsPasutijums(d, p, n, 2), 9);
    EXPECT_DOUBLE_EQ(PasutitaisDaudzums(d, p, n), 0); // 5 - 9, never below 0
    EXPECT_DOUBLE_EQ(PieejamaisDaudzums(d, p, n, r2, D1, D2),
                     2); // o1 before the period's end, o2's own line not
    // This key belongs to neither line, so nothing is left out: 5 - 3 - 6 falls below zero and is
    // returned as 0. With r2 as the own line it was 5 - 3 = 2.
    EXPECT_DOUBLE_EQ(PieejamaisDaudzums(d, p, n, r2 + 1, D1, D2), 0);
    QString saraksts;
    EXPECT_DOUBLE_EQ(NepiegadatsPasutijumsPerioda(d, p, n, 2, D1, D2, saraksts), 9);
    EXPECT_EQ(saraksts, QStringLiteral("10.03.2024-1520,15.03.2024-1533"));
    // The orders are of kind 2, so kind 1 finds none. The list must also be emptied, as it still
    // holds the text from the previous call.
    EXPECT_DOUBLE_EQ(NepiegadatsPasutijumsPerioda(d, p, n, 1, D1, D2, saraksts), 0);
    EXPECT_TRUE(saraksts.isEmpty());

    // giving a deleted line's quantity back: never below 0, nothing when already 0
    PasutijumaAtkrausana(d, 1, p, 77, 5, false);
    EXPECT_DOUBLE_EQ(skaitlis(QStringLiteral("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN = :I"), {{"I", r1}}),
                     0);
    izpildit(QStringLiteral("UPDATE O_PASPRC SET ATKR_DAUDZ = 3 WHERE ISN = :I"), {{"I", r1}});
    // With true the second argument is the department, with false the client. Both find the order
    // through n or client 1, and 3 - 1 leaves 2.
    PasutijumaAtkrausana(d, n, p, 77, 1, true);
    EXPECT_DOUBLE_EQ(skaitlis(QStringLiteral("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN = :I"), {{"I", r1}}),
                     2);
    PasutijumaAtkrausana(d, 2, p, 77, 1, false); // another client: not this order
    EXPECT_DOUBLE_EQ(skaitlis(QStringLiteral("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN = :I"), {{"I", r1}}),
                     2);
}

TEST_F(AtlikumiTest, ProducedShareAndOptimisedMark) {
    const int p = prece();
    // The share is produced over maximum, 5 of 10 giving 0.5, and is capped at 1 for 12 of 10.
    // Nothing produced yet also counts as 1, and so does a maximum of 0, which could not be
    // divided by.
    struct {
        double maks, sarazots, dala;
    } gadijumi[] = {{10, 0, 1}, {10, 5, 0.5}, {10, 12, 1}, {0, 1, 1}};
    for (const auto& g : gadijumi) {
        izpildit(QStringLiteral("UPDATE N_KLPREC SET MAX_PASUT = :M, SARAZDAUDZ = :S WHERE ISN = :P"),
                 {{"M", g.maks}, {"S", g.sarazots}, {"P", p}});
        EXPECT_DOUBLE_EQ(SarazotaDala(d, p), g.dala);
    }
    const int a = akts(p, nodala(), 1, D1);
    AtzimetOptimizetu(d, a, 1);
    auto other = tdb.connect(); // committed: another connection sees it
    EXPECT_EQ(db::scalar<QString>(*other, QStringLiteral("SELECT OPTIMIZETS FROM O_PRATL_PAV WHERE ISN = :I"),
                                  {{"I", a}}),
              QStringLiteral("T"));
    // Mode 2 takes the mark off again, so the row is back at 'F' before the rollback check below.
    AtzimetOptimizetu(d, a, 2);
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT OPTIMIZETS FROM O_PRATL_PAV WHERE ISN = :I"),
                                  {{"I", a}}),
              QStringLiteral("F"));
    EXPECT_GE(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_PRATL_PAV'")),
        2);
    // inside a caller's unit that rolls back: neither the mark nor its log row stays
    const QString rindas = QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_PRATL_PAV'");
    // Counted on a fresh connection, so that just committed log rows are compared before and
    // after.
    const int bija = db::scalar<int>(*tdb.connect(), rindas);
    {
        // The outer scope ends without a commit. AtzimetOptimizetu must therefore not commit by
        // itself when called inside another unit, or the mark 'T' and its log row would survive.
        db::SaveScope arejais(c());
        AtzimetOptimizetu(d, a, 1);
    }
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT OPTIMIZETS FROM O_PRATL_PAV WHERE ISN = :I"),
                                  {{"I", a}}),
              QStringLiteral("F"));
    EXPECT_EQ(db::scalar<int>(*tdb.connect(), rindas), bija);
}
