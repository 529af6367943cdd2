#include "KlerkaFixture.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/output/Dizainers.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/piegade/OmnivaForm.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpClient.h"
#include "tests/peers/PostServeris.h"
#include "tests/testlib/StandIn.h"
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>

// With nothing marked, "Omniva" sends the current demo waybill, whose carrier is made a parcel
// machine, to the service's stand-in; the number is stored and the box's state kept by "Aizvērt".
TEST_F(KlerkaDiena, CurrentWaybillSentToAnOmnivaParcelMachine) {
    // Server and client are locals of the test, so they outlive the window that borrows the client
    // by pointer.
    testlib::PostServeris serviss;
    ASSERT_TRUE(serviss.tls());
    serviss.atbilde(QStringLiteral("POST /api/v01/omx/shipments/business-to-client"), 200,
                    QStringLiteral(R"({"resultCode":"OK","savedShipments":[{"barcode":"CE777EE"}]})"),
                    QStringLiteral("application/json"));
    net::HttpClient klients;
    klients.caFile = serviss.sertifikats();
    klients.httpsOnly = true;
    reg::RegKey k;
    k.openKey(reg::root() + QStringLiteral("\\Omniva"), true);
    k.writeString(QStringLiteral("Adrese"), serviss.adrese());
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    // This key ties the test together: it selects the rows to prepare, must be the one the window
    // receives, and finds the stored number at the end.
    const qint64 p = r->Dati->TekosaPavadzime();
    ASSERT_GT(p, 0);
    // the password as the settings window stores it: under the installation's key
    {
        db::Query q(c(), QStringLiteral("UPDATE N_ISI2 SET OMNIVA_CLIENTID = '555', OMNIVA_PASSWORD = :P"));
        q.setParam(u"P", AizsargatSlepenu(c(), QStringLiteral("slep3ns")));
        q.exec();
    }
    // The carrier and the client are reached through the waybill's own ISMASINA and ISKLIENT, so
    // the rows changed are the ones this shipment uses. Clearing TRACKING_NO ensures that a number
    // found later was stored by this run.
    for (const char* sql :
         {"UPDATE N_MASINA SET PAKOMATS = 1, KODS = '9001', UZNEMUMA_VALSTS = 'LV' WHERE ISN = "
          "(SELECT ISMASINA FROM O_PAVOUT WHERE ISN = :P)",
          "UPDATE N_KLIENT SET MOBTELEFONS = '29 000 000' WHERE ISN = (SELECT ISKLIENT FROM "
          "O_PAVOUT WHERE ISN = :P)",
          "UPDATE O_PAVOUT SET TRACKING_NO = NULL WHERE ISN = :P"}) {
        db::Query q(c(), QString::fromLatin1(sql));
        if (QString::fromLatin1(sql).contains(QLatin1String(":P"))) q.setParam(u"P", p);
        q.exec();
    }
    // Commits the prepared rows before the window opens, while the transaction context stays
    // usable for the queries that follow.
    c().shared().commitRetaining();
    QAction* om = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(), {QStringLiteral("Imports/Eksports"), QStringLiteral("Omniva")});
    ASSERT_TRUE(om && om->isEnabled());
    QStringList process;
    klerks.inDialog([&](testlib::Window& d) {
        auto* o = dynamic_cast<TOmniva*>(d.widget());
        ASSERT_TRUE(o);
        o->Klients = &klients;
        EXPECT_EQ(o->PavadzimjuISN, QString::number(p));
        EXPECT_EQ(testlib::clippedTexts(o), QStringList());
        EXPECT_EQ(testlib::disabledCommands(o), QStringList());
        d.press(QStringLiteral("Iegūt tracking Nr."));
        // The list belongs to the window, so its texts are copied out before "Aizvērt" is pressed.
        for (int i = 0; i < o->lstProcess->count(); ++i)
            process << o->lstProcess->item(i)->text();
        // Ticked after the number has been fetched and before closing: the fetch runs without this
        // tick, and closing then has a changed state to keep.
        d.tick(QStringLiteral("Pēc Tracking uzreiz drukāt"), true);
        d.press(QStringLiteral("Aizvērt"));
    });
    om->trigger();
    EXPECT_EQ(klerks.shown(), QStringList());
    // Stops the test here unless there are exactly two lines, which makes reading process[1] below
    // valid.
    ASSERT_EQ(process.size(), 2) << process.join(u'\n').toStdString();
    EXPECT_TRUE(process[1].endsWith(QStringLiteral(" Tracking # CE777EE")));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT TRACKING_NO FROM O_PAVOUT WHERE ISN = :P"),
                                  {{"P", p}}),
              QStringLiteral("CE777EE"));
    // One waybill must cause exactly one request; the assertion also guards the front() call below
    // against an empty list.
    ASSERT_EQ(serviss.pieprasijumi().size(), 1);
    // the service is given the password itself, read back through the key
    EXPECT_EQ(testlib::PostServeris::galvene(serviss.pieprasijumi().front(), QStringLiteral("Authorization")),
              QStringLiteral("Basic ") + QString::fromLatin1(QByteArrayLiteral("555:slep3ns").toBase64()));
    // The progress list is on screen, so the password must not appear in it.
    EXPECT_FALSE(process.join(u'\n').contains(QLatin1String("slep3ns")));
    reg::RegKey k2;
    ASSERT_TRUE(k2.openKey(reg::root() + QStringLiteral("\\Omniva"), false));
    EXPECT_TRUE(k2.readBool(QStringLiteral("UzreizDrukat")));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// Two marked waybills with tracking numbers: "Izdrukāt uzlīmi" hands both label rows to the designer
// (its stand-in records the arguments and the data), with the QR picture of the first one's number.
TEST_F(KlerkaDiena, OmnivaLabelsOfMarkedWaybillsThroughTheDesigner) {
    // The working directory belongs to the whole process, so the previous one is remembered here
    // and put back on the last line.
    const QString iepriekseja = QDir::currentPath();
    const QString mape = tmp.file(QStringLiteral("darbs"));
    QDir().mkpath(mape);
    QDir::setCurrent(mape);
    // QFile::copy doesn't overwrite, so this also fails if a file already stands at the designer's
    // path.
    ASSERT_TRUE(QFile::copy(KORVELA_STANDIN, KorvelaFails()));
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    ASSERT_GE(r->grdO_PAVOUT->dataSet()->count(), 2);
    std::vector<qint64> atslegas;
    for (int i : {0, 1})
        atslegas.push_back(r->grdO_PAVOUT->dataSet()->value(i, u"ISN").toInt64());
    // Numbers follow the keys and not the grid's order. If rows 0 and 1 had keys 12 and 9, key 9
    // would get CE1EE and key 12 CE2EE, so the first number goes to the lowest key.
    std::sort(atslegas.begin(), atslegas.end());
    for (size_t i = 0; i < atslegas.size(); ++i) {
        db::Query q(c(), QStringLiteral("UPDATE O_PAVOUT SET TRACKING_NO = :T WHERE ISN = :P"));
        q.setParam(u"T", QStringLiteral("CE%1EE").arg(i + 1)).setParam(u"P", atslegas[i]);
        q.exec();
    }
    c().shared().commitRetaining();
    testlib::Window w = klerks.on(r);
    w.markRow(0, QStringLiteral("grdO_PAVOUT")).markRow(1, QStringLiteral("grdO_PAVOUT"));
    QAction* om = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(), {QStringLiteral("Imports/Eksports"), QStringLiteral("Omniva")});
    ASSERT_TRUE(om && om->isEnabled());
    klerks.inDialog([&](testlib::Window& d) {
        auto* o = dynamic_cast<TOmniva*>(d.widget());
        ASSERT_TRUE(o);
        // Both marked rows must arrive in the key list, not just the current one.
        EXPECT_EQ(db::parseKeyList(o->PavadzimjuISN).size(), 2u) << o->PavadzimjuISN.toStdString();
        EXPECT_EQ(testlib::clippedTexts(o), QStringList());
        EXPECT_EQ(testlib::disabledCommands(o), QStringList());
        d.press(QStringLiteral("Izdrukāt uzlīmi"));
        d.press(QStringLiteral("Aizvērt"));
    });
    // the layout in the start folder
    QFile(QDir(mape).filePath(QStringLiteral("Omniva.qr2"))).open(QIODevice::WriteOnly);
    om->trigger();
    const QString dati = QDir(mape).filePath(QStringLiteral("data.txt"));
    // The designer's output may appear after the window has closed, so the test waits for the file
    // before reading it.
    ASSERT_TRUE(testlib::waitForFile(dati));
    QFile d(dati);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QStringList saturs = QString::fromUtf8(d.readAll()).split(u'\n');
    // Only the start of the header line is fixed; further columns may follow TRACKING_NO. The line
    // after it carries the number of rows, 2 here.
    EXPECT_TRUE(saturs.value(0).startsWith(QStringLiteral("GNOS,KLIENTS,ADRESE,KLIENTS_VALSTS,MOBTELEFONS,"
                                                          "PZ_SERIJA,NR_PAVADZ,APMAKS_SUM,TRACKING_NO")))
        << saturs.value(0).toStdString();
    EXPECT_EQ(saturs.value(1), QStringLiteral("2"));
    QFile a(QDir(mape).filePath(QStringLiteral("args.txt")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QStringList args = QString::fromUtf8(a.readAll()).split(u'\n');
    // Each argument is a dash followed by its value, and the layout path is quoted with native
    // separators. value() gives an empty string for a missing line, so a short file fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(args.value(0), QStringLiteral("-\"%1\"").arg(QDir::toNativeSeparators(
                                 QDir(mape).filePath(QStringLiteral("Omniva.qr2")))));
    EXPECT_EQ(args.value(1), QStringLiteral("-\"\""));
    EXPECT_EQ(args.value(3), QStringLiteral("-3"));
    // the picture beside the labels is the first row's number
    const QString qr = QDir(mape).filePath(QStringLiteral("QR_Tracking_no.bmp"));
    ASSERT_TRUE(QFile::exists(qr));
    // The expected picture is drawn by the application's own function with the same text and size,
    // which lets the two files be compared byte for byte. A picture of CE2EE would differ.
    QRKodsBitmap(QStringLiteral("CE1EE"), 8, QDir(mape).filePath(QStringLiteral("gaidits.bmp")));
    QFile x(qr), y(QDir(mape).filePath(QStringLiteral("gaidits.bmp")));
    ASSERT_TRUE(x.open(QIODevice::ReadOnly) && y.open(QIODevice::ReadOnly));
    EXPECT_EQ(x.readAll(), y.readAll());
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
    QDir::setCurrent(iepriekseja);
}
