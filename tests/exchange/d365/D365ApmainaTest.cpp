// The Dynamics 365 exchange against its stand-in on 127.0.0.1 (HTTPS, the client-credentials token, the
// envelope): the token's body and text rules, the change windows, the master data written as the
// service sends it, the answers that stop an operation, and the sales waybills posted and stamped.
#include "exchange/d365/D365Apmaina.h"
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/WebImporti.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "exchange/d365/D365Cenas.h"
#include "exchange/d365/D365Dokumenti.h"
#include "exchange/d365/D365Klasifikatori.h"
#include "exchange/d365/D365Sortiments.h"
#include "exchange/d365/D365Sutisana.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/peers/D365Serveris.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>
#include <QUrlQuery>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// An address member with all its parts. Empty parts are sent as empty texts, and the imports are
// expected to leave them out when they join the address: county Rīga, no city, Brīvības iela 1 and
// LV-1010 become "Rīga,Brīvības iela 1,LV-1010". The country goes to a column of its own, VALSTS.
QJsonObject adrese(const char* county, const char* city, const char* street, const char* zip,
                   const char* valsts = "LV") {
    return QJsonObject{{QStringLiteral("County"), QString::fromUtf8(county)},
                       {QStringLiteral("City"), QString::fromUtf8(city)},
                       {QStringLiteral("State"), QString()},
                       {QStringLiteral("Street"), QString::fromUtf8(street)},
                       {QStringLiteral("ZipCode"), QString::fromUtf8(zip)},
                       {QStringLiteral("CountryRegion"), QString::fromUtf8(valsts)}};
}

// A vendor or customer record, as both lists share one shape. The value of rezidents goes into
// IsResident_LV and into Blocked: the vendor import is checked by the first (ARZEMPIEG) and the
// customer import by the second (NELAUT_IZRAKSTIT). It is a JSON value, so a case can send a
// boolean or a text.
QJsonObject konts(const char* kods, const char* vards, const QJsonValue& rezidents,
                  const QJsonObject& primara) {
    return QJsonObject{{QStringLiteral("AccountNum"), QString::fromUtf8(kods)},
                       {QStringLiteral("Name"), QString::fromUtf8(vards)},
                       {QStringLiteral("BankAccountNum"), QStringLiteral("LV11HABA0000000000001")},
                       {QStringLiteral("BankName"), QStringLiteral("Swedbank")},
                       {QStringLiteral("SWIFTNo"), QStringLiteral("HABALV22")},
                       {QStringLiteral("IsResident_LV"), rezidents},
                       {QStringLiteral("RegNum"), QStringLiteral("40003000001")},
                       {QStringLiteral("VATNum"), QStringLiteral("LV40003000001")},
                       {QStringLiteral("NumOfDays"), QStringLiteral("30")},
                       {QStringLiteral("Blocked"), rezidents},
                       {QStringLiteral("PrimaryAddress"), primara},
                       {QStringLiteral("DeliveryAddress"), adrese("", "Jelgava", "Lielā iela 2", "LV-3001")},
                       {QStringLiteral("OtherAddress"), QJsonArray{}}};
}

// A complete product record. A case passes in izmainas just the members that differ from it, so
// what a case is about stays visible where it is written.
QJsonObject produkts(const char* nr, const QJsonObject& izmainas = {}) {
    QJsonObject p{{QStringLiteral("Product"), QString::fromUtf8(nr)},
                  {QStringLiteral("Name"), QStringLiteral("Piens 2%")},
                  {QStringLiteral("Certificate"), QStringLiteral("Sert-1")},
                  {QStringLiteral("CategoryCode"), QStringLiteral("K1")},
                  {QStringLiteral("PrimaryVendorId"), QStringLiteral("V-1")},
                  {QStringLiteral("KalnavoVAT"), 21},
                  {QStringLiteral("PurchPackage"), false},
                  {QStringLiteral("ItemBarCodeMain"), QStringLiteral("4750000000017")},
                  {QStringLiteral("ItemBarCodeOther"), QStringLiteral("A;B;C;D;E")},
                  {QStringLiteral("IGProductCode"), QStringLiteral("IG-7")},
                  {QStringLiteral("UnitBasicPackage"), 1.5},
                  {QStringLiteral("NetWeight"), 1.03},
                  {QStringLiteral("GrossWeight"), 1.1},
                  {QStringLiteral("PriceTagUnit"), QStringLiteral("l")},
                  {QStringLiteral("TransportQty"), 12},
                  {QStringLiteral("TransportPalletQty"), 480},
                  {QStringLiteral("DaysBetweenOrders"), 0},
                  {QStringLiteral("OrigCountryRegion"), QStringLiteral("LV")},
                  {QStringLiteral("AlcoholConcentration"), 0},
                  {QStringLiteral("SendToScales"), QStringLiteral("true")},
                  {QStringLiteral("BestBefore"), 7},
                  {QStringLiteral("HighestQty"), 100},
                  {QStringLiteral("TempStoreMin"), 2},
                  {QStringLiteral("TempStoreMax"), 6},
                  {QStringLiteral("LowestQty"), 1},
                  {QStringLiteral("StandartDeliveryType"), QStringLiteral("Noliktava")},
                  {QStringLiteral("ActualDeliveryType"), QStringLiteral("Tiešā")},
                  {QStringLiteral("InternalLogistics"), true},
                  {QStringLiteral("NutriSugar"), 4.7},
                  {QStringLiteral("ProductLifecycleStateCode"), QStringLiteral("BloketsViss")},
                  {QStringLiteral("SuppItemId"), QString()},
                  {QStringLiteral("MinimumQty"), 0},
                  {QStringLiteral("ProdContentDescr"), QStringLiteral("Svaigs")}};
    // Assigning by key replaces a member that is there and adds one that is not.
    for (auto it = izmainas.begin(); it != izmainas.end(); ++it)
        p[it.key()] = it.value();
    return p;
}

// Set in the child process only: the database it imports the store sales into.
const char* const kBernaDb = "ZV_D365_PARDOSANAS_BERNS_DB";

// Sale number n with two lines: n pieces at 12.10 and one piece at 24.20. It therefore takes n + 1
// pieces of P-1 off the stock, sale 3 taking 4. The record id and the invoice number both carry n,
// so the tests can tell which sales were saved.
QJsonObject pardosana(int n) {
    const auto rinda = [](double daudzums, double cena) {
        return QJsonObject{{QStringLiteral("Product"), QStringLiteral("P-1")},
                           {QStringLiteral("Qty"), daudzums},
                           {QStringLiteral("SalesPrice"), cena}};
    };
    return QJsonObject{{QStringLiteral("RecId"), QStringLiteral("S-%1").arg(n)},
                       {QStringLiteral("ISNDepartment"), 1},
                       {QStringLiteral("OrderAccount"), QStringLiteral("C-1")},
                       {QStringLiteral("InvoiceId"), QStringLiteral("IZR-%1").arg(n)},
                       {QStringLiteral("InvoiceDate"), QStringLiteral("2023-03-07")},
                       {QStringLiteral("line"), QJsonArray{rinda(n, 12.1), rinda(1, 24.2)}}};
}

// Run only in the child process: the store sales import against the parent's stand-in and database.
class PardosanuBerns : public ::testing::Test {
public:
    // The parent's objects do not exist in this process, so the session is built anew from
    // environment variables: registry file, certificate, addresses, folder and database. The token
    // is fetched here as well. The result of GetStoreSales is not looked at, since the parent
    // kills the process while the third sale is being written.
    void TestBody() override {
        reg::setFile(qEnvironmentVariable("ZV_D365_BERNS_REG"));
        db::ConnectParams p;
        p.database = qEnvironmentVariable(kBernaDb);
        p.charset = QStringLiteral("UTF8");
        auto c = db::Connection::attach(p);
        D365Vide v;
        v.c = c.get();
        v.http.caFile = qEnvironmentVariable("ZV_D365_BERNS_CA");
        v.http.totalTimeoutSeconds = 10;
        v.oauth.tokenUrl = qEnvironmentVariable("ZV_D365_BERNS_TOKENS");
        v.oauth.clientId = QStringLiteral("zovade-app");
        v.oauth.clientSecret = QStringLiteral("Sl3p&en=s+1");
        v.restAdrese = qEnvironmentVariable("ZV_D365_BERNS_REST");
        v.failuMape = qEnvironmentVariable("ZV_D365_BERNS_MAPE") + QLatin1Char('/');
        v.sodien = QDate(2024, 3, 5);
        v.lietotajs.LietotajaVards = QStringLiteral("ADMIN");
        RegistretPrecuAprekinus(v.lietotajs, FirmasIestatijumi{});
        RegistretPrecuSaites();
        rakstitaji::Pauze() = [](int) {};
        ASSERT_EQ(D365GetAccessToken(v), 0);
        GetStoreSales(v);
    }
};

// Runs during static initialisation, before main, because a test has to be registered before the
// test run starts. The body is listed as a test only in a process that was given the child's
// database; the parent starts that process with a filter on PardosanuBerns.
const bool bernsRegistrets = [] {
    // In an ordinary run the variable is unset, so nothing is registered and the import cannot run
    // by accident against a missing database.
    if (qEnvironmentVariableIsEmpty(kBernaDb)) return false;
    ::testing::RegisterTest("PardosanuBerns", "Importet", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new PardosanuBerns; });
    return true;
}();

class D365ApmainaTest : public ::testing::Test {
protected:
    // The registry file is set first, because the change dates and the exchange's key are kept
    // there. The token is fetched before the test starts, since the operations send it with their
    // requests, and a failure here stops the test with the log in the message.
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        reg::RegKey r;
        r.openKey(D365Atslega(), true);
        v.c = &db.conn();
        v.http.caFile = s.sertifikats();
        // Shorter than the 5 seconds by which some tests delay an answer, so such an answer counts
        // as a failed transfer and the test still ends soon.
        v.http.totalTimeoutSeconds = 3;
        v.oauth.tokenUrl = s.tokenaAdrese();
        v.oauth.clientId = QStringLiteral("zovade-app");
        v.oauth.clientSecret = QStringLiteral("Sl3p&en=s+1");
        v.restAdrese = s.adrese();
        v.failuMape = tmp.path() + QLatin1Char('/');
        // The exchange's today is fixed, so the windows in the requests can be compared as text:
        // they end on 2024-03-06, the day after. Tests that need another day set this field again.
        v.sodien = QDate(2024, 3, 5);
        // a clerk who may run the exchange, whatever name a case gives
        v.lietotajs.LietotajaTiesibas = testlib::visasRakstitajuTiesibas();
        // Messages to the user are collected here in order. The tests compare them, and TearDown
        // searches them.
        v.status = [this](const QString& t) { logs << t; };
        ASSERT_EQ(D365GetAccessToken(v), 0) << logs.join(u'\n').toStdString();
        // Drops the token request from the record, so that the first recorded request is the
        // test's own. Answers already queued stay, which later tests rely on when they call this
        // between two runs.
        s.notirit();
    }
    // Holds for the whole fixture: whatever a test did, including refused and broken requests, no
    // message may contain the client's password or the token. The password is the one v holds at
    // the end, so a test that replaces it is checked against the replacement.
    void TearDown() override {
        for (const QString& t : logs) {
            EXPECT_FALSE(t.contains(v.oauth.clientSecret)) << t.toStdString();
            EXPECT_FALSE(t.contains(s.tokens())) << t.toStdString();
        }
    }
    // the writers' goods lookups as the program registers them at its start, for ADMIN, without pauses
    void rakstitajiem() {
        // The name is set before the registration below, which receives the user as an argument.
        v.lietotajs.LietotajaVards = QStringLiteral("ADMIN");
        RegistretPrecuAprekinus(v.lietotajs, FirmasIestatijumi{});
        RegistretPrecuSaites();
        // The writers wait between attempts through this function. An empty one makes retries
        // immediate. It is shared by the process and stays in place after the test, so a test that
        // needs its own pause has to put the former one back.
        rakstitaji::Pauze() = [](int) {};
    }
    // Runs a statement in the connection's shared transaction and commits it at once, so that the
    // exchange finds the rows from whichever transaction it reads in.
    void exec(const QString& sql, const db::Params& p = {}) {
        db::Query q(db.conn(), sql, &db.conn().shared());
        q.setParams(p);
        q.exec();
        db.conn().shared().commitRetaining();
    }
    // Reads one text. "<nav>" comes back when there is no row and also when the value is null, as
    // with LIST over an empty set, so the tests compare with it to say that nothing was found.
    QString teksts(const QString& sql, const db::Params& p = {}) {
        return db::scalar<QString>(db.conn(), sql, p, QStringLiteral("<nav>"), &db.conn().shared());
    }
    // Reads one whole number, 0 when there is none. Besides counts it also serves to fetch a row's
    // key.
    int skaits(const QString& sql, const db::Params& p = {}) {
        return db::scalar<int>(db.conn(), sql, p, 0, &db.conn().shared());
    }
    // The current stock of every goods item and department as the saves left it, and the same after
    // it was rebuilt from the documents.
    std::pair<QString, QString> krajumsUnParbuvets() {
        // Writes the stock as one text of goods:department:quantity entries in a fixed order, so
        // two states can be compared directly. Sums of zero are left out, because a row that went
        // back to 0 and a row that never existed mean the same stock.
        const auto krajums = [&] {
            return teksts(QStringLiteral(
                "SELECT COALESCE(LIST(R, ','), '') FROM (SELECT ISPRECE || ':' || ISNODALA || ':' || "
                "CAST(SUM(ATLIKUMS) AS NUMERIC(12,3)) R FROM O_TEKATLIK GROUP BY ISPRECE, ISNODALA "
                "HAVING SUM(ATLIKUMS) <> 0 ORDER BY ISPRECE, ISNODALA)"));
        };
        // Taken before the rebuild: this is what the saves themselves added up while they wrote
        // their documents.
        const QString pirms = krajums();
        db.conn().shared().commitRetaining();
        // The rebuild runs in its own transaction, after the shared one has committed its work, so
        // it computes from committed documents.
        db::Transaction tr(db.conn());
        tr.start();
        PrarekinatTekAtlikumus(db.conn(), tr);
        tr.commit();
        // A full commit this time, not a retaining one: it ends the shared transaction, so the
        // read below starts a new one after the rebuild and sees its rows.
        db.conn().shared().commit();
        return {pirms, krajums()};
    }
    // The request text from inside the envelope of request n, parsed, counting from 0 since the
    // last notirit(). For an n that was not sent, value() gives an empty object, so the comparison
    // fails instead of reading past the list.
    QJsonObject vaicajums(int n = 0) const {
        const QList<QJsonObject> p = s.pieprasijumi();
        return QJsonDocument::fromJson(p.value(n).value(QStringLiteral("inner")).toString().toUtf8())
            .object();
    }

    // Order matters here: v points into db and calls back into this fixture, so it is declared
    // after db and is destroyed before it.
    testlib::TempDir tmp;
    testlib::TestDatabase db;
    testlib::D365Serveris s;
    D365Vide v;
    QStringList logs;
};

TEST_F(D365ApmainaTest, TokenBodyInItsOrderAndTheTextRulesOfItsAnswer) {
    v.restAdrese = QStringLiteral("https://virsel.sandbox.operations.dynamics.com/api/services/X");
    // With no resource given, it has to be derived from the service address: scheme and host with
    // a closing slash, without the path.
    v.oauth.resource.clear();
    ASSERT_EQ(D365GetAccessToken(v), 0);
    const QJsonObject p = s.pieprasijumi().last();
    EXPECT_EQ(testlib::D365Serveris::galvene(p, QStringLiteral("Content-Type")),
              QStringLiteral("application/x-www-form-urlencoded"));
    // The body is cut at its ampersands. One left unescaped inside a value would give a fifth
    // part, so the count of four already checks the escaping.
    const QStringList lauki = p.value(QStringLiteral("body")).toString().split(u'&');
    ASSERT_EQ(lauki.size(), 4);
    EXPECT_EQ(lauki[0], QStringLiteral("grant_type=client_credentials"));
    EXPECT_EQ(lauki[1], QStringLiteral("client_id=zovade-app"));
    // The ampersand, the equals sign and the plus of the value have to be sent as %26, %3D and
    // %2B. A bare plus would be read as a blank in a form body.
    EXPECT_EQ(lauki[2], QStringLiteral("client_secret=Sl3p%26en%3Ds%2B1"));
    // This field is decoded before it is compared, so the test does not fix how the colon and the
    // slashes are escaped.
    EXPECT_EQ(QUrlQuery(lauki[3]).queryItemValue(QStringLiteral("resource"), QUrl::FullyDecoded),
              QStringLiteral("https://virsel.sandbox.operations.dynamics.com/"));
    EXPECT_EQ(v.oauth.token(), s.tokens());
    // An address on a bare number and port gives no resource of its own; the result is then the
    // text "http".
    EXPECT_EQ(D365Resurss(QStringLiteral("https://127.0.0.1:8443/x")), QStringLiteral("http"));

    const struct {
        const char* atbilde;
        std::optional<QString> tokens;
    } gadijumi[] = {
        {R"({"access_token":"abc.def"})", QStringLiteral("abc.def")},
        {R"({"access_token": "abc"})", QString()}, // a blank after the colon: the quote that opens it
        {R"({"token":"abc"})", std::nullopt},
    };
    // The optional keeps two results apart: nullopt when the answer has no access_token, and a
    // filled optional with an empty text when the member was found but nothing could be cut out of
    // it. The QString() in the table is the second kind.
    for (const auto& g : gadijumi)
        EXPECT_EQ(D365TokensNoAtbildes(QString::fromLatin1(g.atbilde)), g.tokens) << g.atbilde;

    // a refused secret: the second line, no token kept for the run
    v.oauth.clientSecret = QStringLiteral("nepareizs");
    // The service did answer, with status 401. That is the message numbered (2), which carries the
    // status.
    EXPECT_EQ(D365GetAccessToken(v), -1);
    EXPECT_TRUE(
        logs.last().startsWith(QStringLiteral("Kļūda iegūstot piekļuves kodu (2) D365. StatusCode=401 ")))
        << logs.last().toStdString();
    // Nothing is expected to listen on port 1, so the connection itself fails. That is the message
    // numbered (1), which has no status to show.
    v.oauth.tokenUrl = QStringLiteral("https://127.0.0.1:1/tenant/oauth2/token");
    EXPECT_EQ(D365GetAccessToken(v), -1);
    EXPECT_TRUE(
        logs.last().startsWith(QStringLiteral("Kļūda iegūstot piekļuves kodu (1) D365. Paziņojums :\n")));
}

// The date kept after a success is the day of the run, while the request asks up to the day after.
// Two runs in a row therefore overlap by a day or more and a record changed late in the day is
// asked for again. The first run, with no date kept, starts at 2022-12-20.
TEST_F(D365ApmainaTest, ChangeWindowFromItsDateToTomorrowMovingOnlyAfterSuccess) {
    // A list without records is still a good answer: the operation returns 0 and the date moves.
    s.saraksts(QStringLiteral("GetVirselVendors"), QStringLiteral("Vendors"), {});
    ASSERT_EQ(GetVirselVendors(v), 0);
    const QJsonObject p = s.pieprasijumi().first();
    EXPECT_EQ(testlib::D365Serveris::galvene(p, QStringLiteral("Authorization")),
              QStringLiteral("Bearer ") + s.tokens());
    // Compared as text, because the request is JSON written as a string inside another JSON
    // object. The escaped quotes, the blank after each outer colon and the order of the members
    // are all part of what is checked.
    EXPECT_EQ(p.value(QStringLiteral("body")).toString(),
              QStringLiteral(
                  "{\"_requestBody\": {\"Request\": \"{\\\"GetVirselVendors\\\":{\\\"Query\\\":{"
                  "\\\"Company\\\":\\\"Virsel\\\",\\\"Modified\\\":{\\\"FromDT\\\":\\\"2022-12-20\\\","
                  "\\\"ToDT\\\":\\\"2024-03-06\\\"},\\\"Sent\\\":true,\\\"VendorGroup\\\":\\\"\\\"}}}\"}}"));
    // Moved from the starting 2022-12-20 to the day of the run, not to the 2024-03-06 that was
    // asked for as the end.
    EXPECT_EQ(D365NoDatuma("LastVendorsDate"), QDate(2024, 3, 5));
    EXPECT_EQ(logs, (QStringList{QStringLiteral("Procesējam GetVirselVendors..."),
                                 QStringLiteral("GetVirselVendors OK")}));

    // the next day asks from the last run's day; an answer that fails keeps it
    v.sodien = QDate(2024, 3, 6);
    // Four ways to fail: an error status, a text that is not JSON, an answer with empty data, and
    // one whose data holds a list of another name. The last three come with status 200, so the
    // status alone does not make an answer good.
    for (const testlib::D365Serveris::Atbilde& a :
         {testlib::D365Serveris::Atbilde{500, QStringLiteral("{\"error\":1}")},
          testlib::D365Serveris::Atbilde{200, QStringLiteral("<html>nav</html>")},
          testlib::D365Serveris::Atbilde{200, QStringLiteral("{\"data\":[]}")},
          testlib::D365Serveris::Atbilde{200, QStringLiteral("{\"data\":[{\"Customers\":[]}]}")}}) {
        // The record is emptied in each round, so that vaicajums() below reads this round's
        // request and not the first one.
        s.notirit();
        logs.clear();
        s.atbilde(QStringLiteral("GetVirselVendors"), a.statuss, a.teksts);
        EXPECT_EQ(GetVirselVendors(v), -1) << a.teksts.toStdString();
        // The start of the window is still the last good run's day. Had one of the failures moved
        // the date, the next round would ask from 2024-03-06.
        EXPECT_EQ(vaicajums()
                      .value(QStringLiteral("GetVirselVendors"))[QStringLiteral("Query")][QStringLiteral(
                          "Modified")][QStringLiteral("FromDT")]
                      .toString(),
                  QStringLiteral("2024-03-05"));
        // An answer with status 200 and a useless body gets the same message as an error status,
        // with the status and the body in it, so the log shows what the service really sent.
        EXPECT_EQ(
            logs.last(),
            QStringLiteral("Kļūda iegūstot GetVirselVendors. StatusCode=%1 %2").arg(a.statuss).arg(a.teksts));
        EXPECT_EQ(D365NoDatuma("LastVendorsDate"), QDate(2024, 3, 5));
    }
    // a stalled answer is a transport failure
    logs.clear();
    // The body is well formed and would be accepted; the delay of 5 seconds against the limit of 3
    // is what makes it fail.
    s.atbilde(QStringLiteral("GetVirselVendors"), 200, QStringLiteral("{\"data\":[{\"Vendors\":[]}]}"), 5);
    EXPECT_EQ(GetVirselVendors(v), -1);
    EXPECT_TRUE(logs.last().startsWith(QStringLiteral("Kļūda pie GetVirselVendors. Paziņojums :\n")));
    EXPECT_EQ(D365NoDatuma("LastVendorsDate"), QDate(2024, 3, 5));
}

// Vendors and customers share the table N_KLIENT and are matched by IDKODS. C-1 comes in both
// lists and exists beforehand as a row entered by hand, so the test shows one row taking both
// roles while each import writes its own columns.
TEST_F(D365ApmainaTest, VendorsAndCustomersAsTheServiceSendsThem) {
    // Both role flags start as F, and the comment stands for data the service knows nothing about.
    exec(QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT, KLKOMENT) VALUES "
                        "('Ar roku', 'C-1', 'F', 'F', 'paliek')"));
    // No bank name and no address at all. The bank becomes a row with an empty name, and the two
    // address columns stay null instead of holding stray commas.
    QJsonObject bezAdreses = konts("V-3", "Bez adreses", QStringLiteral("False"), adrese("", "", "", ""));
    bezAdreses[QStringLiteral("BankName")] = QString();
    bezAdreses[QStringLiteral("SWIFTNo")] = QString();
    bezAdreses[QStringLiteral("DeliveryAddress")] = adrese("", "", "", "");
    // The resident value comes as false, as the texts "true" and "False", and as true. The
    // expected ARZEMPIEG is T for the boolean false and F for the other three, so the text with a
    // capital letter is not read as false.
    s.saraksts(QStringLiteral("GetVirselVendors"), QStringLiteral("Vendors"),
               {konts("V-1", "SIA Piegādātājs", false, adrese("Rīga", "", "Brīvības iela 1", "LV-1010")),
                konts("V-2", "Ārzemju", QStringLiteral("true"), adrese("", "Tallinn", "Pikk 1", "", "EE")),
                bezAdreses, konts("C-1", "Abi", true, adrese("Rīga", "", "Vecā 1", ""))});
    // In a pass the customers are imported after the vendors, so the name and address of C-1 end
    // as this record gives them and not as the vendor record "Abi" did.
    QJsonObject pircejs =
        konts("C-1", "SIA Pircējs", QStringLiteral("true"), adrese("Cēsis", "", "Rīgas 5", "LV-4101"));
    // In ADRESELIST the '|' comes after a post code. The second address has none, so it runs on
    // into the third: "Jelgava,Lielā iela 2,Tukums,Pils 3,LV-3101|".
    pircejs[QStringLiteral("OtherAddress")] =
        QJsonArray{adrese("Rīga", "", "Brīvības iela 1", "LV-1010"),
                   adrese("Jelgava", "", "Lielā iela 2", ""), adrese("Tukums", "", "Pils 3", "LV-3101")};
    QJsonObject otrs = konts("C-2", "Bez saraksta", false, adrese("", "", "", ""));
    // A number here, where the other record has the text "30". Both have to reach KONSIGN, as 14
    // and 30.
    otrs[QStringLiteral("NumOfDays")] = 14;
    s.saraksts(QStringLiteral("GetVirselCustomers"), QStringLiteral("Customers"), {pircejs, otrs});
    // The second pass gets the same lists again. It has to find the rows by their codes and update
    // them, so the expected texts and the counts below are the same in both passes.
    for (int reize = 0; reize < 2; ++reize) {
        ASSERT_EQ(GetVirselVendors(v), 0) << logs.join(u'\n').toStdString();
        ASSERT_EQ(GetVirselCustomers(v), 0) << logs.join(u'\n').toStdString();
        // One text for each client, in the column order given beside rinda. An empty place is a
        // null flag, which is how the vendors show that the customer columns were not touched and
        // C-2 shows it for the vendor columns.
        const struct {
            const char* kods;
            const char*
                rinda; // GNOS|ARZEMPIEG|PIEGADAT|PIRCEJS|NELAUT|KONSIGN|VALSTS|ADRESE|ADRESE2|ADRESELIST|banka;
                       // each import leaves the other one's columns as they were
        } gaidits[] = {
            {"V-1", "SIA Piegādātājs|T|T||||LV|Rīga,Brīvības iela 1,LV-1010|Jelgava,Lielā iela "
                    "2,LV-3001|<null>|Swedbank"},
            {"V-2", "Ārzemju|F|T||||EE|Tallinn,Pikk 1|Jelgava,Lielā iela 2,LV-3001|<null>|Swedbank"},
            {"V-3", "Bez adreses|F|T||||LV|<null>|<null>|<null>|"},
            // both flags; the customer's data stay, the hand-kept comment too
            {"C-1", "SIA Pircējs|F|T|T|T|30|LV|Cēsis,Rīgas 5,LV-4101|Jelgava,Lielā iela 2,LV-3001|"
                    "Rīga,Brīvības iela 1,LV-1010|Jelgava,Lielā iela 2,Tukums,Pils 3,LV-3101||Swedbank"},
            {"C-2", "Bez saraksta|||T|F|14|LV|<null>|<null>|<null>|Swedbank"},
        };
        for (const auto& g : gaidits)
            EXPECT_EQ(
                teksts(QStringLiteral(
                           "SELECT K.GNOS || '|' || COALESCE(K.ARZEMPIEG, '') || '|' || COALESCE(K.PIEGADAT, "
                           "'') || '|' "
                           "|| COALESCE(K.PIRCEJS, '') || '|' || COALESCE(K.NELAUT_IZRAKSTIT, '') || '|' || "
                           "COALESCE(K.KONSIGN, '') || '|' || K.VALSTS || '|' || COALESCE(K.ADRESE, "
                           "'<null>') || '|' "
                           "|| COALESCE(K.ADRESE2, '<null>') || '|' || COALESCE(K.ADRESELIST, '<null>') || "
                           "'|' || "
                           "B.GNOS FROM N_KLIENT K JOIN N_BANKA B ON B.ISN = K.ISBANKA WHERE K.IDKODS = :K"),
                       {{"K", QString::fromUtf8(g.kods)}}),
                QString::fromUtf8(g.rinda))
                << g.kods << " run " << reize;
        EXPECT_EQ(teksts(QStringLiteral("SELECT KLKOMENT FROM N_KLIENT WHERE IDKODS = 'C-1'")),
                  QStringLiteral("paliek"));
        // Three vendors and two customers. C-1 is counted once, though it stood in the table
        // before and came in both lists.
        EXPECT_EQ(
            skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE IDKODS STARTING WITH 'V-' OR IDKODS "
                                  "STARTING WITH 'C-'")),
            5);
        // One bank row for the shared name and one for the empty name of V-3, with none added by
        // the second pass.
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_BANKA WHERE GNOS IN ('Swedbank', '')")), 2);
    }

    // a record without a member ends the operation: those before it kept, the date unmoved
    QJsonObject bez = konts("V-9", "Nepilns", false, adrese("", "", "", ""));
    // The second of two records lacks a member that the import needs.
    bez.remove(QStringLiteral("DeliveryAddress"));
    s.saraksts(QStringLiteral("GetVirselVendors"), QStringLiteral("Vendors"),
               {konts("V-8", "Pirms", false, adrese("", "", "", "")), bez});
    v.sodien = QDate(2024, 3, 9);
    // The message counts records from 1. V-8, the record before the broken one, is saved on its
    // own and stays; V-9 is not written. The run's day was set to 2024-03-09, so a date still at
    // 2024-03-05 proves that it did not move.
    EXPECT_EQ(GetVirselVendors(v), -1);
    EXPECT_TRUE(logs.last().startsWith(QStringLiteral("Kļūda apstrādājot GetVirselVendors (ieraksts 2)")))
        << logs.last().toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE IDKODS IN ('V-8', 'V-9')")), 1);
    EXPECT_EQ(D365NoDatuma("LastVendorsDate"), QDate(2024, 3, 5));
}

// A category can name a parent that comes later in the same list or does not exist. It is written
// anyway, without a parent, and the link is made by a later run once the parent is there.
TEST_F(D365ApmainaTest, CategoriesTakeTheParentThereIsAndUpperCaseNames) {
    // K1 exists with SORTIMENTS at F. An update has to leave that flag, while the new categories
    // get T.
    exec(QStringLiteral("INSERT INTO N_PRGRUP (GRUPKOD, GNOS, SORTIMENTS) VALUES ('K1', 'ar roku', 'F')"));
    const auto kat = [](const char* kods, const char* vards, const char* vecaks) {
        return QJsonObject{{QStringLiteral("Code"), QString::fromUtf8(kods)},
                           {QStringLiteral("Name"), QString::fromUtf8(vards)},
                           {QStringLiteral("ParentCode"), QString::fromUtf8(vecaks)}};
    };
    // K2 stands before its parent K3, K1 after it, and K4 names a parent that is nowhere.
    s.saraksts(QStringLiteral("GetCategories"), QStringLiteral("Categories"),
               {kat("K2", "Dārzeņi", "K3"), kat("K3", "Pārtika", ""), kat("K1", "Piena produkti", "K3"),
                kat("K4", "Bez vecāka", "NAV")});
    // Shows the parent by its code instead of its key. The left join keeps a category without a
    // parent in the result, as "<null>".
    const auto rinda = [&](const char* kods) {
        return teksts(QStringLiteral(
                          "SELECT G.GNOS || '|' || COALESCE(P.GRUPKOD, '<null>') || '|' || G.SORTIMENTS FROM "
                          "N_PRGRUP G LEFT JOIN N_PRGRUP P ON P.ISN = G.ISPARENT WHERE G.GRUPKOD = :K"),
                      {{"K", QString::fromLatin1(kods)}});
    };
    ASSERT_EQ(GetCategories(v), 0);
    // Categories are asked for whole, with no change window. The comparison is between objects, so
    // the order of the members does not matter here.
    EXPECT_EQ(vaicajums(),
              QJsonDocument::fromJson(R"({"GetCategories":{"Query":{"Company":"Virsel","ListView":true}}})")
                  .object());
    EXPECT_EQ(rinda("K2"), QStringLiteral("DĀRZEŅI|<null>|T")); // its parent came after it
    // The name was replaced and put in upper case, the parent was found, and the F set by hand
    // stayed.
    EXPECT_EQ(rinda("K1"), QStringLiteral("PIENA PRODUKTI|K3|F"));
    EXPECT_EQ(rinda("K4"), QStringLiteral("BEZ VECĀKA|<null>|T"));
    ASSERT_EQ(GetCategories(v), 0);
    // In the second run K3 is already in the table when K2 is written, so the parent is filled in
    // now.
    EXPECT_EQ(rinda("K2"), QStringLiteral("DĀRZEŅI|K3|T"));
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP WHERE GRUPKOD IN ('K1', 'K2', 'K3', 'K4')")), 4);
    EXPECT_EQ(logs.last(), QStringLiteral("GetCategories OK"));
}

// The first three codes go to a column each and what is left goes to the fourth text with its
// semicolons: "A;B;C;D;E" leaves "D;E". The splitting stops at the first empty code, so "A;;C"
// keeps just A, and ";A" keeps nothing. A code of 14 digits is cut to 13.
TEST_F(D365ApmainaTest, BarcodeListsSplitIntoTheirColumns) {
    const struct {
        const char* saraksts;
        const char *a2, *a3, *a4, *n;
    } gadijumi[] = {
        {"A;B;C;D;E", "A", "B", "C", "D;E"},
        {"A;B;C", "A", "B", "C", ""},
        {"A;;C", "A", "", "", ""},
        {";A", "", "", "", ""},
        {"A", "A", "", "", ""},
        {"12345678901234", "1234567890123", "", "", ""},
    };
    for (const auto& g : gadijumi) {
        const D365Svitrkodi s = D365SadalitSvitrkodus(QString::fromLatin1(g.saraksts));
        EXPECT_EQ(QStringList({s.a2, s.a3, s.a4, s.n}),
                  QStringList({QString::fromLatin1(g.a2), QString::fromLatin1(g.a3),
                               QString::fromLatin1(g.a4), QString::fromLatin1(g.n)}))
            << g.saraksts;
    }
}

// Products are matched by ARTIKULS5. P-1 exists and has to keep what the service does not send,
// such as its sale price; P-2 is new. The two records also take opposite values for most flags, so
// a column that was mixed up or left at a default shows.
TEST_F(D365ApmainaTest, ProductsWrittenByTheirNumberKeepingEverythingElse) {
    exec(QStringLiteral("INSERT INTO N_PRGRUP (GRUPKOD, GNOS) VALUES ('K1', 'PIENS')"));
    exec(QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Piegādātājs', 'V-1')"));
    // The sale price 2.5 has to come out of both passes as 2.50, while the old name gives way to
    // the one sent.
    exec(QStringLiteral(
        "INSERT INTO N_KLPREC (GNOS, ARTIKULS5, PARDCENA1, NEWIEPCENA) VALUES ('Vecs', 'P-1', 2.5, 1.2)"));
    // The packaging that P-2 refers to through SuppItemId.
    exec(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS5) VALUES ('Tara', 'TARA-1')"));
    // The changed members cover the edge cases: an unknown category gives group 0, an unknown
    // vendor gives no vendor, the main barcode of 30 digits is shortened, an empty
    // DaysBetweenOrders stays null where the 0 of P-1 becomes 0.00, and an upper storage
    // temperature of 0 gives "0" instead of a range such as "2 - 6".
    QJsonObject otrs =
        produkts("P-2", {{QStringLiteral("Certificate"), QStringLiteral("Sert-1")},
                         {QStringLiteral("CategoryCode"), QStringLiteral("NAV")},
                         {QStringLiteral("PrimaryVendorId"), QStringLiteral("NAV")},
                         {QStringLiteral("ItemBarCodeMain"), QString(30, u'9')},
                         {QStringLiteral("TempStoreMax"), 0},
                         {QStringLiteral("DaysBetweenOrders"), QString()},
                         {QStringLiteral("SendToScales"), false},
                         {QStringLiteral("InternalLogistics"), QStringLiteral("false")},
                         {QStringLiteral("ProductLifecycleStateCode"), QStringLiteral("BloketsPirksanai")},
                         {QStringLiteral("SuppItemId"), QStringLiteral("TARA-1")},
                         {QStringLiteral("MinimumQty"), 6}});
    s.saraksts(QStringLiteral("GetVirselProducts"), QStringLiteral("Products"), {produkts("P-1"), otrs});
    // One text with the columns the import writes. The certificate, the vendor and the packaging
    // are shown by name or code through left joins, so a link that was not made shows as "<null>".
    // A packaging key that leads to no goods row would appear as the bare key.
    const QString sel = QStringLiteral(
        "SELECT G.GNOS || '|' || G.INOS || '|' || COALESCE(S.GNOS, '<null>') || '|' || COALESCE(G.ISPRGRUPA, "
        "'') || '|' "
        "|| COALESCE(K.IDKODS, '<null>') || '|' || CAST(G.NODOKLIS AS NUMERIC(9,2)) || '|' || G.TARA || '|' "
        "|| G.ARTIKULS || '|' || "
        "G.ARTIKULS2 || '|' || G.ARTIKULS3 || '|' || G.ARTIKULS4 || '|' || G.ARTIKULI_N || '|' || "
        "G.ARTIKULS7 || '|' "
        "|| COALESCE(CAST(G.PIEGSK AS NUMERIC(9,2)), '<null>') || '|' || G.EXPSVARI || G.EXPSVARI2 || "
        "G.GABALPRECE || '|' || G.GLABTEMP || '|' "
        "|| G.IEKSLOGISTS_FLAG || '|' || G.NEAKTIVA_PARD || G.NEAKTIVA || '|' || COALESCE(T.ARTIKULS5, "
        "COALESCE(G.ISDEPOZITATARA, '<null>')) || '|' || CAST(G.DEPOZITATARADAUDZUMS AS NUMERIC(9,2)) || '|' "
        "|| G.DERDIENAS_MAX || '|' || "
        "G.KOMENTARS || '|' || CAST(COALESCE(G.PARDCENA1, 0) AS NUMERIC(9,2)) "
        "FROM N_KLPREC G LEFT JOIN N_SERTIF S ON S.ISN = G.ISSERTIF1 LEFT JOIN N_KLIENT K ON K.ISN = "
        "G.ISPRKLIENT "
        "LEFT JOIN N_KLPREC T ON T.ISN = G.ISDEPOZITATARA WHERE G.ARTIKULS5 = :K");
    // The group's key is given out by the database, so it is read back and put into the expected
    // text.
    const int grupa = skaits(QStringLiteral("SELECT ISN FROM N_PRGRUP WHERE GRUPKOD = 'K1'"));
    for (int reize = 0; reize < 2; ++reize) {
        ASSERT_EQ(GetVirselProducts(v), 0) << logs.join(u'\n').toStdString();
        // Among the flags, "TT" shows that BloketsViss sets both NEAKTIVA_PARD and NEAKTIVA, while
        // the "FT" of P-2 below shows that BloketsPirksanai sets NEAKTIVA alone.
        EXPECT_EQ(
            teksts(sel, {{"K", QStringLiteral("P-1")}}),
            QStringLiteral("Piens 2%|Piens 2%|Sert-1|%1|V-1|21.00|F|4750000000017|A|B|C|D;E|IG-7|0.00|TTF|2 "
                           "- 6|1|TT|<null>|"
                           "0.00|7|Svaigs|2.50")
                .arg(grupa));
        EXPECT_EQ(
            teksts(sel, {{"K", QStringLiteral("P-2")}}),
            QStringLiteral("Piens 2%|Piens "
                           "2%|Sert-1|0|<null>|21.00|F|9999999999999999999999999|A|B|C|D;E|IG-7|<null>|FFT|"
                           "0|0|FT|TARA-1|6.00|7|Svaigs|0.00"));
        // Both products name the same certificate and the list is imported twice, so the
        // certificate is looked up by name before a row is added.
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_SERTIF WHERE GNOS = 'Sert-1'")), 1);
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS5 STARTING WITH 'P-'")),
                  2);
    }
    // This operation spells the ends of its window FromDATE and ToDate, unlike the FromDT and ToDT
    // of the vendors, and member names are compared with their letter case. The request read is
    // the first pass's, so it still starts at 2022-12-20.
    EXPECT_EQ(
        vaicajums()
            .value(QStringLiteral("GetVirselProducts"))[QStringLiteral("Query")][QStringLiteral("Modified")]
            .toObject(),
        (QJsonObject{{QStringLiteral("FromDATE"), QStringLiteral("2022-12-20")},
                     {QStringLiteral("ToDate"), QStringLiteral("2024-03-06")}}));
}

// The answer's file, the firm's classifiers as the service holds them, is its owner's alone whatever the
// umask.
TEST_F(D365ApmainaTest, AnswerFilesWrittenBeforeTheyAreReadInCodePage1257) {
    // With this setting on, the text of an answer is also saved in failuMape under the operation's
    // name.
    v.jsonFaili = true;
    // The text ends in a bare line feed and has Latvian letters in it, to show both the line end
    // and the code page in the file.
    s.atbilde(QStringLiteral("GetCategories"), 200,
              QStringLiteral("{\"data\":[{\"Categories\":[{\"Code\":\"Z\",\"Name\":\"Žāvēti\"}]}]}\n"));
    // Under this mask a file created with the usual mode would be readable by others (0666 becomes
    // 0644). The 0600 expected below therefore has to come from the code that writes the file. The
    // old mask is put back straight after the call, as it belongs to the whole process.
    const mode_t umaska = ::umask(022);
    EXPECT_EQ(GetCategories(v), -1); // no ParentCode: the record fails, the file is there
    ::umask(umaska);
    const QString cels = tmp.path() + QStringLiteral("/GetCategories.json");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(cels).constData(), &st), 0);
    // The mask 0777 leaves the permission bits and drops the file type, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the answer's file is open to other users";
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are compared, not the decoded text: one byte for each Latvian letter, as code page
    // 1257 has them, and the line feed written as \r\n.
    EXPECT_EQ(f.readAll(), core::toCp1257(QStringLiteral(
                               "{\"data\":[{\"Categories\":[{\"Code\":\"Z\",\"Name\":\"Žāvēti\"}]}]}\r\n")));
}

// Seven waybills, of which just IZR-1 qualifies, so each run sends one request and takes one
// answer from the queue. The first four answers fail in different ways and the fifth is accepted.
TEST_F(D365ApmainaTest, SalesWaybillsPostedOnceAcceptedAndLeftOtherwise) {
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (501, 'Pircējs', 'C-1')"));
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (502, 'Invent', 'C-2')"));
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (503, 'Bez koda', '')"));
    exec(QStringLiteral(
        "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5) VALUES (601, 'Piens \"A\"', '475', 'P-1')"));
    exec(QStringLiteral(
        "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5) VALUES (602, 'Maize', '476', '')"));
    // Inserts a waybill header and returns its key. A null id is stored as a null D365_ID, which
    // marks a waybill made here and not taken from the service.
    const auto pavadzime = [&](int klients, const char* nr, const char* gatavs, const char* id) {
        db::Query q(
            db.conn(),
            QStringLiteral(
                "INSERT INTO O_PAVOUT (ISNODALA, ISKLIENT, NR_PAVADZ, DATUMS, PASUT_NR, D365_READY, "
                "D365_ID, PZ_BLOK) VALUES (1, :K, :NR, '2024-03-04', NULL, :G, :ID, 'F') RETURNING ISN"),
            &db.conn().shared());
        q.setParams({{"K", klients},
                     {"NR", QString::fromLatin1(nr)},
                     {"G", QString::fromLatin1(gatavs)},
                     {"ID", id ? db::Value(QString::fromLatin1(id)) : db::Value()}});
        q.open();
        const int isn = q.field(0).asInt();
        db.conn().shared().commitRetaining();
        return isn;
    };
    // Adds a line to a waybill. PIECENOJ, a percentage on the price, may be null, which is not the
    // same as 0 in the table but has to leave the price alone.
    const auto rinda = [&](int pavadzime, int prece, double cena, const db::Value& piecenoj,
                           double daudzums) {
        exec(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, PIECENOJ, DAUDZUMS) VALUES (:P, "
                            ":G, :C, :PC, :D)"),
             {{"P", pavadzime}, {"G", prece}, {"C", cena}, {"PC", piecenoj}, {"D", daudzums}});
    };
    // Two lines: 10 with -10 percent is sent as 9.00000, and -1.5 without a percentage stays
    // -1.50000.
    const int izr1 = pavadzime(501, "IZR-1", "T", nullptr);
    rinda(izr1, 601, 10, -10.0, 2);
    rinda(izr1, 601, -1.5, db::Value(), 1);
    // the header's totals as the waybill window left them
    exec(QStringLiteral(
             "UPDATE O_PAVOUT SET KOPSUMMA = 12.3, PVNSUMMA = 2.13, BEZPVNSUMMA = 10.17 WHERE ISN = :I"),
         {{"I", izr1}});
    rinda(pavadzime(502, "IZR-2", "T", nullptr), 601, 1, 0.0, 1); // the inventory buyer's
    rinda(pavadzime(501, "IZR-3", "T", "D-9"), 601, 1, 0.0, 1);   // came from the service
    rinda(pavadzime(503, "IZR-4", "T", nullptr), 601, 1, 0.0, 1); // no client code
    rinda(pavadzime(501, "IZR-5", "F", nullptr), 601, 1, 0.0, 1); // not released
    // One good line and one whose goods have no fifth article. The whole waybill is held back,
    // since sending it without the second line would give the service an incomplete document.
    const int izr6 = pavadzime(501, "IZR-6", "T", nullptr);       // a line without the fifth article
    rinda(izr6, 601, 1, 0.0, 1);
    rinda(izr6, 602, 1, 0.0, 1);
    pavadzime(501, "IZR-7", "T", nullptr); // no lines
    D365SutisanasAtlase a;
    // Waybills of this buyer are not sales to be posted here; the next test shows them going out
    // through PostINV.
    a.inventPircejs = 502;
    // Answers are given in this order, one for each PostIZR request. A second waybill sent by
    // mistake would use up an answer and shift the others. The fourth says 1 but comes after 5
    // seconds, past the session's limit of 3, so it must not count as accepted.
    s.atbildes(QStringLiteral("PostIZR"),
               {{200, QStringLiteral("{\"StatusCode\":0,\"Message\":\"Nav klienta\"}")},
                // the 1 of a member inside the answer is not the answer's own
                {200, QStringLiteral("{\"Lines\":[{\"StatusCode\":1,\"Message\":\"\"}],\"StatusCode\":0,"
                                     "\"Message\":\"Nav preces\"}")},
                {500, QStringLiteral("kļūda")},
                {200, QStringLiteral("{\"StatusCode\":1,\"Message\":\"\"}"), 5},
                {200, QStringLiteral("{\"StatusCode\":1,\"Message\":\"\"}")}});
    // Number and lock of the waybills stamped as sent. With none, LIST gives null and the text is
    // "<nav>".
    const auto nosutita = [&] {
        return teksts(QStringLiteral(
            "SELECT LIST(NR_PAVADZ || ':' || PZ_BLOK, ',') FROM (SELECT NR_PAVADZ, PZ_BLOK FROM "
            "O_PAVOUT WHERE D365_SENT IS NOT NULL ORDER BY ISN)"));
    };
    // refused, refused beside a line's 1, 500, stalled: left for the next run each time
    for (const char* gaidita : {"Kļūda datos. P/Z Nr. IZR-1 StatusCode=0 Nav klienta",
                                "Kļūda datos. P/Z Nr. IZR-1 StatusCode=0 Nav preces",
                                "Kļūda iegūstot PostIZR. P/Z Nr. IZR-1 StatusCode=500 kļūda",
                                "Kļūda pie PostIZR. P/Z Nr. IZR-1 Paziņojums :\n"}) {
        logs.clear();
        // The operation returns 0 although the service did not take the waybill: the result says
        // that the run went through, and the refusals are told in the log.
        EXPECT_EQ(PostIZR(v, a), 0);
        EXPECT_EQ(logs.filter(QString::fromUtf8(gaidita)).size(), 1) << logs.join(u'\n').toStdString();
        // the one waybill sent and not taken: told at the end instead of "OK"
        EXPECT_EQ(logs.last(), QStringLiteral("PostIZR : netika pieņemtas 1 no 1 pavadzīmēm"));
        EXPECT_EQ(nosutita(), QStringLiteral("<nav>"));
    }
    // Empties the record of requests but leaves the fifth answer in the queue.
    s.notirit();
    logs.clear();
    EXPECT_EQ(PostIZR(v, a), 0);
    // An accepted waybill gets its stamp and is locked in the same run.
    EXPECT_EQ(nosutita(), QStringLiteral("IZR-1:T"));
    // The waybill held back is named with the article of the goods to be corrected. It stays
    // unsent, so the message comes back in later runs. IZR-7, which has no lines, is passed over
    // without a message.
    EXPECT_EQ(logs, (QStringList{QStringLiteral("Procesējam PostIZR..."),
                                 QStringLiteral(
                                     "Kļūda sagatavojot PostIZR : Nav 5. artikuls, šo pavadzīmi nesūtām  P/Z "
                                     "Nr. IZR-6 prece 476 Maize"),
                                 QStringLiteral("PostIZR OK")}));
    ASSERT_EQ(s.operacijas(), QStringList{QStringLiteral("PostIZR")});
    const QString body = s.pieprasijumi().first().value(QStringLiteral("body")).toString();
    // One element for each line, with the header repeated in it. The totals are those stored in
    // the header: the lines alone would give 9 * 2 - 1.5 = 16.50, but 12.30 is sent. Sums have two
    // decimals, prices and quantities five. The call with two arguments fills %1 and %2, and the
    // next one fills both places of %3.
    const QString elements = QStringLiteral(
        "{\"Company\":\"Virsel\",\"ISN\":%3,\"ISNDepartment\":1,\"VirselClient\":\"C-1\","
        "\"PackingSlipDate\":\"2024-03-04\",\"AssosiatedOrderNum\":\"\",\"PackingSlipSum\":12.30,"
        "\"VATSum\":2.13,\"NoVAT\":10.17,\"ISNCheckoutPVZ\":%3,\"Product\":\"P-1\",\"ProductPrice\":%1,"
        "\"Quantity\":%2,\"PackingSlipNum\":\"IZR-1\"}");
    const QString iekseja =
        QStringLiteral("{\"PostIZR\":[") +
        elements.arg(QStringLiteral("9.00000"), QStringLiteral("2.00000")).arg(izr1) + QLatin1Char(',') +
        elements.arg(QStringLiteral("-1.50000"), QStringLiteral("1.00000")).arg(izr1) + QStringLiteral("]}");
    // The whole body is compared as text, so the decimals, the member order and the envelope are
    // fixed by this line.
    EXPECT_EQ(body, QString::fromUtf8(D365Kermenis(iekseja)));
    // a sent waybill is not offered again
    s.notirit();
    EXPECT_EQ(PostIZR(v, a), 0);
    EXPECT_EQ(s.operacijas(), QStringList());
}

// Runs an INSERT and returns the key given to the row. RETURNING is added here, so the statement
// passed in must not have one. The statement is opened like a query, because the key comes back as
// a field, and the field is read before the commit.
int ievietot(db::Connection& c, const QString& sql, const db::Params& p = {}) {
    db::Query q(c, sql + QStringLiteral(" RETURNING ISN"), &c.shared());
    q.setParams(p);
    q.open();
    const int isn = q.field(0).asInt();
    c.shared().commitRetaining();
    return isn;
}

// Puts one document of each kind in the database, posts them in one go and checks four things: the
// order of the operations, the content sent, the stamps and locks afterwards, and that a second
// run sends nothing.
TEST_F(D365ApmainaTest, EachExportChoosesItsDocumentsAndStampsTheAccepted) {
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (501, 'Piegādātājs', 'V-1')"));
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (502, 'Invent', 'V-2')"));
    // A client marked as an e-shop buyer. The return made out to it is sent under the code of row
    // 13876, "WEB", and not under its own E-4.
    exec(QStringLiteral(
        "INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, E_KLIENTS) VALUES (504, 'E-veikala pircējs', 'E-4', 'T')"));
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (13876, 'E-veikals', 'WEB')"));
    exec(QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5, NODOKLIS) VALUES (601, "
                        "'Piens', '475', 'P-1', 21)"));
    db::Connection& c = db.conn();
    // receiving: one of a supplier, one of the inventory supplier
    const int san = ievietot(
        c, QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, INTERPAVNR, DAT_PAVADZ, "
                          "D365_READY, PZ_BLOK) VALUES (1, 501, 'SAN-1', 'I-1', '2024-03-01', 'T', 'F')"));
    // Expected from this line: 8 * 2.5 = 20 as the sum without tax, and 12.10 / 1.21 = 10 as the
    // sale price without tax.
    exec(QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, DAUDZUMS, PARD_CENA) VALUES (:P, 601, "
                        "8, 2.5, 12.10)"),
         {{"P", san}});
    // A receipt from the supplier that stands for the inventory. It leaves PostSAN alone and goes
    // out by PostINV with its quantity as it is, 2.5.
    const int inv1 =
        ievietot(c, QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, D365_READY) VALUES "
                                   "(1, 502, 'INV-1', 'T')"));
    exec(QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, CENA, DAUDZUMS) VALUES (:P, 601, 1, 2.5)"),
         {{"P", inv1}});
    // a sale to the inventory buyer
    const int inv2 =
        ievietot(c, QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, ISKLIENT, NR_PAVADZ, D365_READY) VALUES "
                                   "(1, 501, 'INV-2', 'T')"));
    // The opposite direction: a sale to the inventory buyer goes out by the same PostINV with its
    // quantity turned negative, so 3 is sent as -3.
    exec(QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS) VALUES (:P, 601, 1, 3)"),
         {{"P", inv2}});
    // a transfer, an order from a schedule row and one from a buyer, a return of an e-shop client
    const int par = ievietot(
        c, QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, NR_PAVADZ, DATUMS, D365_READY) "
                          "VALUES (1, 2, 'PAR-1', '2024-03-02', 'T')"));
    // The line has two prices, and both are sent: 4.5 as ProductPrice and 6 as PriceNoVAT. The sum
    // of the transfer is taken from the 6.
    exec(QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, CENA, PARD_CENA, DAUDZUMS) VALUES (:P, "
                        "601, 4.5, 6, 1)"),
         {{"P", par}});
    // The delivery kind of an order is found through a vendor schedule row. The order keeps the
    // key of that row as text in APMNOTEIKUMI, and "Tiešā piegāde" there is sent as
    // "DirectDelivery".
    const int grafiks = ievietot(
        c, QStringLiteral("INSERT INTO N_KLPASGRAF (ISKLIENT, PIEGAD_VEIDS) VALUES (501, 'Tiešā piegāde')"));
    const int pas = ievietot(
        c,
        QStringLiteral("INSERT INTO O_PASPAV (ISNODALA, ISKLIENT, NR_PAVADZ, DATUMS, PIEGADPIRCEJS, "
                       "APMNOTEIKUMI, D365_READY) VALUES (1, 501, 'PAS-1', '2024-03-03', 1, :G, 'T')"),
        {{"G", QString::number(grafiks)}});
    // 20 with -5 percent is 19, and 4 pieces make 76. The order has no delivery date, which is
    // sent as 1899-12-30.
    exec(QStringLiteral(
             "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, CENA, ATLAIDE, DAUDZUMS) VALUES (:P, 601, 20, -5, 4)"),
         {{"P", pas}});
    // The same kind of document with PIEGADPIRCEJS at 2 instead of 1. Released as it is, it has to
    // stay unsent and unstamped.
    const int pircejs =
        ievietot(c, QStringLiteral("INSERT INTO O_PASPAV (ISNODALA, ISKLIENT, NR_PAVADZ, PIEGADPIRCEJS, "
                                   "D365_READY) VALUES (1, 501, 'PAS-2', 2, 'T')"));
    exec(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, CENA, DAUDZUMS) VALUES (:P, 601, 1, 1)"),
         {{"P", pircejs}});
    const int atg = ievietot(
        c, QStringLiteral("INSERT INTO O_ATGPAV (ISNODALA, ISKLIENT, NR_PAVADZ, DATUMS, FROM_WHAT, "
                          "D365_READY, PZ_BLOK) VALUES (1, 504, 'ATG-1', '2024-03-04', 2, 'T', 'F')"));
    exec(
        QStringLiteral(
            "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, CENA, IEP_CENA, DAUDZUMS) VALUES (:P, 601, 2, 1.5, 1)"),
        {{"P", atg}});
    // An answer set this way serves repeated requests of its operation; PostINV is asked twice and
    // accepted twice.
    s.atbilde(QStringLiteral("PostSAN"), 200, QStringLiteral("{\"StatusCode\":1,\"Message\":\"\"}"));
    for (const char* op : {"PostPAR", "PostPAS", "PostATGR", "PostINV"})
        s.atbilde(QString::fromLatin1(op), 200, QStringLiteral("{\"StatusCode\":1,\"Message\":\"\"}"));
    D365SutisanasAtlase a;
    // The two partners that stand for the inventory. The supplier decides which receipts, and the
    // buyer which sales, leave their usual operation for PostINV.
    a.inventPiegadatajs = 502;
    a.inventPircejs = 501;
    ASSERT_EQ(D365PostDatuApmaina(v, a), 0) << logs.join(u'\n').toStdString();
    // the sale to the inventory buyer went by PostINV alone, after the receiving waybill
    EXPECT_EQ(s.operacijas(), (QStringList{QStringLiteral("PostSAN"), QStringLiteral("PostPAR"),
                                           QStringLiteral("PostPAS"), QStringLiteral("PostATGR"),
                                           QStringLiteral("PostINV"), QStringLiteral("PostINV")}));
    // Unwraps the requests in three steps: the body, the Request text inside the envelope, and
    // that text parsed again. Writing them back in compact form sorts the members by name and
    // drops closing zeros, so the comparison is about values. The order and the decimals are
    // checked further down on the text as sent.
    QStringList iekseji;
    for (const QJsonObject& p : s.pieprasijumi())
        iekseji << QString::fromUtf8(
            QJsonDocument::fromJson(
                QJsonDocument::fromJson(p.value(QStringLiteral("body")).toString().toUtf8())
                    .object()[QStringLiteral("_requestBody")][QStringLiteral("Request")]
                    .toString()
                    .toUtf8())
                .toJson(QJsonDocument::Compact));
    // The keys are given out by the database, so they are filled into the expected texts.
    const QString n = QString::number(san), p = QString::number(par), o = QString::number(pas),
                  r = QString::number(atg);
    const QStringList gaidits{
        QStringLiteral(
            "{\"PostSAN\":[{\"AssosiatedOrderNum\":\"\",\"Company\":\"Virsel\",\"ISN\":%1,\"ISNDepartment\":"
            "1,"
            "\"ISNMovementPVZ\":0,\"ISNReceivementPVZ\":%1,\"InternalPackingSlipNO\":\"I-1\",\"NoVAT\":20,"
            "\"OtherCosts\":0,\"PackingSlipNum\":\"SAN-1\",\"PackingSlipSum\":20,\"PriceNoVAT\":10,"
            "\"Product\":\"P-1\",\"ProductPrice\":8,\"Quantity\":2.5,\"ReceivementPVZDate\":\"2024-03-01\","
            "\"TransportCosts\":0,\"VATSum\":0,\"VirselClient\":\"V-1\"}]}")
            .arg(n),
        QStringLiteral(
            "{\"PostPAR\":[{\"AssosiatedOrderNum\":\"\",\"Company\":\"Virsel\",\"ISN\":%1,"
            "\"ISNDepartmentFrom\":1,"
            "\"ISNDepartmentTo\":2,\"ISNMovementPVZ\":%1,\"NoVAT\":6,\"PackingSlipDate\":\"2024-03-02\","
            "\"PackingSlipNum\":\"PAR-1\",\"PackingSlipSum\":6,\"PriceNoVAT\":6,\"Product\":\"P-1\","
            "\"ProductPrice\":4.5,\"Quantity\":1,\"VATSum\":0}]}")
            .arg(p),
        QStringLiteral(
            "{\"PostPAS\":[{\"Company\":\"Virsel\",\"DeliveryDate\":\"1899-12-30\",\"DeliveryType\":"
            "\"DirectDelivery\","
            "\"ISN\":%1,\"ISNDepartment\":1,\"ISNDepartmentTo\":0,\"ISNOrderPVZ\":%1,\"NoVAT\":76,"
            "\"OrderType\":1,"
            "\"PackingSlipDate\":\"2024-03-03\",\"PackingSlipNum\":\"PAS-1\",\"PackingSlipSum\":76,"
            "\"Product\":\"P-1\",\"ProductPrice\":19,\"Quantity\":4,\"VATSum\":0,\"VirselClient\":\"V-1\"}]}")
            .arg(o),
        QStringLiteral(
            "{\"PostATGR\":[{\"Company\":\"Virsel\",\"ISN\":%1,\"ISNDepartment\":1,\"ISNReturnPVZ\":%1,"
            "\"NoVAT\":2,"
            "\"OrderReturn\":2,\"PackingSlipDate\":\"2024-03-04\",\"PackingSlipNum\":\"ATG-1\","
            "\"PackingSlipSum\":2,"
            "\"PriceNoVAT\":0,\"Product\":\"P-1\",\"ProductPrice\":2,\"PurchPrice\":1.5,\"Quantity\":1,"
            "\"VATSum\":0,\"VirselClient\":\"WEB\"}]}")
            .arg(r),
        QStringLiteral(
            "{\"PostINV\":[{\"Company\":\"Virsel\",\"ISN\":%1,\"ISNDepartment\":1,\"JournalId\":\"INV-1\","
            "\"Product\":\"P-1\",\"Quantity\":2.5}]}")
            .arg(inv1),
        QStringLiteral(
            "{\"PostINV\":[{\"Company\":\"Virsel\",\"ISN\":%1,\"ISNDepartment\":1,\"JournalId\":\"INV-2\","
            "\"Product\":\"P-1\",\"Quantity\":-3}]}")
            .arg(inv2)};
    EXPECT_EQ(iekseji, gaidits);
    // the texts as sent: the fixed decimals and the members in their order (the totals the lines gave)
    const QString sanTeksts = s.pieprasijumi().first().value(QStringLiteral("body")).toString();
    // The parsed form above would show these sums as plain 0, so the two decimals are looked for
    // in the body itself. The backslashes are there because the request is a string inside the
    // envelope.
    EXPECT_TRUE(sanTeksts.contains(QStringLiteral(R"(\"TransportCosts\":0.00,\"OtherCosts\":0.00,)")))
        << sanTeksts.toStdString();
    EXPECT_TRUE(sanTeksts.contains(
        QStringLiteral(R"(\"ProductPrice\":8.00000,\"Quantity\":2.50000,\"PriceNoVAT\":10.00000})")));
    EXPECT_TRUE(s.pieprasijumi()
                    .last()
                    .value(QStringLiteral("body"))
                    .toString()
                    .contains(QStringLiteral(R"(\"Quantity\":-3.00000})")));
    // stamped; locked but for the return; the buyer's order never chosen
    const struct {
        const char* tabula;
        int isn;
        const char* bloks;
    } zimes[] = {{"O_PAVADZ", san, "T"}, {"O_PAVADZ", inv1, "T"}, {"O_PAVOUT", inv2, "T"},
                 {"O_PARPAV", par, "T"}, {"O_PASPAV", pas, "T"},  {"O_ATGPAV", atg, "F"}};
    // One query reads the stamp and the lock together, so "irT" means sent and locked. TRIM takes
    // off the blank with which the shorter 'ir' is padded to the length of 'nav'.
    for (const auto& z : zimes)
        EXPECT_EQ(
            teksts(QStringLiteral(
                       "SELECT TRIM(IIF(D365_SENT IS NULL, 'nav', 'ir')) || PZ_BLOK FROM %1 WHERE ISN = :I")
                       .arg(QLatin1String(z.tabula)),
                   {{"I", z.isn}}),
            QStringLiteral("ir") + QLatin1String(z.bloks))
            << z.tabula;
    EXPECT_EQ(teksts(QStringLiteral("SELECT COALESCE(D365_SENT, 'nav') FROM O_PASPAV WHERE ISN = :I"),
                     {{"I", pircejs}}),
              QStringLiteral("nav"));
    // a second run has nothing left to send
    s.notirit();
    // The stamps are what keeps a document from being chosen again, so the same data gives no
    // requests now.
    ASSERT_EQ(D365PostDatuApmaina(v, a), 0);
    EXPECT_EQ(s.operacijas(), QStringList());
    // The schedule key is a free text in the order. One that is no number, or an empty one, gives
    // "None" and no error.
    EXPECT_EQ(D365PiegadesVeids(c, QStringLiteral("nav skaitlis")), QStringLiteral("None"));
    EXPECT_EQ(D365PiegadesVeids(c, QString()), QStringLiteral("None"));
}

// A row of the assortment is identified by department, key and FLAG, where 1 stands for a goods
// group and 2 for a goods item. Groups and items are two requests in one operation with one date,
// which moves after both have succeeded.
TEST_F(D365ApmainaTest, AssortmentRowsByDepartmentKeyAndKind) {
    const int grupa =
        ievietot(db.conn(), QStringLiteral("INSERT INTO N_PRGRUP (GRUPKOD, GNOS) VALUES ('K1', 'PIENS')"));
    // a goods item whose key is the group's: its row is another one
    exec(QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS5) VALUES (:I, 'Piens', 'P-1')"),
         {{"I", grupa}});
    // An item's row in department 3. The group import writes a row with the same department and
    // key, and has to leave this one as it is.
    exec(QStringLiteral(
             "INSERT INTO O_SORTIMENTS (ISNODALA, ISPRGRUPA_PRECE, FLAG, VEIDS) VALUES (3, :I, 2, 'vecs')"),
         {{"I", grupa}});
    const auto ieraksts = [](const char* lauks, const char* kods, int nodala, const char* limenis) {
        return QJsonObject{{QString::fromLatin1(lauks), QString::fromLatin1(kods)},
                           {QStringLiteral("ISNDepartment"), nodala},
                           {QStringLiteral("AssortmentLevelId"), QString::fromLatin1(limenis)}};
    };
    // K1 in department 1 comes twice and the later level B stays. The unknown group is passed
    // over. The level "-" means not in the assortment, so department 2 gets no row, but " -" with
    // a blank in front is a level like the others and is stored.
    s.saraksts(QStringLiteral("GetCatSort"), QStringLiteral("CatSort"),
               {ieraksts("CategoryId", "K1", 1, "A"), ieraksts("CategoryId", "K1", 1, "B"),
                ieraksts("CategoryId", "NAV", 1, "A"), ieraksts("CategoryId", "K1", 2, "-"),
                ieraksts("CategoryId", "K1", 3, " -")});
    s.atbildes(QStringLiteral("GetItemSort"), {{500, QStringLiteral("{}")}});
    v.jsonFaili = true;
    // The rows of the shared key as department:flag:level, which shows the group's and the item's
    // rows side by side.
    const auto rindas = [&] {
        return teksts(
            QStringLiteral("SELECT LIST(R, ',') FROM (SELECT ISNODALA || ':' || FLAG || ':' || VEIDS R FROM "
                           "O_SORTIMENTS WHERE ISPRGRUPA_PRECE = :I ORDER BY ISNODALA, FLAG)"),
            {{"I", grupa}});
    };
    // the items fail: the groups stay written, the date unmoved, the groups asked again next time
    EXPECT_EQ(GetSortiments(v), -1);
    EXPECT_EQ(logs.last(), QStringLiteral("Kļūda iegūstot GetSortiments. StatusCode=500 {}"));
    EXPECT_EQ(rindas(), QStringLiteral("1:1:B,3:1: -,3:2:vecs"));
    // Still the starting date, though the groups were written. Asking for them again is harmless,
    // because their rows are updated in place.
    EXPECT_EQ(D365NoDatuma("LastSortimentsDate"), QDate(2022, 12, 20));
    EXPECT_TRUE(QFile::exists(tmp.path() + QStringLiteral("/GetCatSort.json")));
    // The group answer was saved to its file, while the refused answer of the items left none.
    EXPECT_FALSE(QFile::exists(tmp.path() + QStringLiteral("/GetItemSort.json")));

    s.notirit();
    logs.clear();
    // For items "-" removes the row that is there: "vecs" in department 3 goes. Department 1 gets
    // its row with flag 2 next to the group's row with flag 1.
    s.saraksts(QStringLiteral("GetItemSort"), QStringLiteral("ItemSort"),
               {ieraksts("Product", "P-1", 3, "-"), ieraksts("Product", "P-1", 1, "C"),
                ieraksts("Product", "NAV", 1, "C")});
    EXPECT_EQ(GetSortiments(v), 0);
    EXPECT_EQ(rindas(), QStringLiteral("1:1:B,1:2:C,3:1: -"));
    // The groups are asked for again too, because the failed run before did not move the date.
    EXPECT_EQ(s.operacijas(), (QStringList{QStringLiteral("GetCatSort"), QStringLiteral("GetItemSort")}));
    EXPECT_EQ(vaicajums(1),
              QJsonDocument::fromJson(R"({"GetItemSort":{"Query":{"Company":"Virsel","Modified":{"FromDT":)"
                                      R"("2022-12-20","ToDT":"2024-03-06"},"Sent":true}}})")
                  .object());
    // Two requests, but one start line and one end line, since to the user it is one operation.
    EXPECT_EQ(logs, (QStringList{QStringLiteral("Procesējam GetSortiments..."),
                                 QStringLiteral("GetSortiments OK")}));
    EXPECT_EQ(D365NoDatuma("LastSortimentsDate"), QDate(2024, 3, 5));
    // once more over the same answers: the same rows
    EXPECT_EQ(GetSortiments(v), 0);
    EXPECT_EQ(rindas(), QStringLiteral("1:1:B,1:2:C,3:1: -"));
}

// Schedules from the service are matched by D365_ID. A row without that id was entered by hand and
// has to stay as it is. A record whose status is not exactly "Active" takes its schedule away.
TEST_F(D365ApmainaTest, VendorSchedulesWrittenByTheirIdAndHandEnteredOnesLeft) {
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (501, 'Piegādātājs', 'V-1')"));
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (502, 'Ar vienībām', 'V-2')"));
    // A unit of client 502. The service may send a unit's code in place of the client's, and the
    // schedule then belongs to the client of that unit.
    exec(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, KODS, GNOS) VALUES (502, 'SV-9', 'Noliktava')"));
    exec(QStringLiteral("INSERT INTO N_KLPASGRAF (ISKLIENT, KOMENTARS) VALUES (501, 'ar roku')"));
    // S-2 has a unit list set here, '|7|'. The service sends nothing of the kind, so the value has
    // to survive the update while the comment is replaced.
    exec(QStringLiteral("INSERT INTO N_KLPASGRAF (ISKLIENT, D365_ID, STRUKTURVIEN, KOMENTARS) VALUES (501, "
                        "'S-2', '|7|', 'vecs')"));
    // This row is there to be removed: its record comes with "active" in small letters.
    exec(QStringLiteral("INSERT INTO N_KLPASGRAF (ISKLIENT, D365_ID) VALUES (501, 'S-3')"));
    // A full schedule record. An order date of 15 and an order regularity of EvenWeek are the
    // usual case; S-2 changes both and sets the weekday.
    const auto grafiks = [](const char* id, const char* konts, const QJsonObject& izmainas = {}) {
        QJsonObject o{
            {QStringLiteral("Status"), QStringLiteral("Active")},
            {QStringLiteral("OrderScheduleId"), QString::fromLatin1(id)},
            {QStringLiteral("VendAccount"), QString::fromLatin1(konts)},
            {QStringLiteral("OrderRegularity"), QStringLiteral("EvenWeek")},
            {QStringLiteral("OrderDateNum"), 15},
            {QStringLiteral("OrderTime"), QStringLiteral("10:00")},
            {QStringLiteral("DeliveryDateNum"), 0},
            {QStringLiteral("DeliveryDay"), 3},
            {QStringLiteral("DeliveryTypeCode"), QStringLiteral("Parastais")},
            {QStringLiteral("DeliveryType"), QStringLiteral("BaseDelivery")},
            {QStringLiteral("ChosenWarehouses"), QJsonArray{QJsonObject{{QStringLiteral("ISNNodala"), 12}},
                                                            QJsonObject{{QStringLiteral("ISNNodala"), 15}}}},
            {QStringLiteral("Comment"), QStringLiteral("Piezīme")},
            {QStringLiteral("DeliveryRegularityInStore"), QStringLiteral("Daily")}};
        // Replaces the members a case names and adds those that the common record lacks, such as
        // OrderDay.
        for (auto it = izmainas.begin(); it != izmainas.end(); ++it)
            o[it.key()] = it.value();
        return o;
    };
    // With OrderDateNum at 0 the weekday in OrderDay counts, so S-2 gets 3 where the others get
    // the date 15. An unknown vendor gives client 1, an unknown delivery type an empty text, and
    // an empty warehouse list an empty column. The two inactive records have no other members, so
    // a removal must not ask for more than the id.
    s.saraksts(QStringLiteral("GetVENDGR"), QStringLiteral("VendorSchedules"),
               {grafiks("S-1", "SV-9"),
                grafiks("S-2", "V-1",
                        {{QStringLiteral("OrderRegularity"), QStringLiteral("evenweek")},
                         {QStringLiteral("OrderDateNum"), 0},
                         {QStringLiteral("OrderDay"), 3},
                         {QStringLiteral("DeliveryType"), QStringLiteral("DirectDelivery")},
                         {QStringLiteral("ChosenWarehouses"), QJsonArray{}}}),
                grafiks("S-4", "NAV", {{QStringLiteral("DeliveryType"), QStringLiteral("Cits")}}),
                QJsonObject{{QStringLiteral("Status"), QStringLiteral("active")},
                            {QStringLiteral("OrderScheduleId"), QStringLiteral("S-3")}},
                QJsonObject{{QStringLiteral("Status"), QStringLiteral("Closed")},
                            {QStringLiteral("OrderScheduleId"), QStringLiteral("S-9")}}});
    // Longer than the column for the user who entered the row. What is stored is its first 20
    // characters, "GRAFIKU_IEVADITAJS_A".
    v.lietotajs.LietotajaVards = QStringLiteral("GRAFIKU_IEVADITAJS_AR_GARU_VARDU");
    // The department list is set between '#' signs, because it contains '|' itself: departments 12
    // and 15 are stored as "|12||15|".
    const auto rinda = [&](const char* id) {
        return teksts(
            QStringLiteral(
                "SELECT ISKLIENT || '|' || TERMINS_FLAG || '|' || DIENA_DATUMS || '|' || PASUT_LAIKS || '|' "
                "|| PIEGADE || '|' || PIEG_TERMINS_FLAG || '|' || PASUT_VEIDS || '|' || PIEGAD_VEIDS || "
                "'#' || NODALAS || '#' || KOMENTARS || '|' || COALESCE(STRUKTURVIEN, '') || '|' || IEVKODS "
                "FROM N_KLPASGRAF WHERE D365_ID = :ID"),
            {{"ID", QString::fromLatin1(id)}});
    };
    for (int reize = 0; reize < 2; ++reize) {
        ASSERT_EQ(GetVENDGR(v), 0) << logs.join(u'\n').toStdString();
        // Client 502 was found through the unit code SV-9. The codes that follow are 3 for
        // EvenWeek, the date 15, the time, the delivery weekday 3 and 1 for Daily.
        EXPECT_EQ(rinda("S-1"),
                  QStringLiteral(
                      "502|3|15|10:00|3|1|Parastais|Bāzes piegāde#|12||15|#Piezīme||GRAFIKU_IEVADITAJS_A"));
        // "evenweek" in small letters is not recognised, so the regularity is 0. The unit list
        // '|7|' is still there.
        EXPECT_EQ(
            rinda("S-2"),
            QStringLiteral("501|0|3|10:00|3|1|Parastais|Tiešā piegāde##Piezīme||7||GRAFIKU_IEVADITAJS_A"));
        EXPECT_EQ(rinda("S-4"),
                  QStringLiteral("1|3|15|10:00|3|1|Parastais|#|12||15|#Piezīme||GRAFIKU_IEVADITAJS_A"));
        EXPECT_EQ(rinda("S-3"), QStringLiteral("<nav>")); // the status compared with its letter case
        EXPECT_EQ(teksts(QStringLiteral("SELECT KOMENTARS FROM N_KLPASGRAF WHERE D365_ID IS NULL")),
                  QStringLiteral("ar roku"));
        // The row entered by hand and S-1, S-2 and S-4. S-3 is gone, and S-9 never had a row to
        // remove.
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPASGRAF")), 4);
    }
    // Request 1 is the second pass's, so the window starts at the day of the first. Here the ends
    // are spelled FromDate and ToDate.
    EXPECT_EQ(vaicajums(1)
                  .value(QStringLiteral("GetVENDGR"))[QStringLiteral("Query")][QStringLiteral("Modified")]
                  .toObject(),
              (QJsonObject{{QStringLiteral("FromDate"), QStringLiteral("2024-03-05")},
                           {QStringLiteral("ToDate"), QStringLiteral("2024-03-06")}}));
    const struct {
        const char* teksts;
        int kods;
    } kodi[] = {{"OnceAMonth", 0},
                {"Daily", 1},
                {"OnceAWeek", 2},
                {"EvenWeek", 3},
                {"OddWeek", 4},
                {"FirstFullWeekOfTheMonth", 5},
                {"LastFullWeekOfTheMonth", 6},
                {"OnceNextWeek", 7},
                {"daily", 0},
                {"", 0}};
    // The names are compared with their letter case. An unknown or empty one gives 0, the same
    // code as OnceAMonth.
    for (const auto& k : kodi)
        EXPECT_EQ(D365Regularitate(QString::fromLatin1(k.teksts)), k.kods) << k.teksts;
}

// A store sale becomes a waybill that is locked from the start and takes its goods off the stock.
// The record id, kept in D365_ID, lets the second pass recognise a sale that is already written
// and leave the stock alone.
TEST_F(D365ApmainaTest, StoreSalesBecomeLockedWaybillsOnceTakingTheGoodsOffStock) {
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (501, 'Pircējs', 'C-1')"));
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (502, 'Ar vienībām', 'C-2')"));
    const int vieniba = ievietot(
        db.conn(),
        QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, KODS, GNOS) VALUES (502, 'SV-9', 'Veikals')"));
    // The tax rate is 25, so the prices sent with tax are easy to follow: 12.50 / 1.25 = 10.00 and
    // 25 / 1.25 = 20.00.
    exec(QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5, NODOKLIS) VALUES (601, "
                        "'Piens', '475', 'P-1', 25)"));
    rakstitajiem();
    const auto rinda = [](const char* prece, double daudzums, double cena) {
        return QJsonObject{{QStringLiteral("Product"), QString::fromLatin1(prece)},
                           {QStringLiteral("Qty"), daudzums},
                           {QStringLiteral("SalesPrice"), cena}};
    };
    // The id is a JSON value, because the service may send a number or a text.
    const auto parde = [](const QJsonValue& id, int nodala, const char* konts, const char* nr,
                          const char* datums, const QJsonArray& rindas) {
        return QJsonObject{{QStringLiteral("RecId"), id},
                           {QStringLiteral("ISNDepartment"), nodala},
                           {QStringLiteral("OrderAccount"), QString::fromLatin1(konts)},
                           {QStringLiteral("InvoiceId"), QString::fromLatin1(nr)},
                           {QStringLiteral("InvoiceDate"), QString::fromLatin1(datums)},
                           {QStringLiteral("line"), rindas}};
    };
    // The first id is a number beyond 32 bits and has to be stored with all its digits, not in
    // exponent form. Its account has blanks around it, its invoice number is cut to 15 characters,
    // and its date loses the time. Department 999 does not exist and becomes 1, an empty account
    // becomes client 1, and a sale without lines still gets its header.
    const QJsonArray pardosanas{
        parde(5637144576.0, 1, " C-1 ", "ABCDEFGHIJ1234567890", "2023-03-07T00:00:00",
              {rinda("P-1", 2, 12.5), rinda("P-1", 1, 25)}),
        parde(QStringLiteral("R-2"), 999, "SV-9", "IZR-2", "2023-03-08", {rinda("P-1", 0.5, 12.5)}),
        parde(QStringLiteral("R-3"), 1, "", "IZR-3", "2023-03-09", {})};
    s.saraksts(QStringLiteral("GetStoreSales"), QStringLiteral("StoreSales"), pardosanas);
    const auto atlikums = [&] {
        return db::scalar<double>(db.conn(),
                                  QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE "
                                                 "ISPRECE = 601 AND ISNODALA = 1"),
                                  {}, 0, &db.conn().shared());
    };
    // Puts the sales into one text: header columns, then the lines as price x quantity. Only
    // waybills with a D365_ID are taken, in the order they were written.
    const QString sel = QStringLiteral("SELECT LIST(R, ';') FROM (SELECT P.D365_ID || '|' || P.NR_PAVADZ || "
                                       "'|' || P.DATUMS || '|' || P.ISNODALA || '|' || "
                                       "P.ISKLIENT || '|' || COALESCE(P.ISKLSTRV, 0) || '|' || P.PZ_BLOK || "
                                       "'|' || (SELECT COALESCE(LIST(CAST(R.CENA AS "
                                       "NUMERIC(9,2)) || 'x' || CAST(R.DAUDZUMS AS NUMERIC(9,1)), ','), '') "
                                       "FROM O_PRCOUT R WHERE R.ISPAVOUT = P.ISN) R FROM O_PAVOUT P "
                                       "WHERE P.D365_ID IS NOT NULL ORDER BY P.ISN)");
    const QString gaidits = QStringLiteral("5637144576|ABCDEFGHIJ12345|07-MAR-2023|1|501|0|T|10.00x2.0,20."
                                           "00x1.0;R-2|IZR-2|08-MAR-2023|1|502|%1|"
                                           "T|10.00x0.5;R-3|IZR-3|09-MAR-2023|1|1|0|T|")
                                .arg(vieniba);
    // 2 + 1 + 0.5 pieces leave the stock, so it stands at -3.5 after the first pass and has to
    // stand there after the second. Nothing was received beforehand; the stock is allowed to go
    // below zero.
    for (int reize = 0; reize < 2; ++reize) {
        ASSERT_EQ(GetStoreSales(v), 0) << logs.join(u'\n').toStdString();
        EXPECT_EQ(teksts(sel), gaidits) << "run " << reize;
        EXPECT_DOUBLE_EQ(atlikums(), -3.5);
        EXPECT_EQ(logs.last(), QStringLiteral("GetStoreSales OK"));
    }
    EXPECT_EQ(D365NoDatuma("LastStoreSalesDate"), QDate(2024, 3, 5));
    // a sale that cannot be read ends the operation: none of it written, the sales before it kept
    v.sodien = QDate(2024, 3, 9);
    // R-4 is good and R-5 has a month 13. The stock goes from -3.5 to -4.5 by the one piece of
    // R-4, so the line of R-5 left no trace in it.
    s.saraksts(QStringLiteral("GetStoreSales"), QStringLiteral("StoreSales"),
               {parde(QStringLiteral("R-4"), 1, "C-1", "IZR-4", "2023-03-10", {rinda("P-1", 1, 25)}),
                parde(QStringLiteral("R-5"), 1, "C-1", "IZR-5", "2023-13-45", {rinda("P-1", 1, 25)})});
    EXPECT_EQ(GetStoreSales(v), -1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE D365_ID IN ('R-4', 'R-5')")), 1);
    EXPECT_DOUBLE_EQ(atlikums(), -4.5);
    EXPECT_EQ(D365NoDatuma("LastStoreSalesDate"), QDate(2024, 3, 5));
    // The stock kept up by the saves must equal the one computed anew from the documents. A
    // movement booked twice, or one without its document, would make them differ.
    const auto [krajums, parbuvets] = krajumsUnParbuvets();
    EXPECT_EQ(krajums, parbuvets);
}

// Another workstation holds the goods' stock row while a store sale is written: the sale is undone whole
// before each pause and written once, with its stock, when the row is free.
TEST_F(D365ApmainaTest, AHeldStockRowWritesTheStoreSaleAgainWhole) {
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (501, 'Pircējs', 'C-1')"));
    exec(QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5, NODOKLIS) VALUES (601, "
                        "'Piens', '475', 'P-1', 21)"));
    // The row has to exist beforehand: the other connection can hold only a row that is there.
    exec(QStringLiteral(
        "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (601, 1, 'F', 0)"));
    rakstitajiem();
    auto cits = db.connect();
    // Sets the value to itself, so nothing changes, but until this connection commits no other
    // transaction can update the row.
    db::Query turet(*cits, QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = 601"));
    turet.exec();
    // Kept so that it can be put back: the replacement below refers to variables of this test and
    // must not be called after it ends.
    const std::function<void(int)> pauze = rakstitaji::Pauze();
    int pauzes = 0;
    // The pause is the one moment at which the test gets a turn, since the writer runs in the same
    // thread. The first pause leaves the row held, the second frees it, so attempts one and two
    // fail and the third goes through.
    rakstitaji::Pauze() = [&](int) {
        if (++pauzes == 2) cits->shared().commitRetaining();
    };
    // The writer is called directly with one record, without a request to the service.
    D365PardosanuRakstitajs r(v);
    EXPECT_TRUE(r.Rakstit(pardosana(3)));
    rakstitaji::Pauze() = pauze;
    // Two pauses mean three attempts. The checks below find one header, two lines and 3 + 1 = 4
    // pieces off the stock. Had the failed attempts left something behind, there would be more of
    // them.
    EXPECT_EQ(pauzes, 2);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE D365_ID = 'S-3'")), 1);
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT R JOIN O_PAVOUT P ON P.ISN = R.ISPAVOUT WHERE "
                              "P.D365_ID = 'S-3'")),
        2);
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(db.conn(),
                           QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = 601"), {}, 0,
                           &db.conn().shared()),
        -4);
    const auto [krajums, parbuvets] = krajumsUnParbuvets();
    EXPECT_EQ(krajums, parbuvets);
}

// The import runs in a child process that is killed while it writes the third of five sales. A
// sale is saved whole or not at all, the date moves at the end, and so a plain rerun in this
// process has to complete the list without doubling the first two sales.
TEST_F(D365ApmainaTest, AWorkstationKilledInTheMiddleOfTheStoreSalesThenARerun) {
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (501, 'Pircējs', 'C-1')"));
    exec(QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5, NODOKLIS) VALUES (601, "
                        "'Piens', '475', 'P-1', 21)"));
    rakstitajiem();
    QJsonArray pardosanas;
    for (int n = 1; n <= 5; ++n)
        pardosanas.append(pardosana(n));
    s.saraksts(QStringLiteral("GetStoreSales"), QStringLiteral("StoreSales"), pardosanas);
    // the third sale's header spins in the database until the child is killed there
    testlib::apturetRakstot(db.conn(), QStringLiteral("O_PAVOUT"), "INSERT", 3,
                            QStringLiteral("NEW.D365_ID IS NOT NULL"));
    // A connection of its own for watching the child's progress from outside.
    auto cits = db.connect();
    // Starts this test program again with a filter on the import alone. The variables tell the
    // child which database, registry file, certificate, addresses and folder to use, so both
    // processes work on the same data.
    testlib::NogalinamsBerns berns(
        QStringLiteral("PardosanuBerns.*"),
        {{QString::fromLatin1(kBernaDb), db.path()},
         {QStringLiteral("ZV_D365_BERNS_REG"), tmp.file(QStringLiteral("reg.ini"))},
         {QStringLiteral("ZV_D365_BERNS_CA"), s.sertifikats()},
         {QStringLiteral("ZV_D365_BERNS_TOKENS"), s.tokenaAdrese()},
         {QStringLiteral("ZV_D365_BERNS_REST"), s.adrese()},
         {QStringLiteral("ZV_D365_BERNS_MAPE"), tmp.path()}});
    // Waits until the watched count reaches 3, which means that the child is inside the third
    // header, and then kills it. Should that moment not come, the child's output is shown.
    ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(*cits) >= 3; })) << berns.izvade();
    cits.reset();
    // (the server takes some seconds to end the dead attachment's spinning statement)
    const QString sel =
        QStringLiteral("SELECT COALESCE(LIST(D365_ID, ','), '') FROM (SELECT D365_ID FROM O_PAVOUT WHERE "
                       "D365_ID IS NOT NULL ORDER BY D365_ID)");
    // the two sales saved before the kill, whole; the third not begun, the date unmoved
    EXPECT_EQ(teksts(sel), QStringLiteral("S-1,S-2"));
    // Still the starting date, so the rerun asks for the whole window again and gets all five
    // sales.
    EXPECT_EQ(D365NoDatuma("LastStoreSalesDate"), QDate(2022, 12, 20));

    // S-1 and S-2 are recognised by their ids and passed over; S-3 is written from the beginning.
    ASSERT_EQ(GetStoreSales(v), 0) << logs.join(u'\n').toStdString();
    EXPECT_EQ(teksts(sel), QStringLiteral("S-1,S-2,S-3,S-4,S-5"));
    // Five sales with two lines each. More than 10 would mean that a line of the killed attempt or
    // of a repeated sale was kept.
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT R JOIN O_PAVOUT P ON P.ISN = R.ISPAVOUT WHERE "
                              "P.D365_ID IS NOT NULL")),
        10);
    // 1+2+3+4+5 and one more of each sale
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(db.conn(),
                           QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE "
                                          "ISPRECE = 601 AND ISNODALA = 1"),
                           {}, 0, &db.conn().shared()),
        -20);
    // The rerun reached the end of the list, so now the date moves.
    EXPECT_EQ(D365NoDatuma("LastStoreSalesDate"), QDate(2024, 3, 5));
    const auto [krajums, parbuvets] = krajumsUnParbuvets();
    EXPECT_EQ(krajums, parbuvets);
}

// A transfer is one document with an effect on two departments: what leaves the first arrives in
// the second. It is written once for a record id, and the certificates named in its lines are
// created when they are missing.
TEST_F(D365ApmainaTest, TransfersMoveTheStockBetweenDepartmentsWithTheirCertificates) {
    // Department 2 may or may not be in the new database, so the row is written either way.
    exec(QStringLiteral("UPDATE OR INSERT INTO N_DEPART (ISN, GNOS) VALUES (2, 'Veikals') MATCHING (ISN)"));
    exec(QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5, NODOKLIS) VALUES (601, "
                        "'Piens', '475', 'P-1', 21)"));
    rakstitajiem();
    const auto rinda = [](double daudzums, const char* sertifikats) {
        return QJsonObject{{QStringLiteral("Product"), QStringLiteral("P-1")},
                           {QStringLiteral("Qty"), daudzums},
                           {QStringLiteral("Certificate"), QString::fromUtf8(sertifikats)}};
    };
    // Builds a transfer from department 1 to 2. The date has a time in it, which the document's
    // date does not keep.
    const auto parv = [](const char* id, const char* nr, const QJsonArray& rindas) {
        return QJsonObject{{QStringLiteral("RecId"), QString::fromLatin1(id)},
                           {QStringLiteral("JournalId"), QString::fromLatin1(nr)},
                           {QStringLiteral("TransDate"), QStringLiteral("2023-04-01T10:00:00")},
                           {QStringLiteral("ISNDepartmentFrom"), 1},
                           {QStringLiteral("ISNDepartmentTo"), 2},
                           {QStringLiteral("line"), rindas}};
    };
    // The journal number is longer than the column and comes out as "PAR-12345678901", 15
    // characters. Two lines share a certificate and the third has an empty one. The second
    // transfer has no lines and still becomes a document.
    s.saraksts(
        QStringLiteral("GetTransfers"), QStringLiteral("Transfers"),
        {parv("T-1", "PAR-12345678901234567", {rinda(2, "Sert-N"), rinda(1, "Sert-N"), rinda(0.5, "")}),
         parv("T-2", "PAR-2", {})});
    const auto atlikums = [&](int nodala) {
        return db::scalar<double>(db.conn(),
                                  QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE "
                                                 "ISPRECE = 601 AND ISNODALA = :N"),
                                  {{"N", nodala}}, 0, &db.conn().shared());
    };
    for (int reize = 0; reize < 2; ++reize) {
        ASSERT_EQ(GetTransfers(v), 0) << logs.join(u'\n').toStdString();
        // The lines are joined to their certificates with an inner join, so a line without a
        // certificate row would be missing from the text. The third line is there as "0.5::0:0",
        // with a certificate whose name is empty. Both prices are 0, as the record has none.
        EXPECT_EQ(
            teksts(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT P.D365_ID || '|' || P.NR_PAVADZ || '|' "
                                  "|| P.DATUMS || '|' || "
                                  "P.ISNODALANO || '>' || P.ISNODALAUZ || '|' || COALESCE(P.ISMASINA, 0) || "
                                  "'|' || P.PZ_BLOK || '|' || "
                                  "(SELECT COALESCE(LIST(CAST(R.DAUDZUMS AS NUMERIC(9,1)) || ':' || S.GNOS "
                                  "|| ':' || CAST(R.CENA AS INTEGER) || ':' || "
                                  "CAST(R.PARD_CENA AS INTEGER), ','), '') FROM O_PARPRC R JOIN N_SERTIF S "
                                  "ON S.ISN = R.ISSERTIF WHERE R.ISPARVPAV = P.ISN) R "
                                  "FROM O_PARPAV P WHERE P.D365_ID IS NOT NULL ORDER BY P.ISN)")),
            QStringLiteral("T-1|PAR-12345678901|01-APR-2023|1>2|0|T|2.0:Sert-N:0:0,1.0:Sert-N:0:0,0.5::0:0;"
                           "T-2|PAR-2|01-APR-2023|1>2|0|T|"))
            << "run " << reize;
        // 2 + 1 + 0.5 = 3.5 pieces leave department 1 and the same 3.5 arrive in department 2,
        // also after the second pass.
        EXPECT_DOUBLE_EQ(atlikums(1), -3.5);
        EXPECT_DOUBLE_EQ(atlikums(2), 3.5);
        // One row for "Sert-N", used by two lines and in two passes, and one for the empty name.
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_SERTIF WHERE GNOS IN ('Sert-N', '')")), 2);
    }
    EXPECT_EQ(logs.last(), QStringLiteral("GetTransfers OK"));
    const auto [krajums, parbuvets] = krajumsUnParbuvets();
    EXPECT_EQ(krajums, parbuvets);
}

// One list brings two kinds of documents, told apart by ReturnOrder: receipts go to O_PAVADZ and
// returns to the supplier to O_ATGPAV. The service sends returned quantities as negative numbers,
// while a return document holds them as positive.
TEST_F(D365ApmainaTest, PurchaseOrdersBecomeReceiptsAtPriceZeroAndReturnsTurnedPositive) {
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (501, 'Piegādātājs', 'V-1')"));
    exec(QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5, NODOKLIS) VALUES (601, "
                        "'Piens', '475', 'P-1', 21)"));
    rakstitajiem();
    // The return flag is a JSON value, so the cases can send it as a boolean or as a text.
    const auto pas = [](const char* id, const QJsonValue& atgriezums, int nodala, const char* nr,
                        const QJsonArray& rindas) {
        return QJsonObject{{QStringLiteral("RecId"), QString::fromLatin1(id)},
                           {QStringLiteral("ReturnOrder"), atgriezums},
                           {QStringLiteral("ISNDepartment"), nodala},
                           {QStringLiteral("OrderAccount"), QStringLiteral("V-1")},
                           {QStringLiteral("InvoiceId"), QString::fromLatin1(nr)},
                           {QStringLiteral("InvoiceDate"), QStringLiteral("2023-05-02")},
                           {QStringLiteral("DeliveryDate"), QStringLiteral("2023-05-04T00:00:00")},
                           {QStringLiteral("line"), rindas}};
    };
    // No price is sent with a line, which is why the receipts are written at price 0.
    const auto rinda = [](double daudzums) {
        return QJsonObject{{QStringLiteral("Product"), QStringLiteral("P-1")},
                           {QStringLiteral("Qty"), daudzums}};
    };
    // one record id as a receipt and as a return: each kind once
    s.saraksts(QStringLiteral("GetPurchaseOrders"), QStringLiteral("Purchase"),
               {pas("O-1", false, 0, "SAN-1", {rinda(4), rinda(1.5)}),
                pas("O-1", true, 1, "ATG-1", {rinda(-5), rinda(3)}),
                pas("O-2", QStringLiteral("false"), 1, "SAN-2", {})});
    const auto atlikums = [&] {
        return db::scalar<double>(db.conn(),
                                  QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE "
                                                 "ISPRECE = 601 AND ISNODALA = 1"),
                                  {}, 0, &db.conn().shared());
    };
    for (int reize = 0; reize < 2; ++reize) {
        ASSERT_EQ(GetPurchaseOrders(v), 0) << logs.join(u'\n').toStdString();
        // The text "false" of O-2 is read as a receipt, and department 0 of O-1 becomes 1. The
        // delivery date is kept as the day of receipt and the invoice date as the document's own.
        EXPECT_EQ(teksts(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT P.D365_ID || '|' || P.NR_PAVADZ || "
                                        "'|' || P.ISNODALA || '|' || "
                                        "P.ISKLIENT || '|' || P.DAT_SANEM || '|' || P.DAT_PAVADZ || '|' || "
                                        "P.PZ_BLOK || '|' || (SELECT "
                                        "COALESCE(LIST(CAST(R.DAUDZUMS AS NUMERIC(9,1)) || 'x' || "
                                        "CAST(R.CENA AS INTEGER), ','), '') FROM "
                                        "O_PRECE R WHERE R.ISPAVADZ = P.ISN) R FROM O_PAVADZ P WHERE "
                                        "P.D365_ID IS NOT NULL ORDER BY P.ISN)")),
                  QStringLiteral(
                      "O-1|SAN-1|1|501|04-MAY-2023|02-MAY-2023|T|4.0x0,1.5x0;O-2|SAN-2|1|501|04-MAY-2023|"
                      "02-MAY-2023|T|"))
            << "run " << reize;
        // The sign of a line is turned around: -5 is stored as 5.0, and 3, a line against the
        // direction of the return, as -3.0. The query has no list around it and reads one value,
        // for the single return there is.
        EXPECT_EQ(
            teksts(QStringLiteral("SELECT P.D365_ID || '|' || P.NR_PAVADZ || '|' || P.FROM_WHAT || '|' || "
                                  "P.ISKLIENT || '|' || P.DATUMS "
                                  "|| '|' || P.DAT_ATKR || '|' || (SELECT LIST(CAST(R.DAUDZUMS AS "
                                  "NUMERIC(9,1)), ',') FROM O_ATGPRC R "
                                  "WHERE R.ISATGPAV = P.ISN) FROM O_ATGPAV P WHERE P.D365_ID IS NOT NULL")),
            QStringLiteral("O-1|ATG-1|1|501|02-MAY-2023|04-MAY-2023|5.0,-3.0"));
        // received 5.5, returned to the supplier 2
        EXPECT_DOUBLE_EQ(atlikums(), 3.5);
    }
    EXPECT_EQ(D365NoDatuma("LastPurchaseOrderDate"), QDate(2024, 3, 5));
    const auto [krajums, parbuvets] = krajumsUnParbuvets();
    EXPECT_EQ(krajums, parbuvets);
}

// The same prices are imported twice, first without and then with the setting RECALC_PIEC_1_2. A
// record that cannot be used is told in the log and passed over; the operation goes on and ends
// with OK.
TEST_F(D365ApmainaTest, PurchasePricesWithAndWithoutTheRecalculation) {
    exec(QStringLiteral(
        "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5, NODOKLIS, NEWIEPCENA, NEWIEPCENA2, PARDCENA3, "
        "PARDCENA4, PIECEN3, NETCENAALGORITM) VALUES (601, 'Piens', '475', 'P-1', 21, 1, 1, 3.63, 0, 7, "
        "'<JIC>')"));
    exec(QStringLiteral(
        "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5, NODOKLIS, NEWIEPCENA, NEWIEPCENA2, PIECEN3) "
        "VALUES (602, 'Maize', '476', 'P-2', 21, 1, 1, 7)"));
    // Makes sure that the settings row exists, because the UPDATE further down can set the option
    // only on a row that is there.
    exec(QStringLiteral("UPDATE OR INSERT INTO N_ISI2 (ISN) VALUES (1) MATCHING (ISN)"));
    v.lietotajs.LietotajaVards = QStringLiteral("ADMIN");
    const auto cena = [](const char* prece, const QJsonValue& akcija, const QJsonValue& vertiba) {
        return QJsonObject{{QStringLiteral("Product"), QString::fromLatin1(prece)},
                           {QStringLiteral("PromoPrice"), akcija},
                           {QStringLiteral("PurchPrice"), vertiba}};
    };
    // A regular price, a promotion price sent as text, goods that are not in the list, and a price
    // that is no number. The last one is for P-2 as well, so its earlier 1.85 has to stay.
    s.saraksts(QStringLiteral("GetPurchPrices"), QStringLiteral("GetPurchPrices"),
               {cena("P-1", false, 2.0), cena("P-2", true, QStringLiteral("1.85")), cena("NAV", false, 1),
                cena("P-2", QStringLiteral("false"), QStringLiteral("nav skaitlis"))});
    const auto rinda = [&](int isn) {
        return teksts(
            QStringLiteral(
                "SELECT CAST(NEWIEPCENA AS NUMERIC(9,2)) || '|' || CAST(NEWIEPCENA2 AS NUMERIC(9,2)) || "
                "'|' || COALESCE(CAST(NET_CENA AS NUMERIC(9,2)), '-') || '|' || "
                "CAST(PIECEN3 AS NUMERIC(9,2)) FROM N_KLPREC WHERE ISN = :I"),
            {{"I", isn}});
    };
    // Counts the log rows this import leaves for a goods item.
    const auto zurnals = [&](int isn) {
        return skaits(QStringLiteral(
                          "SELECT COUNT(*) FROM O_OPERACIJAS WHERE ISPRECE = :I AND TAUSTINS = 'D365 MAINA'"),
                      {{"I", isn}});
    };
    // without the setting: the purchase prices and their log rows alone
    ASSERT_EQ(GetPurchPrices(v), 0) << logs.join(u'\n').toStdString();
    // A regular price goes to both purchase price columns. The net price stays null and the markup
    // stays 7, as the recalculation is off.
    EXPECT_EQ(rinda(601), QStringLiteral("2.00|2.00|-|7.00"));
    EXPECT_EQ(rinda(602), QStringLiteral("1.85|1.00|-|7.00")); // a promotion leaves the regular price
    EXPECT_EQ(zurnals(601), 1);
    EXPECT_EQ(zurnals(602), 1);
    EXPECT_TRUE(logs.contains(QStringLiteral("Prece nav atrasta preču sarakstā. 5. artikuls : NAV")));
    // One message for the price that is no number, with the article in it. It leaves no log row in
    // the database, where P-2 still has one.
    EXPECT_EQ(logs.filter(QStringLiteral("Kļūda mainot datus N_KLPREC 5. artikuls : P-2 Error : ")).size(),
              1);
    EXPECT_EQ(logs.last(), QStringLiteral("GetPurchPrices OK"));
    // Prices are asked for whole, for an empty product and without a change window.
    EXPECT_EQ(vaicajums(),
              QJsonDocument::fromJson(R"({"GetPurchPrices":{"Query":{"Company":"Virsel","Product":""}}})")
                  .object());

    // with it: the net price by its formula and the markups over it from the prices before
    exec(QStringLiteral("UPDATE N_ISI2 SET RECALC_PIEC_1_2 = 'T'"));
    ASSERT_EQ(GetPurchPrices(v), 0) << logs.join(u'\n').toStdString();
    EXPECT_EQ(rinda(601), QStringLiteral("2.00|2.00|2.00|50.00")); // 3.63 / 1.21 / 2.00 * 100 - 100
    EXPECT_EQ(rinda(602), QStringLiteral("1.85|1.00|0.00|7.00"));  // no formula: net 0, markups kept
    // One row from the first run and three more from the second, in which the net price and a
    // markup change too.
    EXPECT_EQ(zurnals(601), 4);
}

// Brand and level together choose one of the numbered sale prices, and a department sells at the
// price whose number stands in its CENKODS. A changed price is listed in an act for the
// departments that sell at it and carry the goods, which is why the test sets up five goods prices
// and four departments.
TEST_F(D365ApmainaTest, SalePricesByBrandAndLevelListedInTheActsOfTheDepartmentsCarryingThem) {
    exec(QStringLiteral(
        "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5, NODOKLIS, NET_CENA, PARDCENA1, PARDCENA4, "
        "PARDCENA6) VALUES (601, 'Piens', '475', 'P-1', 21, 2, 1.99, 2.29, 0)"));
    for (const auto& [isn, cenkods] :
         {std::pair{701, 4}, std::pair{702, 4}, std::pair{703, 4}, std::pair{704, 6}})
        exec(QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS, CENKODS) VALUES (:I, :G, :C)"),
             {{"I", isn}, {"G", QStringLiteral("Veikals %1").arg(isn)}, {"C", cenkods}});
    // 701 lists the goods in its assortment, 703 holds 0.4 of them, 702 neither; 704 sells at 6 with stock
    exec(QStringLiteral(
        "INSERT INTO O_SORTIMENTS (ISNODALA, ISPRGRUPA_PRECE, FLAG, VEIDS) VALUES (701, 601, 2, 'A')"));
    // Gives department 703 less than one piece. The act is expected to list 1.0, so a quantity
    // below one is raised to one.
    ZovadeKustibaProc(db.conn(), 601, 703, 0, 0.4, QStringLiteral("F"), QDate(2024, 1, 1));
    ZovadeKustibaProc(db.conn(), 601, 704, 0, 3, QStringLiteral("F"), QDate(2024, 1, 1));
    db.conn().shared().commitRetaining();
    rakstitajiem();
    const auto cena = [](const char* zimols, const char* limenis, double vertiba, const char* prece = "P-1") {
        return QJsonObject{{QStringLiteral("Product"), QString::fromLatin1(prece)},
                           {QStringLiteral("BrandType"), QString::fromLatin1(zimols)},
                           {QStringLiteral("PriceLevelType"), QString::fromLatin1(limenis)},
                           {QStringLiteral("SalesPrice"), vertiba}};
    };
    // Top with PriceMediumRisk is price 4 and its copy 12; Vietējais with PriceHighRisk is price 6
    // and its copy 10. The unknown level "Cits", the price 0 and the goods that are not in the
    // list change nothing.
    s.saraksts(QStringLiteral("GetPrices"), QStringLiteral("GetPrices"),
               {cena("Top", "PriceMediumRisk", 2.49), cena("Top", "Cits", 9),
                cena("Vietējais", "PriceHighRisk", 3.5), cena("Top", "PriceHighRisk", 0),
                cena("Top", "PriceHighRisk", 1, "NAV")});
    // The columns are the prices 3, 4, 12, 6 and 10, then the markup of price 4. Price 3 stays at
    // 0.00, which shows that the price 0 in the list was not written.
    const auto rinda = [&] {
        return teksts(QStringLiteral(
            "SELECT CAST(COALESCE(PARDCENA3, 0) AS NUMERIC(9,2)) || '|' || CAST(PARDCENA4 AS "
            "NUMERIC(9,2)) || '|' || CAST(PARDCENA12 AS NUMERIC(9,2)) || '|' || CAST(PARDCENA6 AS "
            "NUMERIC(9,2)) || '|' || CAST(PARDCENA10 AS NUMERIC(9,2)) || '|' || "
            "CAST(COALESCE(PIECEN4, 0) AS NUMERIC(9,3)) FROM N_KLPREC WHERE ISN = 601"));
    };
    // The acts as department:number:price number:old price>new price x quantity, so one text shows
    // who got an act and for what.
    const QString akti =
        QStringLiteral("SELECT COALESCE(LIST(R, ';'), '') FROM (SELECT A.ISNODALA || ':' || A.NR_PAVADZ || "
                       "':' || R.KADA_CENA || ':' || "
                       "CAST(R.CENA_NO AS NUMERIC(9,2)) || '>' || CAST(R.CENA_UZ AS NUMERIC(9,2)) || 'x' || "
                       "CAST(R.DAUDZUMS AS NUMERIC(9,1)) R "
                       "FROM O_PARCPR R JOIN O_PARCPV A ON A.ISN = R.ISPARCPV ORDER BY A.ISNODALA, R.ISN)");
    // In the second pass the prices already stand as sent. No further act and no further log row
    // may appear, so the expected values are the same in both passes.
    for (int reize = 0; reize < 2; ++reize) {
        ASSERT_EQ(GetPrices(v), 0) << logs.join(u'\n').toStdString();
        // 2.49 / 1.21 / 2 * 100 - 100
        EXPECT_EQ(rinda(), QStringLiteral("0.00|2.49|2.49|3.50|3.50|2.893")) << "run " << reize;
        // the old price 0 of number 6 lists the first sale price as the old one
        EXPECT_EQ(teksts(akti),
                  QStringLiteral(
                      "701:NO D365:4:2.29>2.49x1.0;703:NO D365:4:2.29>2.49x1.0;704:NO D365:6:1.99>3.50x3.0"));
        // One for each of the two prices that changed, 4 and 6, with none for their copies.
        EXPECT_EQ(skaits(QStringLiteral(
                      "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND ISPRECE = 601")),
                  2);
        EXPECT_TRUE(logs.contains(QStringLiteral("Prece nav atrasta preču sarakstā. 5. artikuls : NAV")));
    }
    // a change of 0.005 is written but listed in no act
    s.saraksts(QStringLiteral("GetPrices"), QStringLiteral("GetPrices"),
               {cena("Top", "PriceMediumRisk", 2.495)});
    ASSERT_EQ(GetPrices(v), 0);
    // Field 1 of the text is price 4: the 2.495 reads as 2.50 with two decimals. The acts still
    // have the 3 lines from before.
    EXPECT_EQ(rinda().section(u'|', 1, 1), QStringLiteral("2.50"));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPR")), 3);
    int kopija = 0;
    // The number is the result and the copy's number comes back through kopija. Here 7 is copied
    // to 13, and below 3 to 11.
    EXPECT_EQ(D365CenasNumurs(QStringLiteral("Top"), QStringLiteral("PriceLowRisk"), kopija), 7);
    EXPECT_EQ(kopija, 13);
    EXPECT_EQ(D365CenasNumurs(QStringLiteral("Top"), QStringLiteral("PriceHighRisk"), kopija), 3);
    EXPECT_EQ(kopija, 11);
}

// A current promotion writes its price to several price numbers and its name and period to the
// goods; one that has ended clears the texts of its kind. An act is made only for prices that
// really changed and have a department selling at them.
TEST_F(D365ApmainaTest, PromotionsSetTheirPricesAndTextsAndRepriceOnlyWhatChanged) {
    // two goods rows of one number: the prices go to the first, the kind texts to both
    exec(QStringLiteral(
        "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5, NODOKLIS, NET_CENA, PARDCENA1, PARDCENA3, "
        "PARDCENA4, PARDCENA6, PARDCENA7, FIELD5, FIELD6) VALUES (601, 'Piens', '475', 'P-1', 21, 2, 2, 1.5, "
        "2, "
        "2, 2, 'Veca', 'vecs periods')"));
    // A second goods row with the same fifth article and no prices. It has to get the texts but no
    // price.
    exec(QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS5) VALUES (602, 'Piens otrs', 'P-1')"));
    exec(QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS, CENKODS) VALUES (711, 'Veikals 4a', 4)"));
    exec(QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS, CENKODS) VALUES (712, 'Veikals 4b', 4)"));
    // Department 711 carries the goods in its assortment without stock, and 712 holds 5 pieces, so
    // each qualifies by another rule.
    exec(QStringLiteral(
        "INSERT INTO O_SORTIMENTS (ISNODALA, ISPRGRUPA_PRECE, FLAG, VEIDS) VALUES (711, 601, 2, 'A')"));
    ZovadeKustibaProc(db.conn(), 601, 712, 0, 5, QStringLiteral("F"), QDate(2024, 1, 1));
    db.conn().shared().commitRetaining();
    rakstitajiem();
    // The start date has a time and the end date has none. Both are shown as days in the period
    // text, 01.03.2024-15.03.2024.
    const auto akcija = [](const char* veids, const char* statuss, double cena) {
        return QJsonObject{{QStringLiteral("Product"), QStringLiteral("P-1")},
                           {QStringLiteral("PromoType"), QString::fromLatin1(veids)},
                           {QStringLiteral("PromoStatus"), QString::fromLatin1(statuss)},
                           {QStringLiteral("PromoDesignation"), QStringLiteral("Pavasaris")},
                           {QStringLiteral("FromDatePromo"), QStringLiteral("2024-03-01T00:00:00")},
                           {QStringLiteral("ToDatePromo"), QStringLiteral("2024-03-15")},
                           {QStringLiteral("PromoPrice"), cena}};
    };
    // top: 3 equal already, 4 and 7 change; the ordinary one is no longer current and clears its texts
    s.saraksts(QStringLiteral("GetPromoPeriod"), QStringLiteral("GetPromoPeriod"),
               {akcija("Top", "Active", 1.5), akcija("Parasta", "Closed", 1)});
    // The second operation works alike but calls its states Approved and Ended, where the first
    // has Active and Closed. Its price is the same, so it changes nothing more.
    s.saraksts(QStringLiteral("GetPromoPeriodA"), QStringLiteral("GetPromoPeriodA"),
               {akcija("Top", "Approved", 1.5), akcija("Parasta", "Ended", 1)});
    const QString akti =
        QStringLiteral("SELECT COALESCE(LIST(R, ';'), '') FROM (SELECT A.ISNODALA || ':' || A.AKCIJAS_VEIDS "
                       "|| ':' || R.KADA_CENA || ':' || "
                       "CAST(R.CENA_NO AS NUMERIC(9,2)) || '>' || CAST(R.CENA_UZ AS NUMERIC(9,2)) || 'x' || "
                       "CAST(R.DAUDZUMS AS NUMERIC(9,1)) R "
                       "FROM O_PARCPR R JOIN O_PARCPV A ON A.ISN = R.ISPARCPV ORDER BY A.ISNODALA, R.ISN)");
    // Both operations run twice. Just the first of the four calls finds prices to change, so the
    // acts are not repeated.
    for (int reize = 0; reize < 2; ++reize) {
        ASSERT_EQ(GetPromoPeriod(v), 0) << logs.join(u'\n').toStdString();
        ASSERT_EQ(GetPromoPeriodA(v), 0) << logs.join(u'\n').toStdString();
        // Prices 3, 4 and 7 are at 1.50, and price 6, which does not belong to Top, stays at 2.00.
        // FIELD5 and FIELD6 lost their old texts through the ended ordinary promotion.
        EXPECT_EQ(
            teksts(QStringLiteral(
                "SELECT CAST(PARDCENA3 AS NUMERIC(9,2)) || '|' || CAST(PARDCENA4 AS NUMERIC(9,2)) || '|' || "
                "CAST(PARDCENA6 AS NUMERIC(9,2)) || '|' || CAST(PARDCENA7 AS NUMERIC(9,2)) || '|' || FIELD3 "
                "|| "
                "'|' || FIELD4 || '|' || FIELD5 || '|' || FIELD6 || '|' || AKCIJAS_VEIDS_1 || '|' || "
                "AKCIJAS_VEIDS_2 FROM N_KLPREC WHERE ISN = 601")),
            QStringLiteral(
                "1.50|1.50|2.00|1.50|Pavasaris|01.03.2024-15.03.2024|||Pavasaris 01.03.2024-15.03.2024|"))
            << "run " << reize;
        EXPECT_EQ(teksts(QStringLiteral("SELECT CAST(COALESCE(PARDCENA4, 0) AS INTEGER) || '|' || "
                                        "AKCIJAS_VEIDS_1 FROM N_KLPREC WHERE ISN = 602")),
                  QStringLiteral("0|Pavasaris 01.03.2024-15.03.2024"));
        // only price 4 has departments; each its own act; stock 0 in the assortment gives 1
        EXPECT_EQ(teksts(akti), QStringLiteral("711:Pavasaris 01.03.2024-15.03.2024:4:2.00>1.50x1.0;"
                                               "712:Pavasaris 01.03.2024-15.03.2024:4:2.00>1.50x5.0"));
        // One act for each of the two departments, over all four calls.
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PARCPV WHERE NR_PAVADZ = 'NO D365'")), 2);
    }
    // Request 1 is the GetPromoPeriodA of the first pass, as GetPromoPeriod went before it.
    EXPECT_EQ(vaicajums(1),
              QJsonDocument::fromJson(
                  R"({"GetPromoPeriodA":{"Query":{"Company":"Virsel","Product":"","Sent":true}}})")
                  .object());
}

} // namespace

// A record's number as the service writes it, or refused naming its member: no NaN, infinity or absurd
// value becomes a price.
TEST(D365Apmaina, NumbersOfARecordWithinTheirBound) {
    // JSON has no way to write NaN or infinity as a number, so they can come only as texts, like
    // "e" and "f". The rest are a plain number, numbers as text, a null, numbers beyond the bound,
    // a decimal comma and a boolean.
    const QJsonObject o =
        QJsonDocument::fromJson(R"({"a": 12.5, "b": "7.25", "c": null, "d": "1E2", "e": "nan",
        "f": "inf", "g": "1e308", "h": 1e300, "i": "12,5", "j": true, "k": "-0"})")
            .object();
    // NAN in the table marks a value that has to be refused, which works because no accepted value
    // can be NaN. A null counts as 0, and "1E2" is read as 100. "1e308" is a finite number and is
    // refused all the same, for its size.
    const struct {
        const char* vards;
        double vertiba; // NaN: refused
    } gadijumi[] = {{"a", 12.5}, {"b", 7.25}, {"c", 0},   {"d", 100}, {"e", NAN}, {"f", NAN},
                    {"g", NAN},  {"h", NAN},  {"i", NAN}, {"j", NAN}, {"k", 0}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.vards);
        // Asked with isnan, since NaN does not compare equal to anything, itself included.
        if (std::isnan(g.vertiba)) {
            try {
                D365Skaitlis(o, QLatin1String(g.vards));
                // Reached when the value was accepted; the failure is noted and the other cases
                // still run.
                ADD_FAILURE() << "taken";
            } catch (const core::Error& e) {
                // The message has to name the member, so that the log tells which field of the
                // record was wrong.
                EXPECT_TRUE(e.message().contains(QLatin1String(g.vards))) << e.message().toStdString();
            }
        } else {
            EXPECT_EQ(D365Skaitlis(o, QLatin1String(g.vards)), g.vertiba);
        }
    }
}

// Two workstations take the same D365 records in: while one holds the operation, the other is told in its
// log and asks the service nothing, so it writes nothing.
TEST(D365Apmaina, ASecondWorkstationIsToldAndAsksNothing) {
    testlib::TestDatabase db;
    auto otra = db.connect();
    // Takes the lock for this operation in the first workstation's name and holds it until the end
    // of the test. The kind is built from the operation's name, so it has to be the same one that
    // GetPurchaseOrders asks for.
    DarbaSledzene pirma(db.conn(), QStringLiteral("PIRMAIS"),
                        ImportaDarbaVeids(QStringLiteral("D365_GetPurchaseOrders")),
                        QStringLiteral("D365 GetPurchaseOrders"));
    D365Vide v;
    // The second workstation has a connection of its own, as the lock is between connections. It
    // has full rights, so the refusal below cannot come from missing rights.
    v.c = otra.get();
    v.lietotajs.LietotajaVards = QStringLiteral("OTRAIS");
    v.lietotajs.LietotajaTiesibas = testlib::visasRakstitajuTiesibas();
    // An address that cannot answer. A request sent in spite of the lock would fail and leave a
    // message of its own, which the count of one at the end would show.
    v.restAdrese = QStringLiteral("https://127.0.0.1:1/nekur");
    QStringList zurnals;
    v.status = [&](const QString& t) { zurnals << t; };
    EXPECT_EQ(GetPurchaseOrders(v), -1);
    ASSERT_FALSE(zurnals.isEmpty());
    // The message names the user who holds the operation, so that one workstation knows whom to
    // ask.
    EXPECT_TRUE(zurnals.first().startsWith(QStringLiteral("Šo darbu pašlaik veic cita darba vieta (PIRMAIS")))
        << zurnals.join(u'\n').toStdString();
    EXPECT_EQ(zurnals.size(), 1) << zurnals.join(u'\n').toStdString();
}
