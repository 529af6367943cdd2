/*
 * A client's balance is checked against documents inserted one by one: issued waybills, payments,
 * returns and, for suppliers, received waybills. The balance starts from the opening sum, adds the
 * goods documents dated after the opening date and up to the asked day, and takes off payments and
 * returns. Further tests cover approved documents only, amounts in currency and an extra
 * condition. The last test compares KlientuBilances, which answers for many clients at once, with
 * KlientaBilance asked for each of them.
 */
#include "common/aprekini/KlientaBilance.h"
#include "platform/db/Condition.h"
#include "tests/testlib/BibliotekasVide.h"

class KlientaBilanceTest : public BibliotekasVide {
protected:
    // piegadat "T" makes a supplier, whose balance counts received waybills, and "F" a buyer,
    // whose balance counts issued ones. Without an opening date the period has no lower bound.
    int klients(const char* piegadat = "F", const db::Value& sakSum = {}, const db::Value& sakDat = {}) {
        return ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, PIEGADAT, SAKATLSUM, SAKATLDAT) VALUES "
                                       "('K', :P, :S, :D)"),
                        {{"P", piegadat}, {"S", sakSum}, {"D", sakDat}});
    }
    // nel "T" marks a document that is left out when approved ones only are asked for. An empty
    // val means the amount needs no conversion.
    void izr(int k, const QDateTime& d, double summa, const char* val = "", const char* nel = "F",
             int nod = 0) {
        ievietot(QStringLiteral(
                     "INSERT INTO O_PAVOUT (ISKLIENT, DATUMS, KOPSUMMA, PAVADZ_VAL, NELEGALIZ, ISNODALA) "
                     "VALUES (:K, :D, :S, :V, :N, :NOD)"),
                 {{"K", k}, {"D", d}, {"S", summa}, {"V", val}, {"N", nel}, {"NOD", nod}});
    }
    // The balance takes off summa plus palik. In currency this is divided by the payment's own
    // kurss, and a rate of 0 leaves it as it is.
    void apm(int k, const QDate& d, double summa, double palik = 0, double kurss = 0, const char* nel = "F") {
        ievietot(
            QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, APMAKS_DAT, APMAKS_SUM, PARPALIKUM, VAL_KURSS, "
                           "NELEGALIZ) VALUES (:K, :D, :S, :P, :R, :N)"),
            {{"K", k}, {"D", d}, {"S", summa}, {"P", palik}, {"R", kurss}, {"N", nel}});
    }
    void atg(int k, const QDate& d, double summa, const char* val = "", const char* nel = "F") {
        ievietot(QStringLiteral("INSERT INTO O_ATGPAV (ISKLIENT, DATUMS, KOPSUMMA, VALUTA, NELEGALIZ) VALUES "
                                "(:K, :D, :S, :V, :N)"),
                 {{"K", k}, {"D", d}, {"S", summa}, {"V", val}, {"N", nel}});
    }
    // A received waybill carries its currency amount in a column of its own, so no rate is looked
    // up for it.
    void san(int k, const QDate& sanemts, double summa, double valSumma) {
        ievietot(QStringLiteral("INSERT INTO O_PAVADZ (ISKLIENT, DAT_SANEM, KOPSUMMA, VALUTARPVNSUM) VALUES "
                                "(:K, :S, :SUM, :V)"),
                 {{"K", k}, {"S", sanemts}, {"SUM", summa}, {"V", valSumma}});
    }
    // Midnight is passed, yet documents from later the same day count, so a date asks for the
    // balance at the end of that day. The parameter c hides the fixture's connection method, hence
    // this->c().
    double bil(int k, const QDate& d, bool legalie = false, bool valuta = false,
               const db::Condition& c = {}) {
        return KlientaBilance(this->c(), k, legalie, valuta, c, QDateTime(d, QTime(0, 0)));
    }
};

TEST_F(KlientaBilanceTest, BuyerAroundTheOpeningDateLegalAndInCurrency) {
    // The rate turns the waybill of 121 into 100 and the return of 24.2 into 20.
    ievietot(QStringLiteral("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.03.2024', 1.21)"));
    const int k = klients("F", 50.0, QDate(2024, 3, 1));
    izr(k, QDateTime(QDate(2024, 3, 1), QTime(15, 0)), 1000); // on the opening day: not counted
    izr(k, QDateTime(QDate(2024, 3, 5), QTime(18, 30)), 121, "USD");
    izr(k, QDateTime(QDate(2024, 3, 6), QTime(0, 0)), 10.005, "", "T"); // rounds to 10.00 by the money rule
    apm(k, QDate(2024, 3, 7), 30, 0.004, 2);                            // 30.00; in currency 15
    apm(k, QDate(2024, 3, 7), 8, 0, 0, "T");                            // rate 0: unconverted
    atg(k, QDate(2024, 3, 8), 24.2, "USD");
    izr(k, QDateTime(QDate(2024, 3, 9), QTime(23, 59)), 7, "GBP"); // no rate: 1

    // Approved only drops the waybill of 10 and the payment of 8, both marked "T". In currency the
    // 121 counts as 100, the payment of 30 as 15 and the return as 20.
    struct {
        QDate d;
        bool legalie, valuta;
        double rez;
    } gadijumi[] = {
        {QDate(2024, 2, 28), false, false, 0}, // before the opening date
        {QDate(2024, 3, 1), false, false, 50},
        {QDate(2024, 3, 5), false, false, 171},
        {QDate(2024, 3, 8), false, false, 50 + 121 + 10 - 30 - 8 - 24.2},
        {QDate(2024, 3, 9), false, false, 50 + 121 + 10 - 30 - 8 - 24.2 + 7},
        {QDate(2024, 3, 9), true, false, 50 + 121 - 30 - 24.2 + 7},
        {QDate(2024, 3, 9), false, true, 50 + 100 + 10 - 15 - 8 - 20 + 7},
        {QDate(2024, 3, 9), true, true, 50 + 100 - 15 - 20 + 7},
    };
    for (const auto& g : gadijumi)
        EXPECT_NEAR(bil(k, g.d, g.legalie, g.valuta), g.rez, 1e-9)
            << g.d.toString().toStdString() << g.legalie << g.valuta;

    // a newer rate of 0 counts as 1; the older rate still holds before it
    ievietot(QStringLiteral("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '10.03.2024', 0)"));
    // The new waybill of 50 falls under the rate of 0 and counts as 50. The earlier 121 still
    // counts as 100, because the rate is chosen by the date of the document.
    izr(k, QDateTime(QDate(2024, 3, 10), QTime(9, 0)), 50, "USD");
    EXPECT_NEAR(bil(k, QDate(2024, 3, 10), false, true), 50 + 100 + 10 - 15 - 8 - 20 + 7 + 50, 1e-9);

    // no opening balance: no lower bound; a tiny balance is 0
    const int k2 = klients();
    // The waybill rounds to 10.00 and the payment clears it, so the balance is exactly 0 and not
    // 0.004.
    izr(k2, QDateTime(QDate(1990, 1, 1), QTime(0, 0)), 10.004);
    apm(k2, QDate(2024, 1, 1), 10);
    EXPECT_EQ(bil(k2, QDate(2024, 1, 1)), 0);
    // A negative payment raises the balance. One cent is not small enough to be taken as 0.
    apm(k2, QDate(2024, 1, 2), -0.01);
    EXPECT_NEAR(bil(k2, QDate(2024, 1, 2)), 0.01, 1e-12);
    // A key without a client row gives 0 and no error.
    EXPECT_EQ(bil(999999, QDate(2024, 1, 2)), 0);
}

TEST_F(KlientaBilanceTest, SupplierByReceivingDate) {
    const int k = klients("T", 0.0, QDate(2024, 1, 31));
    san(k, QDate(2024, 2, 2), 100, 90);      // received in the period
    san(k, QDate(2024, 1, 30), 500, 500);    // received before it
    apm(k, QDate(2024, 2, 3), 40, 0.004, 2); // 40.004, not rounded
    atg(k, QDate(2024, 2, 4), 10);
    // On 1 February nothing counts yet: the receiving of 30 January lies before the opening date
    // and the other documents come later.
    EXPECT_NEAR(bil(k, QDate(2024, 2, 1)), 0, 1e-12);
    EXPECT_NEAR(bil(k, QDate(2024, 2, 4)), 100 - 40.004 - 10, 1e-9);
    // The received waybill gives its own 90, the payment is 40.004 / 2 = 20.002, and the return
    // has no currency and stays 10.
    EXPECT_NEAR(bil(k, QDate(2024, 2, 4), false, true), 90 - 20.002 - 10, 1e-9);
}

TEST_F(KlientaBilanceTest, ExtraConditionOverCommonColumnsOnly) {
    const int k = klients();
    const int n1 = nodala(), n2 = nodala();
    izr(k, QDateTime(QDate(2024, 1, 5), QTime(0, 0)), 100, "", "F", n1);
    izr(k, QDateTime(QDate(2024, 1, 5), QTime(0, 0)), 40, "", "F", n2);
    atg(k, QDate(2024, 1, 6), 5);
    db::Condition c;
    // The condition is applied to the payments and returns as well as to the waybills, so its
    // column must exist in all of these tables. A row with a NULL department does not satisfy it.
    c.add(QStringLiteral("ISNODALA"), db::Op::Equal, {n1});
    EXPECT_NEAR(bil(k, QDate(2024, 2, 1), false, false, c), 100, 1e-9); // the return has no department
    db::Condition dala;
    dala.add(QStringLiteral("PAVADZ_VAL"), db::Op::IsNull); // a column of the waybills only
    EXPECT_THROW(bil(k, QDate(2024, 2, 1), false, false, dala), core::Error);
    db::Condition slikts;
    // The column must be a plain name. One that carries an expression is refused with core::Error.
    slikts.add(QStringLiteral("ISNODALA = 1 OR 1"), db::Op::Equal, {1});
    EXPECT_THROW(bil(k, QDate(2024, 2, 1), false, false, slikts), core::Error);
}

// Many clients at once give what each gives alone: buyers and suppliers, before, on and after their
// opening dates, approved only, under a department condition, and one asked for that has nothing.
TEST_F(KlientaBilanceTest, ManyClientsAsEachAlone) {
    const int pircejs = klients("F", 100.0, QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
    const int piegadatajs = klients("T");
    const int jauns = klients("F", 50.0, QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    const int tukss = klients("F");
    // Dated on the opening day itself, so it is already part of the opening 100 and must not be
    // added again.
    izr(pircejs, QDateTime(QDate(2024, 1, 31), QTime(0, 0)), 7.0);
    // Not approved and in department 3, so it drops out when approved only is asked for and is the
    // one waybill that the department condition keeps.
    izr(pircejs, QDateTime(QDate(2024, 2, 10), QTime(0, 0)), 10.005, "", "T", 3);
    // a buyer's payment counts as rounded, a supplier's as paid: both of a part of a cent
    apm(pircejs, QDate(2024, 2, 12), 4.004, 1.5);
    atg(pircejs, QDate(2024, 2, 20), 2.0);
    san(piegadatajs, QDate(2024, 2, 1), 30.0, 30.0);
    apm(piegadatajs, QDate(2024, 2, 3), 12.004);
    atg(piegadatajs, QDate(2024, 2, 4), 1.0);
    // The opening date, 1 June, lies after both asked days, so neither this waybill nor the
    // opening sum may show.
    izr(jauns, QDateTime(QDate(2024, 2, 5), QTime(0, 0)), 8.0);
    const std::vector<qint64> cetri{pircejs, piegadatajs, jauns, tukss};
    // many keys (clients without a row among them) take the one-pass path
    std::vector<qint64> daudzi = cetri;
    for (int i = 0; i < 60; ++i)
        daudzi.push_back(900000 + i);
    db::Condition nodala;
    nodala.add(QStringLiteral("ISNODALA"), db::Op::Equal, {3});
    for (const bool legalie : {false, true})
        for (const db::Condition* papildus :
             {static_cast<const db::Condition*>(nullptr), static_cast<const db::Condition*>(&nodala)})
            for (const QDate d : {QDate(2024, 2, 15), QDate(2024, 3, 1)}) {
                // A null pointer stands for no condition. The local c hides the connection method,
                // so the calls below use this->c().
                const db::Condition c = papildus ? *papildus : db::Condition();
                // The cast gives both pointers one type, without which the list in the loop could
                // not be deduced: cetri is const and daudzi is not.
                for (const std::vector<qint64>* visi :
                     {&cetri, static_cast<const std::vector<qint64>*>(&daudzi)}) {
                    const QHash<qint64, double> b =
                        KlientuBilances(this->c(), *visi, legalie, c, QDateTime(d, QTime(0, 0)));
                    // The result holds an entry for each asked key, also for keys without a client
                    // row.
                    EXPECT_EQ(b.size(), qsizetype(visi->size()));
                    for (qint64 k : *visi)
                        EXPECT_DOUBLE_EQ(b.value(k, -999), bil(int(k), d, legalie, false, c))
                            << k << " " << legalie << " " << bool(papildus) << " "
                            << d.toString().toStdString();
                }
            }
}
