/*
 * Checks two ways of making invoices in bulk: one invoice per selected buyer for a chosen goods
 * item, and one interest invoice per late payment. Both take the same settings, built by
 * iestatijumi(), and their results are read back from the database by rekini(). samaksats()
 * prepares the waybills and payments that the interest run searches. The tests also cover
 * refusals, the article lookup and a run cancelled after its first invoice.
 */
#include "documents/izrakstisana/riki/AutoRekini.h"
#include "common/data/MainFormDati.h"
#include "platform/db/Sql.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

// Buyers 401 and 402 and supplier 403 in client group 9; 401 charges 0.1 % a day for late payment.
class AutoRekiniTests : public BibliotekasVide {
protected:
    // Supplier 403 shares the group and even has a penalty rate, so only its PIRCEJS value of F
    // keeps it out of the buyers' invoices.
    void SetUp() override {
        BibliotekasVide::SetUp();
        izpildit(
            "INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, ISKLGRUPA, SODPROC) VALUES (401, 'A', 'T', 9, 0.1)");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, ISKLGRUPA) VALUES (402, 'B', 'T', 9)");
        izpildit(
            "INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, ISKLGRUPA, SODPROC) VALUES (403, 'C', 'F', 9, 1)");
        prece = BibliotekasVide::prece(QStringLiteral("ABON"));
        // The sales price includes VAT: 12.10 / 1.21 gives the price of 10 expected on the
        // invoices.
        izpildit("UPDATE N_KLPREC SET PARDCENA1 = 12.10, NODOKLIS = 21, PAKALPOJ = 'T' WHERE ISN = :K",
                 {{"K", prece}});
        commit();
        preces.emplace();
        // Selects clients by group; it is passed to the runs that invoice buyers.
        grupa.add(QStringLiteral("ISKLGRUPA"), db::Op::Equal, {9});
    }
    void TearDown() override {
        preces.reset();
        BibliotekasVide::TearDown();
    }
    // The invoice date has to stay equal to the one in the query of rekini(), otherwise the new
    // invoices would not be listed.
    AutoRekinuIestatijumi iestatijumi(const QString& dala = QStringLiteral("AR-")) {
        AutoRekinuIestatijumi i;
        i.datums = QDate(2024, 4, 2);
        i.apmLidz = QDate(2024, 4, 12);
        i.nemainigaDala = dala;
        i.prece = prece;
        return i;
    }
    // "number:client:price:markup:VAT comment" per invoice line, in key order.
    QStringList rekini() {
        QStringList r;
        db::Query q(
            c(), QStringLiteral("SELECT H.NR_PAVADZ, H.ISKLIENT, L.CENA, L.PIECENOJ, L.NODOKLIS, H.KOMENTARS "
                                "FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.DATUMS = "
                                "'02.04.2024' ORDER BY H.ISN"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1:%2:%3:%4:%5 %6")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble())
                     .arg(q.field(4).asDouble())
                     .arg(q.field(5).asString());
        return r;
    }
    // A sales waybill due on `termins` and a payment of `summa` to it on `datums`.
    void samaksats(int klients, const char* termins, const char* datums, double summa) {
        const int pav =
            ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, APM_LIDZ, NR_PAVADZ, "
                                    "NELEGALIZ) VALUES (%1, 1, '%2', '%2', 'W%3', 'F')")
                         .arg(klients)
                         .arg(QLatin1String(termins))
                         .arg(++pavadzimes));
        const int apm =
            ievietot(QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, APMAKS_DAT, SANEM_IZR) VALUES "
                                    "(%1, '%2', 2)")
                         .arg(klients)
                         .arg(QLatin1String(datums)));
        izpildit(
            QStringLiteral(
                "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, DAT_PAVADZ, SUMMA) VALUES (%1, %2, "
                "'W%3', '%4', %5)")
                .arg(apm)
                .arg(pav)
                .arg(pavadzimes)
                .arg(QLatin1String(termins))
                .arg(summa));
    }
    int prece = 0, pavadzimes = 0;
    db::Condition grupa;
    std::optional<testlib::PrecuAizstajejs> preces;
};

TEST_F(AutoRekiniTests, OneInvoicePerBuyerNumberedAgainEachRun) {
    const AutoRekinuRezultats r =
        VeidotAutoRekinus(c(), d.LietotajaDati(), d.FirmasDati(), iestatijumi(), grupa);
    EXPECT_EQ(r.kluda, QString());
    EXPECT_EQ(rekini(), (QStringList{"AR-1:401:10:0:21 ", "AR-2:402:10:0:21 "}));
    // Without a fixed part the numbers are plain 1 and 2, so the count starts again instead of
    // going on from AR-2. mid(2) skips the two lines of the first run.
    VeidotAutoRekinus(c(), d.LietotajaDati(), d.FirmasDati(), iestatijumi(QString()), grupa);
    EXPECT_EQ(rekini().mid(2), (QStringList{"1:401:10:0:21 ", "2:402:10:0:21 "}));
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT MAX(APM_LIDZ) FROM O_PAVOUT"), QDate(2024, 4, 12));
    IzrSaskanoti(c(), d);

    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('03.04.2024', 'T')");
    AutoRekinuIestatijumi bez = iestatijumi();
    // An item key of 0 means that nothing is chosen, and both kinds of run refuse it with the same
    // message.
    bez.prece = 0;
    AutoRekinuIestatijumi bloketa = iestatijumi();
    bloketa.datums = QDate(2024, 4, 3);
    EXPECT_EQ(VeidotAutoRekinus(c(), d.LietotajaDati(), d.FirmasDati(), bez, grupa).kluda,
              QStringLiteral("Nav izvēlēta prece !!!"));
    // An empty condition counts as no clients selected here, whereas the interest run below
    // accepts one and looks at all clients.
    EXPECT_EQ(VeidotAutoRekinus(c(), d.LietotajaDati(), d.FirmasDati(), iestatijumi(), {}).kluda,
              QStringLiteral("Nav atalsīti klienti !!!"));
    EXPECT_EQ(VeidotAutoRekinus(c(), d.LietotajaDati(), d.FirmasDati(), bloketa, grupa).kluda,
              QStringLiteral("Datums ir bloķēts !!!"));
    EXPECT_EQ(
        VeidotKavejumaRekinus(c(), d.LietotajaDati(), bez, QDate(2024, 3, 1), QDate(2024, 3, 31), {}).kluda,
        QStringLiteral("Nav izvēlēta prece !!!"));
    EXPECT_EQ(rekini().size(), 4);
    // the article search of the invoice windows
    izpildit("UPDATE N_KLPREC SET ARTIKULS7 = 'SEPTITAIS', ARTIKULI_N = 'x|ABON-LV|y' WHERE ISN = :K",
             {{"K", prece}});
    // The item is found by the article it was created with, by the ARTIKULS7 column and by one
    // entry of the list in ARTIKULI_N, whose entries are separated by bars. An unknown article
    // gives 0.
    for (const char* a : {"ABON", "SEPTITAIS", "ABON-LV"})
        EXPECT_EQ(AutoRekinuPrece(c(), QString::fromLatin1(a)), prece) << a;
    EXPECT_EQ(AutoRekinuPrece(c(), QStringLiteral("NAV")), 0);

    // stopped after the first invoice: that one stays whole, the next is not begun
    ui::RecordingProgress stop;
    stop.cancelAfter = 1;
    const AutoRekinuRezultats s =
        VeidotAutoRekinus(c(), d.LietotajaDati(), d.FirmasDati(), iestatijumi(), grupa, stop);
    EXPECT_TRUE(s.partraukts);
    EXPECT_EQ(s.rekini.size(), 1u);
    // Four lines from the two full runs and one from the cancelled run.
    EXPECT_EQ(rekini().size(), 5);
    IzrSaskanoti(c(), d);
}

// 12 days late on 500.00 at 0.1 % costs 6.00; 5 days is not late, 6 days charges all six; a payment
// outside the period and a client without a rate give nothing.
TEST_F(AutoRekiniTests, InterestInvoicesForLatePayments) {
    // Due on 01.03 and paid on 13.03 is 12 days late: 500 x 0.001 x 12 = 6.00. This payment
    // becomes W1.
    samaksats(401, "01.03.2024", "13.03.2024", 500);
    samaksats(401, "01.03.2024", "06.03.2024", 300);
    samaksats(401, "20.02.2024", "26.02.2024", 100); // paid in February
    // Exactly six days late: 100 x 0.001 x 6 = 0.60. As the fourth call it is W4, although W2 and
    // W3 give no invoice.
    samaksats(401, "10.03.2024", "16.03.2024", 100);
    samaksats(402, "01.03.2024", "31.03.2024", 100); // no penalty rate
    commit();
    const AutoRekinuRezultats r = VeidotKavejumaRekinus(c(), d.LietotajaDati(), iestatijumi(),
                                                        QDate(2024, 3, 1), QDate(2024, 3, 31), {});
    EXPECT_EQ(r.kluda, QString());
    // Client 401 gets two invoices, one per payment, not one with two lines. The price is the
    // interest itself, not the item's price, and the VAT rate is 0 although the item has 21.
    EXPECT_EQ(
        rekini(),
        (QStringList{
            "AR-1:401:6:0:0 Par kavēto apmaksu. Rēķins Nr.W1-01.03.2024 Apmaksas summa 500.00 kav.dienas 12",
            "AR-2:401:0.6:0:0 Par kavēto apmaksu. Rēķins Nr.W4-10.03.2024 Apmaksas summa 100.00 kav.dienas "
            "6"}));
    IzrSaskanoti(c(), d);
}

} // namespace
