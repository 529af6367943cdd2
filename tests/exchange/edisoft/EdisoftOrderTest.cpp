// The EDI operator's order of an order to a supplier, against a golden file, and its upload to the
// supplier's FTP server (a real one on 127.0.0.1): marked after the upload, unmarked while the server
// is down.
#include "exchange/edisoft/EdisoftOrder.h"
#include "common/data/SlepenasKolonnas.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/peers/PyFtpServeris.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives ExpEdisoftOrder on a test database and checks what it leaves behind: an XML file, a
// message to the clerk and the order's FTP_STATUSS. SetUp fills the firm's own rows and makes the
// two output folders, then a test calls pasutijums to build a client, department, goods and order
// whose keys tie them together. The client card decides the route: with no FTP host the file lands
// in "pas", with one it stays in "izvade" and is uploaded. Tests alter that card between exports
// of one order, so the order of steps inside a test matters.
class EdisoftOrderTest : public ::testing::Test {
protected:
    // Each UPDATE OR INSERT makes sure row 1 exists, because the plain UPDATE after it would
    // silently change nothing in an empty table. The ampersand in the firm's name brings XML
    // escaping into the golden comparison.
    void SetUp() override {
        exec(QStringLiteral("UPDATE OR INSERT INTO N_ISI (ISN) VALUES (1) MATCHING (ISN)"));
        exec(QStringLiteral("UPDATE N_ISI SET ISIORGNOS = 'SIA Zovade & Co'"));
        exec(QStringLiteral("UPDATE OR INSERT INTO N_ISI2 (ISN) VALUES (1) MATCHING (ISN)"));
        exec(QStringLiteral("UPDATE N_ISI2 SET EDISOFT_KL_KODS = '4750000000000'"));
        QDir(tmp.path()).mkpath(QStringLiteral("pas"));
        QDir(tmp.path()).mkpath(QStringLiteral("izvade"));
    }
    // The separator is a global setting that outlives the fixture. Resetting it here also covers a
    // test that an ASSERT ended while the comma was in force.
    void TearDown() override { core::setDecimalSeparator(QLatin1Char('.')); }
    void exec(const QString& sql, const db::Params& p = {}) {
        db::Query q(db.conn(), sql, &db.conn().shared());
        q.setParams(p);
        q.exec();
    }
    int ievietot(const QString& sql, const db::Params& p = {}) {
        return testlib::ERekinaDati(db.conn()).ievietot(sql, p);
    }
    // An order PA/<numurs> of two lines: 3 at 10 less 5 %, and 4.5 of goods weighed for the scales.
    int pasutijums(const QString& numurs) {
        const int k = testlib::ERekinaDati(db.conn()).klients(
            testlib::EKlients{.nosaukums = QStringLiteral("Piegādātājs_A&B")});
        // Only the new client is changed here, by its key; the later card updates in the tests
        // have no WHERE and touch every client.
        exec(QStringLiteral(
                 "UPDATE N_KLIENT SET FTP_KLKODS = '4750000000017', IDKODS = 'ID&1', FTP_EDI_KLKODS = 'T', "
                 "EDISOFT_ARTIK_NR = 3, FTP_ARTIKULS2 = 0, FTP_ARTIKULS3 = 1, FTP_MERV_FLAG = 2, "
                 "FTP_MERVIEN = 'KG', FTP_BEZIEP_C = 'F', FTP_TIPS = 3 WHERE ISN = :K"),
             {{"K", k}});
        const int nodala =
            ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, EDISOFT_KODS, TIRDZNADR) VALUES "
                                    "('Veikals; centrs', '4750000000024', 'Tirgus 1') RETURNING ISN"));
        // The two goods differ in unit and in EXPSVARI, 'F' here and 'T' for the next, so one
        // order covers both cases of the scales mark. The quotes and Latvian letters test the text
        // encoding.
        const int a =
            ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS3, MERVIENIBA, EXPSVARI) "
                                    "VALUES ('Sula \"Zaļā\"', 'A-1', 'A-3', 'gab', 'F') RETURNING ISN"));
        const int b =
            ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS3, MERVIENIBA, EXPSVARI) "
                                    "VALUES ('Siers', 'B-1', 'B-3', 'kg', 'T') RETURNING ISN"));
        // Series and number together name the exported file: 'PA' and "123" give PA123.xml.
        const int p = ievietot(
            QStringLiteral("INSERT INTO O_PASPAV (NR_PAVADZ, PZ_SERIJA, DATUMS, DAT_PIEGADE, ISKLIENT, "
                           "ISNODALA) VALUES (:N, 'PA', '15.01.2026', '17.01.2026 08:30:00', :K, :D) "
                           "RETURNING ISN"),
            {{"N", numurs}, {"K", k}, {"D", nodala}});
        // Ordered 5 but confirmed 3, so the document shows which quantity was taken. The discount
        // is stored negative: 10 with -5 % gives a net price of 9.50.
        exec(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, CENA, "
                            "ATLAIDE, NODOKLIS) "
                            "VALUES (:P, :G, 5, 3, 10, -5, 21)"),
             {{"P", p}, {"G", a}});
        // Fractions in quantity, price and tax rate make the decimal separator matter. With the 3
        // of the first line the quantity total is 7.5.
        exec(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, CENA, "
                            "ATLAIDE, NODOKLIS) "
                            "VALUES (:P, :G, 4.5, 4.5, 2.5, 0, 12.5)"),
             {{"P", p}, {"G", b}});
        return p;
    }
    // An order never marked may hold NULL, which COALESCE turns into 0; the tests expect 0 for
    // unmarked and 1 for marked.
    int atzime(int p) {
        return db::scalar<int>(db.conn(),
                               QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = :P"),
                               {{"P", p}});
    }
    // A file that cannot be opened reads as empty, just like an empty one, so a caller must check
    // content or existence as well.
    static QByteArray saturs(const QString& cels) {
        QFile f(cels);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    testlib::TestDatabase db;
    testlib::TempDir tmp;
    ui::ScriptedMessages msg;
};

// Without FTP access the file goes to the folder given and the order is marked; the codes, the unit
// by the scales mark, the price after the discount and the quantity total under both separators.
TEST_F(EdisoftOrderTest, OrderDocumentIntoTheFolder) {
    core::setDecimalSeparator(QLatin1Char(','));
    const int p = pasutijums(QStringLiteral("123"));
    EXPECT_TRUE(ExpEdisoftOrder(db.conn(), testlib::administrators(), p, tmp.file(QStringLiteral("pas")),
                                tmp.file(QStringLiteral("izvade"))));
    const QByteArray b = saturs(QDir(tmp.file(QStringLiteral("pas"))).filePath(QStringLiteral("PA123.xml")));
    // Checked on the raw bytes, since QString::fromUtf8 drops a leading byte-order mark and the
    // golden comparison below would not notice its loss.
    ASSERT_TRUE(
        b.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<Document-Order>\r\n"));
    EXPECT_TRUE(
        testlib::matchesGolden(QString::fromUtf8(b), "tests/exchange/edisoft/golden/order_komats.xml"));
    EXPECT_EQ(atzime(p), 1);
    EXPECT_TRUE(msg.shown.isEmpty());
    // the same under a point
    core::setDecimalSeparator(QLatin1Char('.'));
    // The order is already marked by now; exporting it again must still replace PA123.xml in the
    // same folder.
    ExpEdisoftOrder(db.conn(), testlib::administrators(), p, tmp.file(QStringLiteral("pas")),
                    tmp.file(QStringLiteral("izvade")));
    EXPECT_TRUE(testlib::matchesGolden(
        QString::fromUtf8(
            saturs(QDir(tmp.file(QStringLiteral("pas"))).filePath(QStringLiteral("PA123.xml")))),
        "tests/exchange/edisoft/golden/order_punkts.xml"));
    // no price and no unit when the card says so
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_BEZIEP_C = 'T', FTP_MERV_FLAG = 0, FTP_EDI_KLKODS = 'F'"));
    ExpEdisoftOrder(db.conn(), testlib::administrators(), p, tmp.file(QStringLiteral("pas")),
                    tmp.file(QStringLiteral("izvade")));
    const QString t = QString::fromUtf8(
        saturs(QDir(tmp.file(QStringLiteral("pas"))).filePath(QStringLiteral("PA123.xml"))));
    // The names are searched for in the whole document, so neither of the two lines may carry a
    // price or a unit.
    EXPECT_FALSE(t.contains(QStringLiteral("OrderedUnitNetPrice")));
    EXPECT_FALSE(t.contains(QStringLiteral("UnitOfMeasure")));
    EXPECT_FALSE(t.contains(QStringLiteral("CodeByBuyer")));
}

// With FTP access the copy stays in the report folder and goes up, passive, into the card's folder;
// while the server is down the clerk is told, the order stays unmarked and goes with the next export.
TEST_F(EdisoftOrderTest, UploadedPassiveAndMarkedAfterIt) {
    // Held by pointer so that a second server can take its place later in the test.
    auto ftp = std::make_unique<testlib::PyFtpServeris>(tmp.file(QStringLiteral("ftp")),
                                                        QStringLiteral("zovade"), QStringLiteral("p&1"));
    ASSERT_GT(ftp->port(), 0);
    QDir(ftp->sakne()).mkpath(QStringLiteral("in"));
    const int p = pasutijums(QStringLiteral("124"));
    // Run again whenever the server changes, because the port is part of the host stored on the
    // card.
    const auto konts = [&](int port) {
        // the password kept under the installation's key, as the client's card keeps it
        exec(QStringLiteral("UPDATE N_KLIENT SET FTP_HOST = :H, FTP_USERNAME = 'zovade', FTP_USERPASW = :W, "
                            "FTP_TODIR = 'in'"),
             {{"H", QStringLiteral("127.0.0.1:%1").arg(port)},
              {"W", AizsargatSlepenu(db.conn(), QStringLiteral("p&1"))}});
    };
    konts(ftp->port());
    const QString kopija = QDir(tmp.file(QStringLiteral("izvade"))).filePath(QStringLiteral("PA124.xml"));
    // Stopped only after its port went onto the card, so the export tries an address where nothing
    // listens any more.
    ftp->stop();
    EXPECT_FALSE(ExpEdisoftOrder(db.conn(), testlib::administrators(), p, tmp.file(QStringLiteral("pas")),
                                 tmp.file(QStringLiteral("izvade"))));
    // An ASSERT, because the checks below index the first message.
    ASSERT_EQ(msg.shown.size(), 1);
    // Only the beginning is compared; the text after the line break depends on how the connection
    // failed.
    EXPECT_TRUE(msg.shown[0].startsWith(
        QStringLiteral("Neizdevās uzkopēt failu uz inPA124.xml Edisoft(ExpEdisoftOrder) !!!\n")))
        << msg.shown[0].toStdString();
    // The clerk's message must not reveal the password in clear.
    EXPECT_FALSE(msg.shown[0].contains(QStringLiteral("p&1")));
    EXPECT_EQ(atzime(p), 0);
    EXPECT_TRUE(QFile::exists(kopija));

    // A fresh root folder: a file found in it can only come from the second export.
    ftp = std::make_unique<testlib::PyFtpServeris>(tmp.file(QStringLiteral("ftp2")), QStringLiteral("zovade"),
                                                   QStringLiteral("p&1"));
    QDir(ftp->sakne()).mkpath(QStringLiteral("in"));
    konts(ftp->port());
    // Without this the message of the failed attempt would still be there and fail the isEmpty
    // check.
    msg.clear();
    EXPECT_TRUE(ExpEdisoftOrder(db.conn(), testlib::administrators(), p, tmp.file(QStringLiteral("pas")),
                                tmp.file(QStringLiteral("izvade"))));
    EXPECT_TRUE(msg.shown.isEmpty()) << msg.shown.join(u'|').toStdString();
    // Compared byte for byte, so a transfer that altered line ends or encoding would show.
    EXPECT_EQ(saturs(QDir(ftp->sakne()).filePath(QStringLiteral("in/PA124.xml"))), saturs(kopija));
    EXPECT_FALSE(QFile::exists(QDir(tmp.file(QStringLiteral("pas"))).filePath(QStringLiteral("PA124.xml"))));
    // The leading line break in the pattern ties the match to the start of a logged command.
    EXPECT_TRUE(ftp->komandas().contains(QRegularExpression(QStringLiteral("\\n(PASV|EPSV)"))));
    EXPECT_EQ(atzime(p), 1);
}

} // namespace

// The export marks the order sent: refused before its file is written for whom may not edit orders.
TEST_F(EdisoftOrderTest, TheExportAsksTheOrdersEditRight) {
    const int p = pasutijums(QStringLiteral("124"));
    const QString mape = tmp.file(QStringLiteral("pas"));
    testlib::atteiktasRakstisanas(
        db.conn(), testlib::administrators(),
        {{"the order exported", RakstitajaVeids::Pasutijumi, Darbiba::Labot, [&](const Lietotajs& l) {
              // The folder is removed first, so finding it afterwards proves that the permitted
              // export made it again.
              QDir(mape).removeRecursively();
              ExpEdisoftOrder(db.conn(), l, p, mape, tmp.file(QStringLiteral("izvade")));
              EXPECT_TRUE(QDir(mape).exists()) << "the file is written once let";
          }}});
}
