/*
 * Runs the exchange of waybills with a logistics operator from its window against FTP servers that
 * the tests start on this machine, with their folders in the temporary directory. The export tests
 * mark transfers as ready, press the button and compare three things: files in the server's
 * folders, the sent mark in the database and the lines of the process list. The import test goes
 * the other way, from a file on the server to a changed waybill line. Test data is committed
 * before the window is opened, and the address, user and password are typed in before a run can
 * reach the server.
 */
#include "exchange/via3l/ExpVIA3LForm.h"
#include "platform/db/Sql.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpServeris.h"
#include "tests/peers/PyFtpServeris.h"
#include "tests/testlib/AtceltDarbu.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Needs at least one line in the list: item() returns null for an index of -1, and the result is
// dereferenced at once.
QString PedejaRinda(TExpVIA3L* h) {
    return h->lstProcess->item(h->lstProcess->count() - 1)->text();
}

} // namespace

// From the menu on the demonstration firm: the settings check, then a ready transfer whose second upload
// the server refuses (its folder missing) stays unsent, and goes out and is marked once both uploads
// succeed; the closing line takes the place of the last one. A long status line is split at 150.
TEST_F(KlerkaDiena, Via3lTransferExportFromItsMenuEntry) {
    testlib::FtpServeris serveris(tmp.file(QStringLiteral("ftp")), QStringLiteral("via3l"),
                                  QStringLiteral("p1"));
    // Only the outer folder is made. The upload to IN can succeed while the one to IN/Original has
    // nowhere to go, which gives the half-finished transfer this test needs.
    QDir(serveris.sakne()).mkpath(QStringLiteral("IN"));
    const int parv = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM O_PARPAV"));
    ASSERT_GT(parv, 0);
    // Besides marking one transfer as ready, the updates give departments and goods without a code
    // one built from their ISN, such as N5 or A5; codes already present are kept.
    for (const QString& sql :
         {QStringLiteral("UPDATE O_PARPAV SET VIA3L_READY = 'T' WHERE ISN = %1").arg(parv),
          QStringLiteral("UPDATE N_DEPART SET KODS = 'N' || ISN WHERE COALESCE(KODS, '') = ''"),
          QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'A' || ISN WHERE COALESCE(ARTIKULS, '') = ''")})
        db::Query(c(), sql).exec();
    c().shared().commitRetaining();
    auto* h = Atvert<TExpVIA3L>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                 QStringLiteral("Datu apmaiņa ar VIA3L")});
    ASSERT_TRUE(h);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    testlib::Window w = klerks.on(h);
    w.press(QStringLiteral("btParvietosana"));
    EXPECT_EQ(klerks.shown().value(0), QStringLiteral("Nav ievadīta FTP adrese !!!"));
    // The port is taken from the running server, so it has to be part of the typed address.
    w.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:%1").arg(serveris.port()));
    w.type(QStringLiteral("edUserName"), QStringLiteral("via3l"));
    w.type(QStringLiteral("edParole"), QStringLiteral("p1"));
    // Counts only the chosen transfer, so the result is 0 or 1 and works as a yes or no for its
    // sent mark.
    const auto nosutits = [&] {
        return db::scalar<int>(
            c(),
            QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE ISN = :H AND VIA3L_SENT IS NOT "
                           "NULL"),
            {{QStringLiteral("H"), parv}});
    };
    w.press(QStringLiteral("btParvietosana"));
    // One file has reached IN, yet the mark must stay empty: it stands for both uploads, and
    // setting it now would keep the transfer out of the next run.
    EXPECT_EQ(nosutits(), 0);
    EXPECT_EQ(QDir(serveris.sakne() + QStringLiteral("/IN")).entryList(QDir::Files).size(), 1);
    // The whole list is searched because the failure need not be the last line; the run goes on to
    // write others after it.
    bool kluda = false;
    for (int i = 0; i < h->lstProcess->count(); ++i)
        kluda |= h->lstProcess->item(i)->text().contains(
            QStringLiteral("Neizdevās uzkopēt failu uz /IN/Original/"));
    EXPECT_TRUE(kluda);
    // With the folder in place the same transfer is picked up again without any reset, since its
    // mark was never set.
    QDir(serveris.sakne()).mkpath(QStringLiteral("IN/Original"));
    w.press(QStringLiteral("btParvietosana"));
    EXPECT_EQ(nosutits(), 1);
    EXPECT_EQ(QDir(serveris.sakne() + QStringLiteral("/IN/Original")).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(
        PedejaRinda(h).endsWith(QStringLiteral(" Pārvietošanas un atgriešanas pavadzīmes sagatavotas")));
    // a sent transfer is not read again: the run's opening line is replaced by its closing one
    const int pirms = h->lstProcess->count();
    w.press(QStringLiteral("btParvietosana"));
    // The run writes an opening and a closing line, but the closing one takes the opening one's
    // place, so the list grows by one and not by two.
    EXPECT_EQ(h->lstProcess->count(), pirms + 1);
    EXPECT_EQ(QDir(serveris.sakne() + QStringLiteral("/IN/Original")).entryList(QDir::Files).size(), 1);

    const int n = h->lstProcess->count();
    h->PievienotStatusaRindu(QString(400, u'x'));
    ASSERT_EQ(h->lstProcess->count(), n + 2);
    // The 150 characters include the text put before the message: 150 + 265 = 415, which is 15
    // more than the 400 given. The first item thus holds 135 of the x's, and the remaining 265
    // follow in one piece without a further split.
    EXPECT_EQ(h->lstProcess->item(n)->text().size(), 150);
    EXPECT_EQ(h->lstProcess->item(n + 1)->text(), QString(265, u'x'));
}

// A stop pressed in the export ends it at once between two transfers: the one sent stands with both its
// files and its mark, the others are neither uploaded nor marked, and the next run sends them.
TEST_F(KlerkaDiena, Via3lAStopEndsTheExportBetweenWholeTransfers) {
    testlib::FtpServeris serveris(tmp.file(QStringLiteral("ftp")), QStringLiteral("via3l"),
                                  QStringLiteral("p1"));
    QDir(serveris.sakne()).mkpath(QStringLiteral("IN/Original"));
    for (const QString& sql :
         {QStringLiteral("UPDATE O_PARPAV SET VIA3L_READY = 'T' WHERE ISN IN (SELECT FIRST 4 ISN FROM "
                         "O_PARPAV ORDER BY ISN)"),
          QStringLiteral("UPDATE N_DEPART SET KODS = 'N' || ISN WHERE COALESCE(KODS, '') = ''"),
          QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'A' || ISN WHERE COALESCE(ARTIKULS, '') = ''")})
        db::Query(c(), sql).exec();
    c().shared().commitRetaining();
    // Counted from the table instead of assuming four, since the demonstration data may hold fewer
    // transfers or have others already marked as ready.
    const int gatavi =
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE VIA3L_READY = 'T'"));
    // At least three are needed so that whole transfers are still waiting when the stop comes
    // after the first.
    ASSERT_GE(gatavi, 3);
    auto* h = Atvert<TExpVIA3L>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                 QStringLiteral("Datu apmaiņa ar VIA3L")});
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    w.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:%1").arg(serveris.port()));
    w.type(QStringLiteral("edUserName"), QStringLiteral("via3l"));
    w.type(QStringLiteral("edParole"), QStringLiteral("p1"));
    const auto nosutiti = [&] {
        return db::scalar<int>(c(),
                               QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE VIA3L_READY = 'T' AND "
                                              "VIA3L_SENT IS NOT NULL"));
    };
    const auto faili = [&](const char* mape) {
        return QDir(serveris.sakne() + QLatin1String(mape)).entryList(QDir::Files).size();
    };
    {
        // The block limits the helper to this one run, so the later run is not stopped as well.
        testlib::CancelLateJob stop(2);
        w.press(QStringLiteral("btParvietosana"));
        // Without this check a run that ended before the stop was pressed would be judged as if it
        // had been stopped.
        ASSERT_TRUE(stop.pressed);
        EXPECT_LT(stop.pressedAt.elapsed(), 2000);
    }
    // The mark and the two folders must agree on one transfer. A second file in IN would mean that
    // the stop had cut a transfer in half.
    EXPECT_EQ(nosutiti(), 1);
    EXPECT_EQ(faili("/IN"), 1);
    EXPECT_EQ(faili("/IN/Original"), 1);
    EXPECT_TRUE(PedejaRinda(h).endsWith(QStringLiteral(" Pārtraukts"))) << PedejaRinda(h).toStdString();
    w.press(QStringLiteral("btParvietosana"));
    EXPECT_EQ(nosutiti(), gatavi);
    // The total equals the number of ready transfers, so the second run sent the remaining ones
    // and did not upload the first again under another name.
    EXPECT_EQ(faili("/IN/Original"), gatavi);
}

// The import from the window: the operator's file in "/OUT/" changes the shipped-short line of its
// waybill and moves to "/OUT/Done/"; a file that is no shipping file stays where it is.
TEST_F(KlerkaDiena, Via3lShippedWaybillImportFromTheWindow) {
    testlib::PyFtpServeris serveris(tmp.file(QStringLiteral("ftp")), QStringLiteral("via3l"),
                                    QStringLiteral("p1"));
    // A port of 0 or less means there is no server to connect to, so the test ends here.
    ASSERT_GT(serveris.port(), 0);
    QDir(serveris.sakne()).mkpath(QStringLiteral("OUT/Done"));
    // The code given to this customer is the one the operator's file carries in CustAccount, and
    // the waybill below is made out to the same customer.
    db::Query(c(),
              QStringLiteral(
                  "UPDATE N_KLIENT SET IDKODS = 'VIA-K' WHERE ISN = (SELECT MIN(ISN) FROM N_KLIENT WHERE "
                  "ISN > 1)"))
        .exec();
    // Series V and number 901 together form the V-901 that the file names as its original invoice.
    const int h = int(db::insertReturning(
        c(), QStringLiteral(
                 "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, PZ_SERIJA, NR_PAVADZ, NELEGALIZ) VALUES "
                 "((SELECT ISN FROM N_KLIENT WHERE IDKODS = 'VIA-K'), (SELECT MIN(ISN) FROM N_DEPART), "
                 "'01.12.2026', 'V', '901', 'F') RETURNING ISN")));
    db::Query(c(), QStringLiteral(
                       "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES "
                       "(%1, (SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1), 5, 2, 0, 21)")
                       .arg(h))
        .exec();
    // The article code is read from the goods row of the inserted line, so the file names that
    // line whatever the demonstration data holds.
    const QString artikuls = db::scalar<QString>(
        c(), QStringLiteral("SELECT P.ARTIKULS FROM O_PRCOUT L JOIN N_KLPREC P ON P.ISN = L.ISPRECE "
                            "WHERE L.ISPAVOUT = %1")
                 .arg(h));
    c().shared().commitRetaining();
    // The file object is destroyed at the end of each call, which closes the file and flushes it
    // before the import looks for it. A failed ASSERT leaves only this lambda, not the test.
    const auto ierakstit = [&](const QString& vards, const QByteArray& saturs) {
        QFile f(serveris.sakne() + QStringLiteral("/OUT/") + vards);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(saturs);
    };
    // Customer, goods, price 2 and percent 0 repeat what was inserted; only the quantity differs,
    // 4 against 5, so the short shipment is the one change to carry over.
    ierakstit(QStringLiteral("V-901_1.XML"),
              "<TPLSalesInvoiceData>\r\n\t<TPLSalesInvoiceSpec>\r\n\t\t<OriginalInvoiceId>V-901</"
              "OriginalInvoiceId>\r\n"
              "\t\t<CustAccount>VIA-K</CustAccount>\r\n\t</"
              "TPLSalesInvoiceSpec>\r\n\t<TPLSalesInvoiceLine>\r\n\t\t<ItemId>" +
                  artikuls.toUtf8() +
                  "</ItemId>\r\n\t\t<Qty>4</Qty>\r\n\t\t<SalesPrice>2</SalesPrice>\r\n\t\t<LinePercent>0</"
                  "LinePercent>\r\n"
                  "\t\t<ExciseFrom></ExciseFrom>\r\n\t</TPLSalesInvoiceLine>\r\n</TPLSalesInvoiceData>\r\n");
    ierakstit(QStringLiteral("CITS.XML"), "<Cits/>\r\n");
    auto* w = Atvert<TExpVIA3L>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                 QStringLiteral("Datu apmaiņa ar VIA3L")});
    ASSERT_TRUE(w);
    testlib::Window l = klerks.on(w);
    l.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:%1").arg(serveris.port()));
    l.type(QStringLiteral("edUserName"), QStringLiteral("via3l"));
    l.type(QStringLiteral("edParole"), QStringLiteral("p1"));
    l.press(QStringLiteral("btImports"));
    EXPECT_TRUE(PedejaRinda(w).endsWith(QStringLiteral(" Datu imports pabeigts")))
        << PedejaRinda(w).toStdString();
    // The waybill has a single line, so the query gives one value: the 5 ordered has become the 4
    // shipped.
    EXPECT_EQ(
        db::scalar<double>(c(), QStringLiteral("SELECT DAUDZUMS FROM O_PRCOUT WHERE ISPAVOUT = %1").arg(h)),
        4);
    // Present in Done and gone from OUT: the file was moved, not copied, so a later import will
    // not find it in OUT again.
    EXPECT_TRUE(QFile::exists(serveris.sakne() + QStringLiteral("/OUT/Done/V-901_1.XML")));
    EXPECT_FALSE(QFile::exists(serveris.sakne() + QStringLiteral("/OUT/V-901_1.XML")));
    EXPECT_TRUE(QFile::exists(serveris.sakne() + QStringLiteral("/OUT/CITS.XML")));
}
