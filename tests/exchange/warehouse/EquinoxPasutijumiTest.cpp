/*
 * Presses the export button of the Equinox window against a local FTP server and reads the XML
 * that arrives there. Five orders are written straight into the tables, the window is given the
 * server's settings and a single day, and the files and each order's EQUINOX_STATUSS are then
 * checked. After that the server's folder is taken away and put back, so one more order is seen
 * first failing and then going out.
 */
#include "exchange/warehouse/EquinoxPasutijumi.h"
#include "exchange/warehouse/ExpEquinoxForm.h"
#include "common/output/Excelexport.h"
#include "platform/db/Sql.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpServeris.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>

// The orders export from the window: a purchase in, a sale and a store's order on the warehouse out, a
// return kind and an e-shop order left alone; the orders of a file marked once it arrived, and an order
// whose file the server refused stays unsent for the next run.
TEST_F(KlerkaDiena, EquinoxOrdersExportFromTheWindow) {
    testlib::FtpServeris serveris(tmp.file(QStringLiteral("ftp")), QStringLiteral("eq"), QStringLiteral("p1"));
    QDir(serveris.sakne()).mkpath(QStringLiteral("VISION/DATA/IN"));
    // The smallest and the largest key serve as warehouse and store, so the data must hold at
    // least two departments.
    const int noliktava = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_DEPART"));
    const int veikals = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
    // One arg() fills both places of %1. Only the warehouse keeps the flag and the code W1, which
    // comes back in the file as ERP_W1; the store loses both.
    db::Query(c(), QStringLiteral("UPDATE N_DEPART SET BAZE_FLAG = IIF(ISN = %1, 'T', 'F'), EQUINOX_KODS = "
                                  "IIF(ISN = %1, 'W1', NULL)").arg(noliktava))
        .exec();
    const QDate diena(2026, 12, 10);
    // Inserts an order header with one line and returns the header's key. The kind goes into
    // PIEGADPIRCEJS: here 1 is the purchase, 2 the sale, 3 the store's order and 4 the return.
    const auto pasutijums = [&](const char* nr, int veids, int nodala, int uz, const char* web, const char* koment) {
        const int h = int(db::insertReturning(
            c(),
            QStringLiteral("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, PIEGADE_VEIKALA, ISKLIENT, ISNODALA, "
                           "ISNODALAUZ, ISAGENTS, ISAPMAKSVEIDS, PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG, WEB_PASUTIJUMS, "
                           "KOMENTARS) VALUES (:N, :D, :D, :D, 2, :NOD, :UZ, 2, 1, :V, 'F', 0, :W, :K) RETURNING ISN"),
            {{QStringLiteral("N"), QString::fromUtf8(nr)},
             {QStringLiteral("D"), diena},
             {QStringLiteral("NOD"), nodala},
             {QStringLiteral("UZ"), uz},
             {QStringLiteral("V"), veids},
             {QStringLiteral("W"), QString::fromLatin1(web)},
             {QStringLiteral("K"), QString::fromUtf8(koment)}}));
        // The ordered quantity is 3 and the approved one 2.0005. The file must say 2.000, so the
        // approved quantity is what goes out, with three decimals.
        db::insertReturning(c(),
                            QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, "
                                           "ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS) VALUES (:H, 2, 3, 2.0005, 0, 1.5, 0, "
                                           "21) RETURNING ISN"),
                            {{QStringLiteral("H"), h}});
        return h;
    };
    // The < in the number checks the escaping: the file must hold IN&lt;1.
    const int pirkums = pasutijums("IN<1", 1, noliktava, 0, "F", "");
    // The 77 at the end of the comment is expected in the file as ud_field_1.
    const int parde = pasutijums("OUT-2", 2, noliktava, 0, "F", "Apvienots uz 77");
    // Here the store is the ordering department and the warehouse the destination; in the file the
    // store becomes partner_code and the warehouse erp_wh_code.
    const int veikalam = pasutijums("ST-3", 3, veikals, noliktava, "F", "");
    const int atgr = pasutijums("RT-4", 4, noliktava, 0, "F", "");
    // Differs from the sale above in its web flag and has no comment, so the flag is what keeps it
    // out.
    const int web = pasutijums("WEB-5", 2, noliktava, 0, "T", "");
    c().shared().commitRetaining();
    // An order never marked may hold NULL, which is read as 0, the same as unsent.
    const auto statuss = [&](int h) {
        return db::scalar<int>(c(), QStringLiteral("SELECT COALESCE(EQUINOX_STATUSS, 0) FROM O_PASPAV WHERE ISN = :H"),
                               {{QStringLiteral("H"), h}});
    };
    auto* h = Atvert<TExpEquinox>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                   QStringLiteral("Datu apmaiņa ar Equinox")});
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    w.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:%1").arg(serveris.port()));
    w.type(QStringLiteral("edUserName"), QStringLiteral("eq"));
    w.type(QStringLiteral("edParole"), QStringLiteral("p1"));
    w.type(QStringLiteral("edVisionXmlns"), QStringLiteral("urn:vision"));
    // Both ends are set to the orders' own day, so the export does not depend on the date the test
    // is run.
    h->DatumsNo->setDate(diena);
    h->DatumsLidz->setDate(diena);
    w.press(QStringLiteral("btSanemsana"));
    const QDir in(serveris.sakne() + QStringLiteral("/VISION/DATA/IN"));
    // Matched by pattern because only the start and the extension of the name are fixed.
    const QStringList ienak = in.entryList({QStringLiteral("inboundorders*.xml")}, QDir::Files);
    const QStringList izej = in.entryList({QStringLiteral("outboundorders*.xml")}, QDir::Files);
    // Fatal checks, since the first element of each list is taken right below.
    ASSERT_EQ(ienak.size(), 1);
    ASSERT_EQ(izej.size(), 1);
    QFile fi(in.filePath(ienak[0])), fo(in.filePath(izej[0]));
    ASSERT_TRUE(fi.open(QIODevice::ReadOnly) && fo.open(QIODevice::ReadOnly));
    const QByteArray i = fi.readAll(), o = fo.readAll();
    // Compared byte for byte, with tabs and CRLF line ends, so a change in the layout or the order
    // of elements fails here too.
    EXPECT_TRUE(i.contains("\t\t\t<inbound_order_no>IN&lt;1</inbound_order_no>\r\n\t\t\t<type>PURCHASE</type>\r\n"
                           "\t\t\t<supplier_code>2</supplier_code>\r\n\t\t\t<erp_wh_code>ERP_" +
                           QByteArray::number(noliktava) + "</erp_wh_code>\r\n\t\t\t<ud_field_0>ERP_W1</ud_field_0>\r\n"))
        << i.constData();
    EXPECT_TRUE(i.contains("\t\t\t\t\t<item_no>1</item_no>\r\n\t\t\t\t\t<article_id>2</article_id>\r\n"
                           "\t\t\t\t\t<quantity>2.000</quantity>\r\n"));
    // The two are OUT-2 and ST-3.
    EXPECT_EQ(o.count("<outbound_order>"), 2) << o.constData();
    EXPECT_TRUE(o.contains("<type>SALE</type>\r\n\t\t\t<partner_code>2</partner_code>"));
    EXPECT_TRUE(o.contains("\t\t\t<last_ship_date>2026.12.10 00:00:00</last_ship_date>\r\n\t\t\t<ud_field_1>77</ud_field_1>"));
    EXPECT_TRUE(o.contains("<partner_code>ERP_" + QByteArray::number(veikals) + "</partner_code>\r\n\t\t\t<erp_wh_code>ERP_" +
                           QByteArray::number(noliktava) + "</erp_wh_code>"));
    EXPECT_FALSE(o.contains("RT-4"));
    EXPECT_FALSE(o.contains("WEB-5"));
    for (int k : {pirkums, parde, veikalam})
        EXPECT_EQ(statuss(k), 1) << k;
    EXPECT_EQ(statuss(atgr), 0);
    EXPECT_EQ(statuss(web), 0);

    // the server refuses: the new order is told of and stays unsent
    const int velak = pasutijums("OUT-6", 2, noliktava, 0, "F", "");
    c().shared().commitRetaining();
    // Takes away the files already sent as well as the folder, so the next upload has nowhere to
    // go.
    QDir(in).removeRecursively();
    w.press(QStringLiteral("btSanemsana"));
    EXPECT_EQ(statuss(velak), 0);
    // With the folder back, the same press must find the order again, which works only because the
    // failed run left it unmarked.
    QDir(serveris.sakne()).mkpath(QStringLiteral("VISION/DATA/IN"));
    w.press(QStringLiteral("btSanemsana"));
    EXPECT_EQ(statuss(velak), 1);
    // With an x in front the expected rest begins at the thirteenth character of the whole text,
    // so the cut is counted from the start of the text and not from the phrase. A text without the
    // phrase gives an empty string.
    EXPECT_EQ(MergedIntoText(QStringLiteral("xApvienots uz 5")), QStringLiteral("z 5"));
    EXPECT_EQ(MergedIntoText(QStringLiteral("cits")), QString());
}
