// The exchange service's login and the sales waybill posted to it, against a local stand-in that
// answers as the service's REST interface does and logs every request with its body.
#include "exchange/dravex/DravexKlients.h"
#include "exchange/dravex/DravexApmaina.h"
#include "exchange/dravex/DravexXml.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpClient.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/peers/PostServeris.h"
#include "tests/peers/PyFtpServeris.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>

namespace {

class DravexKlientsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(servis.port(), 0);
        http.caFile = servis.sertifikats();
        konts.adrese = servis.adrese();
        servis.atbilde(QStringLiteral("POST /token"), 200,
                       QStringLiteral("{\"access_token\":\"tok-123\",\"token_type\":\"bearer\"}"),
                       QStringLiteral("application/json"));
        servis.atbilde(QStringLiteral("POST /dravex/insertdata"), 200, QStringLiteral("{}"),
                       QStringLiteral("application/json"));
    }
    // A waybill of two lines to a client with the exchange code `kods`.
    int pavadzime(const QString& kods) {
        testlib::ERekinaDati d(db.conn());
        testlib::EKlients k;
        const int klients = d.klients(k);
        exec(QStringLiteral("UPDATE N_KLIENT SET FTP_KLKODS = :K WHERE ISN = :I"),
             {{"K", kods}, {"I", klients}});
        testlib::EPavadzime p;
        p.serija = QStringLiteral("ZV");
        p.numurs = QStringLiteral("12/3");
        p.rindas = {testlib::ERinda{.prece = QStringLiteral("Kafija \"Zelta\" \\ 1 kg"),
                                    .artikuls = QStringLiteral("K-1"),
                                    .cena = 10,
                                    .daudzums = 2},
                    testlib::ERinda{.prece = QStringLiteral("Tēja"),
                                    .artikuls = QStringLiteral("T-2"),
                                    .cena = 2.5,
                                    .daudzums = 4,
                                    .nodoklis = 12,
                                    .piecenojums = -10}};
        const int pz = d.pavadzime(klients, p);
        exec(QStringLiteral("UPDATE O_PAVOUT SET PASUT_NR = 'P-7', CITAS_18 = NULL WHERE ISN = :P"),
             {{"P", pz}});
        return pz;
    }
    // An order of one line to a supplier with its exchange code, from a department with its own.
    int pasutijums() {
        testlib::ERekinaDati d(db.conn());
        const int piegadatajs = d.klients(testlib::EKlients{.nosaukums = QStringLiteral("SIA Piegādātājs")});
        exec(QStringLiteral("UPDATE N_KLIENT SET FTP_KLKODS = 'PIEG-9' WHERE ISN = :K"),
             {{"K", piegadatajs}});
        const int nodala = d.ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, EDISOFT_KODS) VALUES "
                                                     "('Noliktava', '4750000000000') RETURNING ISN"),
                                      {});
        const int prece = d.ievietot(
            QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS2, MERVIENIBA, NODOKLIS) "
                           "VALUES ('Ābolu sula <1 l> \"Zaļā\"', 'A-1', '4750000000048', 'gab', 21) "
                           "RETURNING ISN"),
            {});
        const int pas = d.ievietot(
            QStringLiteral("INSERT INTO O_PASPAV (NR_PAVADZ, PZ_SERIJA, DATUMS, DAT_PIEGADE, ISKLIENT, "
                           "ISNODALA) VALUES ('P-5', 'PS', '15.01.2026', '17.01.2026 08:30:00', :K, :N) "
                           "RETURNING ISN"),
            {{"K", piegadatajs}, {"N", nodala}});
        exec(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, CENA, "
                            "ATLAIDE, NODOKLIS) "
                            "VALUES (:P, :G, 10, 6, 1.25, 5, 21)"),
             {{"P", pas}, {"G", prece}});
        return pas;
    }
    void exec(const QString& sql, const db::Params& p = {}) {
        db::Query q(db.conn(), sql, &db.conn().shared());
        q.setParams(p);
        q.exec();
    }
    testlib::TestDatabase db;
    testlib::PostServeris servis;
    net::HttpClient http;
    DravexKonts konts{.lietotajs = QStringLiteral("zovade"), .parole = QStringLiteral("a&b=c d")};
    ui::ScriptedMessages msg;
};

// The token request carries the account as one form value each, whatever the password holds; the
// answer is read as JSON.
TEST_F(DravexKlientsTest, TokenFromTheAccount) {
    servis.atbilde(QStringLiteral("POST /token"), 200,
                   QStringLiteral("{\"token_type\": \"bearer\", \"access_token\" : \"tok \\\"9\\\"\"}"),
                   QStringLiteral("application/json"));
    EXPECT_EQ(IegutTokenu(http, konts), QStringLiteral("tok \"9\""));
    const QList<QJsonObject> p = servis.pieprasijumi();
    ASSERT_EQ(p.size(), 1);
    const QUrlQuery forma(p[0].value("body").toString());
    EXPECT_EQ(forma.queryItemValue("username", QUrl::FullyDecoded), "zovade");
    EXPECT_EQ(forma.queryItemValue("password", QUrl::FullyDecoded), "a&b=c d");
    EXPECT_EQ(forma.queryItems().size(), 2);
    EXPECT_EQ(testlib::PostServeris::galvene(p[0], "Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(testlib::PostServeris::galvene(p[0], "accept"), "application/json");
    EXPECT_TRUE(msg.shown.isEmpty());
    // another status: no token and no box; no service at all: told, the password not in it
    servis.atbilde(QStringLiteral("POST /token"), 401, QStringLiteral("{}"),
                   QStringLiteral("application/json"));
    EXPECT_EQ(IegutTokenu(http, konts), QString());
    EXPECT_TRUE(msg.shown.isEmpty());
    konts.adrese = QStringLiteral("https://127.0.0.1:1");
    EXPECT_EQ(IegutTokenu(http, konts), QString());
    ASSERT_EQ(msg.shown.size(), 1);
    EXPECT_TRUE(msg.shown[0].startsWith(QStringLiteral("Kļūda iegūstot piekļuves kodu. Paziņojums:\n")));
    EXPECT_FALSE(msg.shown[0].contains(konts.parole));
    // a plain address is refused: the password goes only over https
    msg.clear();
    konts.adrese = QStringLiteral("http://127.0.0.1:%1").arg(servis.port());
    EXPECT_EQ(IegutTokenu(http, konts), QString());
    EXPECT_EQ(msg.shown.size(), 1);
}

// The waybill's JSON as the service reads it: the members in their order, a quote in the goods name
// as an apostrophe, the backslash escaped, an empty number as 0, the token as the bearer.
TEST_F(DravexKlientsTest, WaybillPostedAsJson) {
    core::setTodayForTests(QDate(2026, 1, 20));
    const int pz = pavadzime(QStringLiteral("KL-01"));
    // the line's own rate differs: the goods' rate is sent
    exec(QStringLiteral("UPDATE O_PRCOUT SET NODOKLIS = 21 WHERE ISPAVOUT = :P"), {{"P", pz}});
    EXPECT_TRUE(SutitPavadzimiJson(db.conn(), http, konts, pz)) << msg.shown.join(u'|').toStdString();
    EXPECT_TRUE(msg.shown.isEmpty());
    const QList<QJsonObject> p = servis.pieprasijumi();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[1].value("path").toString(), "/dravex/insertdata");
    EXPECT_EQ(testlib::PostServeris::galvene(p[1], "Authorization"), "Bearer tok-123");
    EXPECT_EQ(testlib::PostServeris::galvene(p[1], "Content-Type"), "application/json");
    const QString teksts = p[1].value("body").toString();
    EXPECT_FALSE(teksts.contains(QLatin1Char('\n')));
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral("^\\{\"ORDER\": \\{\"date\": \"2026-01-20T\\d\\d:\\d\\d:\\d\\d\",\"Header\": "
                           "\\{\"DocType\": 2,\"DocNo\": \"12/3\",\"DocSerija\": \"ZV\","))
            .match(teksts)
            .hasMatch())
        << teksts.toStdString();
    core::setTodayForTests({});
    QJsonParseError e;
    const QJsonObject o = QJsonDocument::fromJson(teksts.toUtf8(), &e).object().value("ORDER").toObject();
    ASSERT_EQ(e.error, QJsonParseError::NoError) << teksts.toStdString();
    const QJsonObject h = o.value("Header").toObject();
    EXPECT_EQ(h.keys().size(), 11);
    EXPECT_EQ(h.value("DocSerija").toString(), "ZV");
    EXPECT_EQ(h.value("DocDate").toString(), "2026-01-15");
    EXPECT_EQ(h.value("PayDue").toString(), "2026-02-14");
    EXPECT_EQ(h.value("OrderNo").toString(), "P-7");
    EXPECT_EQ(h.value("ClientCode").toString(), "KL-01");
    // the totals as the waybill keeps them
    EXPECT_EQ(h.value("OrderSum").toDouble(),
              db::scalar<double>(db.conn(), QStringLiteral("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN = :P"),
                                 {{"P", pz}}));
    EXPECT_EQ(h.value("OrderVATSum").toDouble(), 6.09);
    EXPECT_EQ(h.value("OrderDeliveryCost").toDouble(), 0);
    EXPECT_TRUE(h.value("OrderDeliveryVat").isDouble()); // empty in the row
    EXPECT_EQ(h.value("OrderDeliveryVat").toDouble(), 0);
    const QJsonArray r = o.value("Details").toArray();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].toObject().value("Name").toString(), "Kafija 'Zelta' \\ 1 kg");
    EXPECT_EQ(r[0].toObject().value("Article").toString(), "K-1");
    EXPECT_EQ(r[0].toObject().value("Quantity").toDouble(), 2);
    EXPECT_EQ(r[1].toObject().value("Price").toDouble(), 2.5);
    EXPECT_EQ(r[1].toObject().value("Discount").toDouble(), -10);
    EXPECT_EQ(r[1].toObject().value("VAT").toDouble(), 12);
    EXPECT_EQ(r[1].toObject().keys().size(), 8);
}

// Only 200 is a yes; a missing token or exchange code stops before anything is posted.
TEST_F(DravexKlientsTest, RefusalsAreTold) {
    const int pz = pavadzime(QStringLiteral("KL-01"));
    servis.atbilde(QStringLiteral("POST /dravex/insertdata"), 201, QStringLiteral("created"),
                   QStringLiteral("text/plain"));
    EXPECT_FALSE(SutitPavadzimiJson(db.conn(), http, konts, pz));
    EXPECT_EQ(msg.shown, QStringList{QStringLiteral("Kalnavo API Statusa koda kļūda 201 created")});
    msg.clear();
    servis.atbilde(QStringLiteral("POST /token"), 500, QStringLiteral("{}"),
                   QStringLiteral("application/json"));
    EXPECT_FALSE(SutitPavadzimiJson(db.conn(), http, konts, pz));
    EXPECT_EQ(msg.shown, QStringList{QStringLiteral("Nav iegūts KalnavoAPI autorizācijas kods !!!")});
    EXPECT_EQ(servis.pieprasijumi().size(), 3);
    msg.clear();
    const int bez = pavadzime(QString());
    EXPECT_FALSE(SutitPavadzimiJson(db.conn(), http, konts, bez));
    EXPECT_EQ(msg.shown,
              QStringList{QStringLiteral("Nav aizpildīts klienta FTP kods, sūtīšana nenotiks !!!")});
    EXPECT_EQ(servis.pieprasijumi().size(), 3);
}

// The buyer's code: its structural unit's when the waybill names one, else the unit's at the free
// delivery address, else the client's own.
TEST_F(DravexKlientsTest, PartnerCodeByUnitAddressOrClient) {
    const int pz = pavadzime(QStringLiteral("KL-01"));
    const int klients = db::scalar<int>(
        db.conn(), QStringLiteral("SELECT ISKLIENT FROM O_PAVOUT WHERE ISN = :P"), {{"P", pz}});
    const auto vieniba = [&](const QString& adrese, const QString& kods) {
        testlib::ERekinaDati d(db.conn());
        return d.ievietot(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE, FTP_KLKODS) VALUES "
                                         "(:K, 'Veikals', :A, :F) RETURNING ISN"),
                          {{"K", klients}, {"A", adrese}, {"F", kods}});
    };
    EXPECT_EQ(PavadzimesPartneraKods(db.conn(), pz), "KL-01");
    const int pie = vieniba(QStringLiteral("Tirgus iela 2"), QStringLiteral("ST-ADR"));
    exec(QStringLiteral("UPDATE O_PAVOUT SET ADRESEFREE = 'Tirgus iela 2', ISKLSTRV = 1 WHERE ISN = :P"),
         {{"P", pz}});
    EXPECT_EQ(PavadzimesPartneraKods(db.conn(), pz), "ST-ADR");
    const int tuksa = vieniba(QStringLiteral("Cits"), QString());
    exec(QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = :S WHERE ISN = :P"), {{"S", tuksa}, {"P", pz}});
    EXPECT_EQ(PavadzimesPartneraKods(db.conn(), pz), "KL-01");
    const int sava = vieniba(QStringLiteral("Cits 2"), QStringLiteral("ST-7"));
    exec(QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = :S WHERE ISN = :P"), {{"S", sava}, {"P", pz}});
    EXPECT_EQ(PavadzimesPartneraKods(db.conn(), pz), "ST-7");
    (void)pie;
}

// A printed waybill handed to the exchange: kind 1 goes to the service with the firm's stored account
// and the workstation's address; another kind is not this exchange's.
TEST_F(DravexKlientsTest, PrintedWaybillHandedToTheService) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Dravex"), true);
        r.writeString(QStringLiteral("Adrese"), servis.adrese());
    }
    exec(QStringLiteral("UPDATE OR INSERT INTO N_ISI2 (ISN) VALUES (1) MATCHING (ISN)"));
    exec(QStringLiteral("UPDATE N_ISI2 SET DRAVEX_USERNAME = 'firma', DRAVEX_USERPASW = 'p=1&2'"));
    const int pz = pavadzime(QStringLiteral("KL-01"));
    TDravexApmaina a([this] { return SesijasVide{.c = &db.conn()}; }, http);
    a.Nodot(pz, 3, QString());
    EXPECT_TRUE(servis.pieprasijumi().isEmpty());
    a.Nodot(pz, 1, QString());
    const QList<QJsonObject> p = servis.pieprasijumi();
    ASSERT_EQ(p.size(), 2) << msg.shown.join(u'|').toStdString();
    EXPECT_EQ(QUrlQuery(p[0].value("body").toString()).queryItemValue("password", QUrl::FullyDecoded),
              "p=1&2");
    EXPECT_EQ(p[1].value("path").toString(), "/dravex/insertdata");
    EXPECT_TRUE(msg.shown.isEmpty());
}

// The bytes of a document against its golden file, the time of writing set aside.
void golden(const DravexDokuments& d, const QString& vards) {
    QString teksts = core::fromCp1257(d.saturs);
    teksts.replace(
        QRegularExpression(QStringLiteral("date='(\\d\\d\\.\\d\\d\\.\\d{4}) \\d\\d:\\d\\d:\\d\\d'")),
        QStringLiteral("date='\\1 00:00:00'"));
    const QByteArray baiti = core::toCp1257(teksts);
    const QString cels = testlib::sourceDir() + QStringLiteral("/tests/exchange/dravex/golden/") + vards;
    if (qEnvironmentVariableIsSet("ZOVADE_UPDATE_GOLDEN")) {
        QFile f(cels);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(baiti);
        return;
    }
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << cels.toStdString();
    const QByteArray gaidits = f.readAll();
    EXPECT_EQ(baiti, gaidits) << testlib::lineDiff(core::fromCp1257(gaidits), teksts).toStdString();
}

// The order and the waybill as the service's XML files: Windows-1257 and CR LF, one element a line,
// values escaped and in the workstation's number form, the order's codes from its department and
// supplier, the waybill's buyer by its exchange code; the name safe for any file system.
TEST_F(DravexKlientsTest, OrderAndWaybillXmlFiles) {
    core::setTodayForTests(QDate(2026, 1, 20));
    const int pz = pavadzime(QStringLiteral("KL&01"));
    exec(QStringLiteral("UPDATE O_PAVOUT SET CITAS_IZM = 5, CITAS_18 = 1.05 WHERE ISN = :P"), {{"P", pz}});
    const DravexDokuments rekins = DravexDokumentaXml(db.conn(), 2, pz);
    EXPECT_EQ(rekins.vards, QStringLiteral("PZ_12_3ZV.XML"));
    EXPECT_TRUE(rekins.saturs.startsWith(
        "<?xml version='1.0' encoding='Windows-1257'?>\r\n<INVOICE  date='20.01.2026 "));
    golden(rekins, QStringLiteral("invoice.xml"));

    const int pas = pasutijums();
    core::setDecimalSeparator(QLatin1Char(','));
    const DravexDokuments pasutijums = DravexDokumentaXml(db.conn(), 1, pas);
    core::setDecimalSeparator(QLatin1Char('.'));
    core::setTodayForTests({});
    EXPECT_EQ(pasutijums.vards, QStringLiteral("ORDER_P-5PS.XML"));
    golden(pasutijums, QStringLiteral("order.xml"));
    EXPECT_TRUE(msg.shown.isEmpty()) << msg.shown.join(u'|').toStdString();
}

// The XML files go to the service's FTP server in active mode, each into its folder; an order is
// marked sent after its upload, stays unmarked while the server is down, and goes with the next export.
TEST_F(DravexKlientsTest, FilesUploadedAndTheOrderMarked) {
    testlib::TempDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("izvade"));
    const QString izvade = tmp.file(QStringLiteral("izvade"));
    const auto serveris = [&] {
        auto s = std::make_unique<testlib::PyFtpServeris>(tmp.file(QStringLiteral("ftp")),
                                                          QStringLiteral("zovade"), konts.parole);
        QDir(s->sakne()).mkpath(QStringLiteral("Order"));
        QDir(s->sakne()).mkpath(QStringLiteral("Invoice"));
        return s;
    };
    auto ftp = serveris();
    ASSERT_GT(ftp->port(), 0);
    konts.ftpHosts = QStringLiteral("127.0.0.1");
    konts.ftpPorts = ftp->port();
    konts.pasutijumuMape = QStringLiteral("Order");
    konts.pavadzimjuMape = QStringLiteral("Invoice");
    const int pas = pasutijums();
    const auto atzime = [&] {
        return db::scalar<int>(db.conn(),
                               QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = :P"),
                               {{"P", pas}});
    };
    const auto saturs = [](const QString& cels) {
        QFile f(cels);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // the server down: the error reaches the caller, the file stays, the order unmarked
    ftp->stop();
    EXPECT_THROW(SutitPasutijumuXML(db.conn(), testlib::administrators(), konts, 1, pas, izvade),
                 core::Error);
    EXPECT_EQ(atzime(), 0);
    EXPECT_TRUE(QFile::exists(QDir(izvade).filePath(QStringLiteral("ORDER_P-5PS.XML"))));

    ftp = serveris();
    konts.ftpPorts = ftp->port();
    const QString cels = SutitPasutijumuXML(db.conn(), testlib::administrators(), konts, 1, pas, izvade);
    EXPECT_EQ(cels, QDir(izvade).filePath(QStringLiteral("ORDER_P-5PS.XML")));
    EXPECT_EQ(saturs(QDir(ftp->sakne()).filePath(QStringLiteral("Order/ORDER_P-5PS.XML"))), saturs(cels));
    EXPECT_TRUE(saturs(cels).startsWith("<?xml version='1.0' encoding='Windows-1257'?>\r\n<ORDER  date="));
    EXPECT_EQ(atzime(), 1);
    EXPECT_TRUE(ftp->komandas().contains(QRegularExpression(QStringLiteral("\\n(PORT|EPRT) "))))
        << ftp->komandas().toStdString();
    EXPECT_FALSE(ftp->komandas().contains(konts.parole));

    const int pz = pavadzime(QStringLiteral("KL-01"));
    const QString rekins = SutitPasutijumuXML(db.conn(), testlib::administrators(), konts, 2, pz, izvade);
    EXPECT_EQ(saturs(QDir(ftp->sakne()).filePath(QStringLiteral("Invoice/PZ_12_3ZV.XML"))), saturs(rekins));
    EXPECT_EQ(db::scalar<int>(db.conn(),
                              QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PAVOUT WHERE ISN = :P"),
                              {{"P", pz}}),
              0);
    // an empty folder is the login folder
    konts.pavadzimjuMape.clear();
    SutitPasutijumuXML(db.conn(), testlib::administrators(), konts, 2, pz, izvade);
    EXPECT_TRUE(QFile::exists(QDir(ftp->sakne()).filePath(QStringLiteral("PZ_12_3ZV.XML"))));
    EXPECT_TRUE(msg.shown.isEmpty()) << msg.shown.join(u'|').toStdString();
}

} // namespace

// An order's upload marks it sent: refused before its file is written for whom may not edit orders; a
// waybill's file keeps no mark and asks nothing.
TEST_F(DravexKlientsTest, TheOrdersUploadAsksTheOrdersEditRight) {
    testlib::TempDir tmp;
    const QString izvade = tmp.path();
    const int pas = pasutijums();
    const QString fails = QDir(izvade).filePath(QStringLiteral("ORDER_P-5PS.XML"));
    testlib::atteiktasRakstisanas(
        db.conn(), testlib::administrators(),
        {{"the order uploaded", RakstitajaVeids::Pasutijumi, Darbiba::Labot, [&](const Lietotajs& l) {
              QFile::remove(fails);
              try {
                  SutitPasutijumuXML(db.conn(), l, konts, 1, pas, izvade);
              } catch (const TiesibuAtteikums&) {
                  EXPECT_FALSE(QFile::exists(fails));
                  throw;
              }
          }}});
}
