// The Dynamics 365 window on its own: what it reads of its registry key value by value, the status
// log's cap and split, the start checks in their order, and the settings written only when a run
// starts; the runs pressed against the stand-in with both buttons grey while one goes on.
#include "exchange/d365/ExpD365Form.h"
#include "app/PrecuSaites.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/peers/D365Serveris.h"
#include "tests/testlib/AtceltDarbu.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/VisasTiesibas.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the Dynamics 365 exchange window as a user would, against a temporary registry file, a
// test database and a local test server, then compares the status log, the requests the server
// saw, the saved settings and the database rows. SetUp prepares the registry file and the two
// clients offered in the combo boxes. A test writes its registry values and server answers first
// and calls atvert after that, because the window takes its settings from the key when it opens.
// All helpers work on the one window held in w, so rindas may be called only after atvert.
class ExpD365FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the registry layer at a file in this test's own temporary directory, so no key is
        // left over from another test. It has to come before any RegKey is used.
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        // One client carries only the supplier flag and the other only the buyer flag, so each
        // name can be told apart by the combo box it turns up in. The flag's column name goes into
        // the SQL as text because a column cannot be a bound parameter.
        for (const auto& [isn, vards, karogi] :
             {std::tuple{811, "D365 Piegādātājs", "PIEGADAT"}, std::tuple{812, "D365 Pircējs", "PIRCEJS"}})
            db::Query(db.conn(), QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, %1) VALUES (%2, '%3', 'T')")
                                     .arg(QLatin1String(karogi))
                                     .arg(isn)
                                     .arg(QString::fromUtf8(vards)))
                .exec();
        // Commits the two rows so that other transactions can see them too, while the retaining
        // form keeps the shared transaction open for further use.
        db.conn().shared().commitRetaining();
    }
    // The window goes before the database and the server it was given, while both still exist.
    void TearDown() override { w.reset(); }
    // Opens a new window on the fixture's connection, with all the writers' rights so that no run
    // is refused for lack of one. The returned pointer does not own the window: w does, and the
    // pointer dies with the next atvert or reset.
    TExpD365* atvert() {
        SesijasVide v;
        v.c = &db.conn();
        v.lietotajs.LietotajaTiesibas = testlib::visasRakstitajuTiesibas();
        v.izvadesMape = tmp.path() + QLatin1Char('/');
        w = std::make_unique<TExpD365>(nullptr, v);
        // The server presents its own certificate, so the client is told to accept that one. Both
        // Http settings are made before the window is shown, hence before any run can send a
        // request.
        w->Http.caFile = s.sertifikats();
        // Limits how long a request that gets no answer can hold up the test.
        w->Http.totalTimeoutSeconds = 5;
        testlib::showAndSettle(w.get());
        return w.get();
    }
    // Turns "nothing chosen" (index -1) into an empty text, so the tables of expected values can
    // write it as "".
    static QString izvele(QComboBox* k) { return k->currentIndex() < 0 ? QString() : k->currentText(); }
    QStringList rindas() const {
        QStringList r;
        // Cuts the stamp and its blank: "05.12-09:30:00 GetPrices OK" has 14 characters of stamp
        // and one blank, so mid(15) gives "GetPrices OK". The second half of a split long line
        // bears no stamp and would lose 15 characters of its text here.
        for (int i = 0; i < w->lstProcess->count(); ++i)
            r << w->lstProcess->item(i)->text().mid(15);
        return r;
    }
    void raksti(const std::function<void(reg::RegKey&)>& f) {
        reg::RegKey r;
        // The true lets the key be created: callers use this when the key is absent, either just
        // deleted or never written.
        r.openKey(D365Atslega(), true);
        f(r);
    }

    testlib::TempDir tmp;
    testlib::ZovadeDb db;
    testlib::D365Serveris s;
    testlib::WindowDriver klerks;
    // Declared last, so it is also destroyed first should TearDown not have emptied it; the window
    // holds a raw pointer to the connection in db.
    std::unique_ptr<TExpD365> w;
};

TEST_F(ExpD365FormTest, SettingsReadValueByValueInTheirOrder) {
    // Default-constructed settings supply the expected addresses, so the test follows the defaults
    // if they change.
    const D365Iestatijumi nokl;
    // The cases separate three situations: without a key the default addresses show; with a key, a
    // missing address reads as empty and not as the default; a value of the wrong kind leaves the
    // default in place. The lone buyer 812 also shows that a buyer is not chosen when the supplier
    // before it is missing.
    const struct {
        const char* kas;
        std::function<void(reg::RegKey&)> raksti; // null: no key at all
        QStringList lauki;                        // login, REST, client, secret, supplier, buyer
    } gadijumi[] = {
        {"no key", nullptr, {nokl.LoginHttps, nokl.RESTHttps, "", "", "", ""}},
        {"a key with the buyer alone: no choice, empty texts",
         [](reg::RegKey& r) { r.writeInteger(QStringLiteral("InventPircejs"), 812); },
         {"", "", "", "", "", ""}},
        {"every value, the secret plain",
         [](reg::RegKey& r) {
             r.writeString(QStringLiteral("LoginHttps"), QStringLiteral("https://l/t"));
             r.writeString(QStringLiteral("RESTHttps"), QStringLiteral("https://r/s"));
             r.writeString(QStringLiteral("ClientID"), QStringLiteral("id-1"));
             // A secret stored without protection is still accepted and shown as it stands.
             r.writeString(QStringLiteral("SecretKey"), QStringLiteral("plain"));
             // 811 and 812 are the ISNs inserted by SetUp; the key holds numbers while the combo
             // boxes show the names belonging to them.
             r.writeInteger(QStringLiteral("InventPiegadatajs"), 811);
             r.writeInteger(QStringLiteral("InventPircejs"), 812);
         },
         {"https://l/t", "https://r/s", "id-1", "plain", "D365 Piegādātājs", "D365 Pircējs"}},
        {"a REST address of another kind stops its group; the supplier without the buyer",
         [](reg::RegKey& r) {
             r.writeString(QStringLiteral("LoginHttps"), QStringLiteral("https://l/t"));
             // An integer where a text is expected ends the reading of the texts: REST keeps its
             // default and the client ID after it stays empty.
             r.writeInteger(QStringLiteral("RESTHttps"), 5);
             // Present in the key and yet expected empty, which proves that reading stopped at the
             // REST address and did not merely skip it.
             r.writeString(QStringLiteral("ClientID"), QStringLiteral("id-1"));
             // The supplier is still chosen, so the failure among the texts does not reach the two
             // clients.
             r.writeInteger(QStringLiteral("InventPiegadatajs"), 811);
         },
         {"https://l/t", nokl.RESTHttps, "", "", "D365 Piegādātājs", ""}},
    };
    for (const auto& g : gadijumi) {
        // The cases share one registry file, so values of the case before would otherwise show up
        // in this one.
        reg::RegKey().deleteKey(D365Atslega());
        // An empty std::function tests false, which leaves the key deleted for the first case.
        if (g.raksti) raksti(g.raksti);
        atvert();
        EXPECT_EQ((QStringList{w->edLoginHttps->text(), w->edRESTHttps->text(), w->edClientID->text(),
                               w->edSecretKey->text(), izvele(w->cmbKlientiPiegadat),
                               izvele(w->cmbKlientiPircejs)}),
                  g.lauki)
            << g.kas;
        w.reset();
    }
}

TEST_F(ExpD365FormTest, StatusLogKeepsItsCapAndSplitsLongLinesOnce) {
    atvert();
    // Fills rows r0 to r2999, exactly 3000, so the next additions fall on the edge of the cap.
    for (int i = 0; i < 3000; ++i)
        w->AddStatus(QStringLiteral("r%1").arg(i));
    w->AddStatus(QStringLiteral("a"));
    // With 3000 rows nothing is dropped yet, so the log can reach 3001.
    EXPECT_EQ(w->lstProcess->count(), 3001);
    w->AddStatus(QStringLiteral("b"));
    // Now 3001 rows are over the limit: the oldest, r0, goes and "b" comes, which leaves the count
    // unchanged and r1 on top.
    EXPECT_EQ(w->lstProcess->count(), 3001);
    EXPECT_EQ(w->lstProcess->item(0)->text().mid(15), QStringLiteral("r1"));
    // 15 characters of stamp and blank, 450 of text: 200 and 265
    w->AddStatus(QString(450, u'x'));
    // One row is dropped, 3001 to 3000, and the long text adds two, giving 3002. The trimming
    // happens once per call and not once per row.
    EXPECT_EQ(w->lstProcess->count(), 3002);
    EXPECT_EQ(w->lstProcess->item(3000)->text().size(), 200);
    // The remainder is 15 + 450 - 200 = 265 characters. It is longer than the first piece but is
    // not split again, and it gets no stamp of its own.
    EXPECT_EQ(w->lstProcess->item(3001)->text(), QString(265, u'x'));
    // The selection follows the newest row, which keeps the end of the log in view.
    EXPECT_EQ(w->lstProcess->currentRow(), 3001);
    // "b" has moved to row 2999, right before the two pieces. The pattern fixes the stamp's shape,
    // on which the 15 characters cut in rindas depend.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d-\\d\\d:\\d\\d:\\d\\d b$"))
                    .match(w->lstProcess->item(2999)->text())
                    .hasMatch());
}

TEST_F(ExpD365FormTest, StartChecksInOrderThenSettingsSavedAndTheRunsGoToTheService) {
    atvert();
    testlib::Window l = klerks.on(w.get());
    // Empties a field by keyboard: a blank replaces its text, Backspace removes the blank and Tab
    // leaves the field, so the window sees the same events as from a user.
    const auto notirit = [&](const char* lauks) {
        l.type(QString::fromLatin1(lauks), QStringLiteral(" "), false);
        QTest::keyClick(l.field(QString::fromLatin1(lauks)), Qt::Key_Backspace);
        QTest::keyClick(l.field(QString::fromLatin1(lauks)), Qt::Key_Tab);
    };
    // The steps build on each other: each mends what the message before complained of, so the next
    // message shows which check follows. The two addresses may be filled from the defaults, as no
    // key exists, and are therefore emptied one step ahead; client ID and secret start out empty.
    const struct {
        std::function<void()> solis;
        const char* zina;
    } soli[] = {
        {[] {}, "Nav izvēlēts piegādātājs !!!"},
        {[&] { l.select(QStringLiteral("cmbKlientiPiegadat"), QStringLiteral("D365 Piegādātājs")); },
         "Nav izvēlēts pircējs !!!"},
        {[&] {
             l.select(QStringLiteral("cmbKlientiPircejs"), QStringLiteral("D365 Pircējs"));
             notirit("edLoginHttps");
         },
         "Nav ievadīta Login Https adrese !!!"},
        {[&] {
             // This address is enough for the check on empty fields but has the wrong scheme. Its
             // refusal appears only at the last step, which shows that the https check comes after
             // all the checks for missing values.
             l.type(QStringLiteral("edLoginHttps"),
                    QStringLiteral("http://login.example.com/t/oauth2/token"));
             notirit("edRESTHttps");
         },
         "Nav ievadīta REST Https adrese !!!"},
        {[&] { l.type(QStringLiteral("edRESTHttps"), s.adrese()); }, "Nav ievadīts klienta ID !!!"},
        {[&] { l.type(QStringLiteral("Klienta ID"), QStringLiteral("zovade-app")); },
         "Nav ievadīta slēptā atslēga !!!"},
        // plain http to another machine would carry the secret in the clear
        {[&] { l.type(QStringLiteral("Slēptā atslēga"), QStringLiteral("Sl3p&en=s+1")); },
         "Adresei jābūt https:// adresei !!!"},
    };
    for (const auto& g : soli) {
        g.solis();
        klerks.clearShown();
        l.press(QStringLiteral("GET Datu apmaiņa"));
        // ASSERT and not EXPECT, because a wrong message here makes the later, cumulative steps
        // meaningless. Exactly one message is expected: the checks stop at the first that fails.
        ASSERT_EQ(klerks.shown(), QStringList{QString::fromUtf8(g.zina)});
        // A refused start must neither save settings nor log anything.
        EXPECT_FALSE(reg::RegKey().keyExists(D365Atslega())) << g.zina;
        EXPECT_EQ(w->lstProcess->count(), 0);
    }
    // After the https refusal the focus stands on the field to be corrected.
    EXPECT_EQ(QApplication::focusWidget(), w->edLoginHttps);
    // closed without a run: the key stays as it was, the window keeps what was typed and chosen
    w->close();
    EXPECT_FALSE(reg::RegKey().keyExists(D365Atslega()));
    // Closing did not destroy the window, which w still owns, so the same object can be shown
    // again.
    testlib::showAndSettle(w.get());
    EXPECT_EQ(izvele(w->cmbKlientiPiegadat), QStringLiteral("D365 Piegādātājs"));
    EXPECT_EQ(w->edClientID->text(), QStringLiteral("zovade-app"));

    // the run: the settings written, the secret protected, a token, the thirteen steps in order
    l.type(QStringLiteral("edLoginHttps"), s.tokenaAdrese());
    // Fourteen lists are prepared for thirteen logged steps, because GetCatSort and GetItemSort
    // are both asked within the step logged as GetSortiments. Each list has a name of its own
    // inside the answer, often not that of the operation. All are empty, so this run tests only
    // the order and the log.
    s.saraksts(QStringLiteral("GetVirselVendors"), QStringLiteral("Vendors"), {});
    s.saraksts(QStringLiteral("GetVirselCustomers"), QStringLiteral("Customers"), {});
    s.saraksts(QStringLiteral("GetCategories"), QStringLiteral("Categories"), {});
    s.saraksts(QStringLiteral("GetVirselProducts"), QStringLiteral("Products"), {});
    s.saraksts(QStringLiteral("GetPrices"), QStringLiteral("GetPrices"), {});
    s.saraksts(QStringLiteral("GetPurchPrices"), QStringLiteral("GetPurchPrices"), {});
    s.saraksts(QStringLiteral("GetPromoPeriod"), QStringLiteral("GetPromoPeriod"), {});
    s.saraksts(QStringLiteral("GetPromoPeriodA"), QStringLiteral("GetPromoPeriodA"), {});
    s.saraksts(QStringLiteral("GetPurchaseOrders"), QStringLiteral("Purchase"), {});
    s.saraksts(QStringLiteral("GetStoreSales"), QStringLiteral("StoreSales"), {});
    s.saraksts(QStringLiteral("GetTransfers"), QStringLiteral("Transfers"), {});
    s.saraksts(QStringLiteral("GetCatSort"), QStringLiteral("CatSort"), {});
    s.saraksts(QStringLiteral("GetItemSort"), QStringLiteral("ItemSort"), {});
    s.saraksts(QStringLiteral("GetVENDGR"), QStringLiteral("VendorSchedules"), {});
    QStringList pogasSkrejiena;
    // Called by the window while a run goes on. Each call overwrites the snapshot, so the last one
    // taken during the run is what gets compared.
    w->suknis = [&] { pogasSkrejiena = testlib::disabledCommands(w.get()); };
    klerks.clearShown();
    l.press(QStringLiteral("GET Datu apmaiņa"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(pogasSkrejiena,
              (QStringList{QStringLiteral("GET Datu apmaiņa"), QStringLiteral("POST Datu apmaiņa")}));
    // The buttons must come back once the run ends, or no second run could be started.
    EXPECT_EQ(testlib::disabledCommands(w.get()), QStringList());
    // The token is fetched once, ahead of everything, and serves all the operations after it.
    EXPECT_EQ(s.operacijas(),
              (QStringList{QStringLiteral("#token"), QStringLiteral("GetVirselVendors"),
                           QStringLiteral("GetVirselCustomers"), QStringLiteral("GetCategories"),
                           QStringLiteral("GetVirselProducts"), QStringLiteral("GetPrices"),
                           QStringLiteral("GetPurchPrices"), QStringLiteral("GetPromoPeriod"),
                           QStringLiteral("GetPromoPeriodA"), QStringLiteral("GetPurchaseOrders"),
                           QStringLiteral("GetStoreSales"), QStringLiteral("GetTransfers"),
                           QStringLiteral("GetCatSort"), QStringLiteral("GetItemSort"),
                           QStringLiteral("GetVENDGR")}));
    // the thirteen steps in their order, each with its start and its end
    QStringList gaiditas;
    for (const char* solis :
         {"GetVirselVendors", "GetVirselCustomers", "GetCategories", "GetVirselProducts", "GetPrices",
          "GetPurchPrices", "GetPromoPeriod", "GetPromoPeriodA", "GetPurchaseOrders", "GetStoreSales",
          "GetTransfers", "GetSortiments", "GetVENDGR"})
        gaiditas << QStringLiteral("Procesējam %1...").arg(QLatin1String(solis))
                 << QStringLiteral("%1 OK").arg(QLatin1String(solis));
    // Compares the whole log, 13 steps with two lines each. This works only because the refused
    // starts above left the log empty.
    EXPECT_EQ(rindas(), gaiditas);
    {
        reg::RegKey k;
        // The false opens an existing key only, so this also proves that the run itself created
        // it.
        ASSERT_TRUE(k.openKey(D365Atslega(), false));
        EXPECT_EQ(k.readString(QStringLiteral("RESTHttps")), s.adrese());
        // The clients are saved by ISN, the same form in which the window reads them back.
        EXPECT_EQ(k.readInteger(QStringLiteral("InventPiegadatajs")), 811);
        EXPECT_EQ(k.readInteger(QStringLiteral("InventPircejs")), 812);
        const QString glabata = k.readString(QStringLiteral("SecretKey"));
        // The secret was typed plain but must be stored in protected form; the next check makes
        // sure that not even its beginning can be read in the key.
        EXPECT_TRUE(LietotajaAizsardziba().IrAizsargata(glabata));
        EXPECT_FALSE(glabata.contains(QStringLiteral("Sl3p")));
    }

    // the GET run stops at its first failure
    s.notirit();
    // Only this answer changes. The vendors' empty list from above still serves, so the run gets
    // past the first operation and fails at the second.
    s.atbilde(QStringLiteral("GetVirselCustomers"), 500, QStringLiteral("{}"));
    l.press(QStringLiteral("GET Datu apmaiņa"));
    EXPECT_EQ(s.operacijas(), (QStringList{QStringLiteral("#token"), QStringLiteral("GetVirselVendors"),
                                           QStringLiteral("GetVirselCustomers")}));
    // The line carries both the status code and the body of the answer, here the empty object.
    EXPECT_EQ(rindas().last(), QStringLiteral("Kļūda iegūstot GetVirselCustomers. StatusCode=500 {}"));

    // the POST run: every operation logs its start and its end, which on a firm with nothing to send
    // says so and never "OK"
    s.notirit();
    l.press(QStringLiteral("POST Datu apmaiņa"));
    // The token is requested even when nothing is to be sent, but no operation reaches the
    // service.
    EXPECT_EQ(s.operacijas(), QStringList{QStringLiteral("#token")});
    // The log still holds the GET runs above, but none of their lines contains "Post", so the
    // filter counts this run alone.
    EXPECT_EQ(rindas().filter(QStringLiteral("Procesējam Post")).size(), 6);
    EXPECT_EQ(rindas().filter(QStringLiteral(" : nav pavadzīmju, ko sūtīt")).size(), 6)
        << rindas().join(u'\n').toStdString();
    EXPECT_EQ(rindas().filter(QRegularExpression(QStringLiteral("^Post.* OK$"))), QStringList());
    EXPECT_EQ(rindas().last(), QStringLiteral("PostINV : nav pavadzīmju, ko sūtīt"));

    // a refused token: its line, no request of the run
    s.notirit();
    s.tokenaAtbilde(401, QStringLiteral("{\"error\":\"invalid_client\"}"));
    l.press(QStringLiteral("GET Datu apmaiņa"));
    EXPECT_EQ(s.operacijas(), QStringList{QStringLiteral("#token")});
    EXPECT_EQ(rindas().last(),
              QStringLiteral(
                  "Kļūda iegūstot piekļuves kodu (2) D365. StatusCode=401 {\"error\":\"invalid_client\"}"));
    // Goes through the lines of every run in this window, the refused token included: neither the
    // secret nor the token may reach the log.
    for (const QString& t : rindas()) {
        EXPECT_FALSE(t.contains(QStringLiteral("Sl3p&en=s+1"))) << t.toStdString();
        EXPECT_FALSE(t.contains(s.tokens())) << t.toStdString();
    }
}

TEST_F(ExpD365FormTest, TheGetRunPressedWritesTheRecordsOfEveryOperationOnce) {
    // Commits after each statement, so that the prepared rows are visible outside this transaction
    // before the window opens.
    const auto exec = [&](const QString& sql) {
        db::Query(db.conn(), sql).exec();
        db.conn().shared().commitRetaining();
    };
    // The code C-1 is how the answers below name this client: VendAccount "C-1" has to lead to ISN
    // 813 in the schedule.
    exec(QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (813, 'D365 Klients', 'C-1')"));
    // The answers name the goods by ARTIKULS5, "P-1", and not by ARTIKULS. Tax 21 and the price
    // 2.29 are starting values for the results: 2.29 is the old price in the price change, and 21
    // per cent takes 12.10 down to 10.00.
    exec(QStringLiteral(
        "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ARTIKULS5, NODOKLIS, NET_CENA, PARDCENA4) VALUES "
        "(601, 'Piens', '475', 'P-1', 21, 2, 2.29)"));
    // Price code 4 ties shop 2 to PARDCENA4, which is why the price change is expected under 4.
    // The row may already exist, hence update or insert.
    exec(QStringLiteral(
        "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, CENKODS) VALUES (2, 'Veikals', 4) MATCHING (ISN)"));
    // The group must exist for the category assortment, whose CategoryId is "K1".
    exec(QStringLiteral("INSERT INTO N_PRGRUP (GRUPKOD, GNOS) VALUES ('K1', 'PIENS')"));
    // the shop carries the goods by its assortment before the run: the promotion's new price is listed for it
    exec(QStringLiteral(
        "INSERT INTO O_SORTIMENTS (ISNODALA, ISPRGRUPA_PRECE, FLAG, VEIDS) VALUES (2, 601, 2, 'B')"));
    exec(QStringLiteral("UPDATE OR INSERT INTO N_ISI2 (ISN) VALUES (1) MATCHING (ISN)"));
    Lietotajs lietotajs;
    lietotajs.LietotajaVards = QStringLiteral("ADMIN");
    RegistretPrecuAprekinus(lietotajs, FirmasIestatijumi{});
    RegistretPrecuSaites();
    // Replaces the writers' pause with one that returns at once, so waits do not slow the test.
    rakstitaji::Pauze() = [](int) {};
    // Written before atvert, so the window opens with complete settings and the start checks pass
    // without any typing.
    raksti([&](reg::RegKey& r) {
        r.writeString(QStringLiteral("LoginHttps"), s.tokenaAdrese());
        r.writeString(QStringLiteral("RESTHttps"), s.adrese());
        r.writeString(QStringLiteral("ClientID"), QStringLiteral("zovade-app"));
        r.writeString(QStringLiteral("SecretKey"), QStringLiteral("Sl3p&en=s+1"));
        r.writeInteger(QStringLiteral("InventPiegadatajs"), 811);
        r.writeInteger(QStringLiteral("InventPircejs"), 812);
    });
    const auto o = [](std::initializer_list<std::pair<const char*, QJsonValue>> lauki) {
        QJsonObject r;
        for (const auto& [k, v] : lauki)
            r[QString::fromLatin1(k)] = v;
        return r;
    };
    // The promotion runs from yesterday to ten days ahead, so it is in force on whatever day the
    // test runs. The documents can keep fixed dates.
    const QDate sodien = core::today();
    const QString no = sodien.addDays(-1).toString(Qt::ISODate),
                  lidz = sodien.addDays(10).toString(Qt::ISODate);
    // These four operations bring nothing: the client, goods and group used below are the rows
    // inserted above.
    for (const auto& [op, saraksts] :
         {std::pair{"GetVirselVendors", "Vendors"}, std::pair{"GetVirselCustomers", "Customers"},
          std::pair{"GetCategories", "Categories"}, std::pair{"GetVirselProducts", "Products"}})
        s.saraksts(QString::fromLatin1(op), QString::fromLatin1(saraksts), {});
    // The PriceHighRisk level goes to PARDCENA6, expected as 3.50.
    s.saraksts(QStringLiteral("GetPrices"), QStringLiteral("GetPrices"),
               {o({{"Product", "P-1"},
                   {"BrandType", "Vietējais"},
                   {"PriceLevelType", "PriceHighRisk"},
                   {"SalesPrice", 3.5}})});
    // With PromoPrice false the purchase price goes to NEWIEPCENA, expected as 1.80.
    s.saraksts(QStringLiteral("GetPurchPrices"), QStringLiteral("GetPurchPrices"),
               {o({{"Product", "P-1"}, {"PromoPrice", false}, {"PurchPrice", 1.8}})});
    // The same promotion is given to both promotion operations. It must set PARDCENA3 and
    // PARDCENA4 to 1.99 and FIELD3 to "Ziema", yet leave just one price change row, 2.29>1.99.
    const QJsonObject akcija = o({{"Product", "P-1"},
                                  {"PromoType", "Top"},
                                  {"PromoStatus", "Active"},
                                  {"PromoDesignation", "Ziema"},
                                  {"FromDatePromo", no},
                                  {"ToDatePromo", lidz},
                                  {"PromoPrice", 1.99}});
    s.saraksts(QStringLiteral("GetPromoPeriod"), QStringLiteral("GetPromoPeriod"), {akcija});
    s.saraksts(QStringLiteral("GetPromoPeriodA"), QStringLiteral("GetPromoPeriodA"), {akcija});
    // The price includes tax: 12.1 / 1.21 = 10.00, the figure expected in the sale rows.
    const auto rinda = [&](double daudzums) {
        return o({{"Product", "P-1"}, {"Qty", daudzums}, {"SalesPrice", 12.1}, {"Certificate", "Sert-N"}});
    };
    s.saraksts(QStringLiteral("GetPurchaseOrders"), QStringLiteral("Purchase"),
               {o({{"RecId", "O-1"},
                   {"ReturnOrder", false},
                   {"ISNDepartment", 1},
                   {"OrderAccount", "C-1"},
                   {"InvoiceId", "SAN-1"},
                   {"InvoiceDate", "2026-12-01"},
                   {"DeliveryDate", "2026-12-02"},
                   {"line", QJsonArray{rinda(10)}}})});
    // The empty OrderAccount is a case of its own: the sale is expected under client 1. Its two
    // lines carry the same goods and must stay two rows, of 3 and 1, not be added up to 4.
    s.saraksts(QStringLiteral("GetStoreSales"), QStringLiteral("StoreSales"),
               {o({{"RecId", "S-1"},
                   {"ISNDepartment", 1},
                   {"OrderAccount", ""},
                   {"InvoiceId", "IZR-1"},
                   {"InvoiceDate", "2026-12-03"},
                   {"line", QJsonArray{rinda(3), rinda(1)}}})});
    // Moves 2 from department 1 to department 2, and the certificate named in the line must arrive
    // with the transfer.
    s.saraksts(QStringLiteral("GetTransfers"), QStringLiteral("Transfers"),
               {o({{"RecId", "T-1"},
                   {"JournalId", "PAR-1"},
                   {"TransDate", "2026-12-04"},
                   {"ISNDepartmentFrom", 1},
                   {"ISNDepartmentTo", 2},
                   {"line", QJsonArray{rinda(2)}}})});
    s.saraksts(QStringLiteral("GetCatSort"), QStringLiteral("CatSort"),
               {o({{"CategoryId", "K1"}, {"ISNDepartment", 2}, {"AssortmentLevelId", "A"}})});
    // The shop already has this item with VEIDS 'B' from the preparation; the answer must change
    // that row to 'C', not add a second. The category's row stands beside it under FLAG 1.
    s.saraksts(QStringLiteral("GetItemSort"), QStringLiteral("ItemSort"),
               {o({{"Product", "P-1"}, {"ISNDepartment", 2}, {"AssortmentLevelId", "C"}})});
    // The chosen warehouse 2 is kept as "|2|" in NODALAS, and the vendor C-1 as client 813.
    s.saraksts(QStringLiteral("GetVENDGR"), QStringLiteral("VendorSchedules"),
               {o({{"Status", "Active"},
                   {"OrderScheduleId", "G-1"},
                   {"VendAccount", "C-1"},
                   {"OrderRegularity", "Daily"},
                   {"OrderDateNum", 0},
                   {"OrderDay", 2},
                   {"OrderTime", "09:00"},
                   {"DeliveryDateNum", 0},
                   {"DeliveryDay", 3},
                   {"DeliveryTypeCode", "Parastais"},
                   {"DeliveryType", "BaseDelivery"},
                   {"ChosenWarehouses", QJsonArray{o({{"ISNNodala", 2}})}},
                   {"Comment", "Rīts"},
                   {"DeliveryRegularityInStore", "Daily"}})});

    atvert();
    EXPECT_EQ(testlib::clippedTexts(w.get()), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w.get()), QStringList());
    testlib::Window l = klerks.on(w.get());
    QStringList pogasSkrejiena;
    w->suknis = [&] { pogasSkrejiena = testlib::disabledCommands(w.get()); };
    // Gives "<nav>" when there is no value, so a missing result cannot pass for an empty text.
    const auto teksts = [&](const char* sql) {
        return db::scalar<QString>(db.conn(), QString::fromUtf8(sql), {}, QStringLiteral("<nav>"),
                                   &db.conn().shared());
    };
    // Condenses each table into one text, so that a lost, doubled or wrong row shows in a single
    // comparison. The entries stand in the same order as in gaidits. A null in a joined column
    // makes the whole text null and so shows up as well.
    const auto stavoklis = [&] {
        return QStringList{
            teksts(
                "SELECT CAST(PARDCENA3 AS NUMERIC(9,2)) || '|' || CAST(PARDCENA4 AS NUMERIC(9,2)) || '|' || "
                "CAST(PARDCENA6 AS NUMERIC(9,2)) || '|' || CAST(NEWIEPCENA AS NUMERIC(9,2)) || '|' || FIELD3 "
                "FROM N_KLPREC WHERE ISN = 601"),
            teksts("SELECT COALESCE(LIST(R, ';'), '') FROM (SELECT A.ISNODALA || ':' || A.NR_PAVADZ || ':' "
                   "|| R.KADA_CENA || "
                   "':' || CAST(R.CENA_NO AS NUMERIC(9,2)) || '>' || CAST(R.CENA_UZ AS NUMERIC(9,2)) R FROM "
                   "O_PARCPR R JOIN "
                   "O_PARCPV A ON A.ISN = R.ISPARCPV ORDER BY A.ISN, R.ISN)"),
            teksts("SELECT LIST(D365_ID || ':' || PZ_BLOK) FROM O_PAVADZ WHERE D365_ID IS NOT NULL"),
            teksts("SELECT LIST(P.D365_ID || ':' || P.ISKLIENT || ':' || P.PZ_BLOK || ':' || CAST(R.CENA AS "
                   "NUMERIC(9,2)) || 'x' "
                   "|| CAST(R.DAUDZUMS AS INTEGER)) FROM O_PAVOUT P JOIN O_PRCOUT R ON R.ISPAVOUT = P.ISN "
                   "WHERE P.D365_ID IS NOT NULL"),
            teksts("SELECT LIST(P.D365_ID || ':' || P.PZ_BLOK || ':' || S.GNOS) FROM O_PARPAV P JOIN "
                   "O_PARPRC R ON R.ISPARVPAV = "
                   "P.ISN JOIN N_SERTIF S ON S.ISN = R.ISSERTIF WHERE P.D365_ID IS NOT NULL"),
            teksts("SELECT LIST(R, ',') FROM (SELECT ISNODALA || ':' || FLAG || ':' || VEIDS R FROM "
                   "O_SORTIMENTS ORDER BY FLAG)"),
            teksts("SELECT LIST(D365_ID || ':' || ISKLIENT || ':' || NODALAS) FROM N_KLPASGRAF"),
            // received 10, sold 4, 2 moved on
            teksts("SELECT LIST(R, ',') FROM (SELECT ISNODALA || ':' || CAST(SUM(ATLIKUMS) AS INTEGER) R "
                   "FROM O_TEKATLIK WHERE "
                   "ISPRECE = 601 GROUP BY ISNODALA ORDER BY ISNODALA)"),
        };
    };
    // The last entry checks the stock as a whole: department 1 has 10 - 3 - 1 - 2 = 4 left and
    // department 2 has the 2 moved there. A document written twice would change these sums.
    const QStringList gaidits{
        QStringLiteral("1.99|1.99|3.50|1.80|Ziema"),
        QStringLiteral("2:NO D365:4:2.29>1.99"),
        QStringLiteral("O-1:T"),
        QStringLiteral("S-1:1:T:10.00x3,S-1:1:T:10.00x1"),
        QStringLiteral("T-1:T:Sert-N"),
        QStringLiteral("2:1:A,2:2:C"),
        QStringLiteral("G-1:813:|2|"),
        QStringLiteral("1:4,2:2"),
    };
    // a stop pressed at the third record ends the run at once, before that record: the operations after it
    // are not asked, and the full runs below still write every record once
    {
        // Lives only in this block, so the stop is out of the way before the full runs start.
        testlib::CancelLateJob stop(3);
        l.press(QStringLiteral("GET Datu apmaiņa"));
        // Unless the stop was really pressed, the elapsed time below would mean nothing.
        ASSERT_TRUE(stop.pressed);
        EXPECT_LT(stop.pressedAt.elapsed(), 2000);
    }
    EXPECT_TRUE(rindas().last().endsWith(QStringLiteral("Pārtraukts"))) << rindas().join(u'\n').toStdString();
    EXPECT_FALSE(s.operacijas().contains(QStringLiteral("GetVENDGR")));
    EXPECT_EQ(testlib::disabledCommands(w.get()), QStringList());
    // The first turn completes what the stopped run left undone, the second repeats a finished
    // run. Both must end in the same state.
    for (int reize = 0; reize < 2; ++reize) {
        klerks.clearShown();
        l.press(QStringLiteral("GET Datu apmaiņa"));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_EQ(rindas().last(), QStringLiteral("GetVENDGR OK")) << rindas().join(u'\n').toStdString();
        // The log also still holds the stopped run, so this shows too that a stop is not reported
        // as an error.
        EXPECT_TRUE(rindas().filter(QStringLiteral("Kļūda")).isEmpty()) << rindas().join(u'\n').toStdString();
        // a second run over the same answers writes nothing more
        EXPECT_EQ(stavoklis(), gaidits) << "run " << reize;
        EXPECT_EQ(pogasSkrejiena,
                  (QStringList{QStringLiteral("GET Datu apmaiņa"), QStringLiteral("POST Datu apmaiņa")}));
        EXPECT_EQ(testlib::disabledCommands(w.get()), QStringList());
        EXPECT_EQ(testlib::clippedTexts(w.get()), QStringList());
    }
    // a sale that cannot be read stops the run at its operation: its line told, the sale before it
    // written once, nothing asked after it, and both commands free again
    s.saraksts(QStringLiteral("GetStoreSales"), QStringLiteral("StoreSales"),
               {o({{"RecId", "S-2"},
                   {"ISNDepartment", 1},
                   {"OrderAccount", "C-1"},
                   {"InvoiceId", "IZR-2"},
                   {"InvoiceDate", "2026-12-05"},
                   {"line", QJsonArray{rinda(1)}}}),
                o({{"RecId", "S-3"},
                   {"ISNDepartment", 1},
                   {"OrderAccount", "C-1"},
                   {"InvoiceId", "IZR-3"},
                   {"InvoiceDate", "2026-13-45"},
                   {"line", QJsonArray{rinda(1)}}})});
    // Forgets the earlier requests, so the last operation seen belongs to this run.
    s.notirit();
    l.press(QStringLiteral("GET Datu apmaiņa"));
    EXPECT_EQ(s.operacijas().last(), QStringLiteral("GetStoreSales"));
    // Records are counted from 1, so the second is S-3, whose date has month 13 and day 45 and
    // cannot be read.
    EXPECT_TRUE(rindas().last().startsWith(QStringLiteral("Kļūda apstrādājot GetStoreSales (ieraksts 2)")))
        << rindas().last().toStdString();
    // S-2 stays although the record after it failed, and S-3 leaves no row. The inner ORDER BY
    // gives LIST a fixed order to compare.
    EXPECT_EQ(teksts("SELECT LIST(D365_ID) FROM (SELECT D365_ID FROM O_PAVOUT WHERE D365_ID IS NOT NULL "
                     "ORDER BY D365_ID)"),
              QStringLiteral("S-1,S-2"));
    EXPECT_EQ(testlib::disabledCommands(w.get()), QStringList());
    EXPECT_EQ(testlib::clippedTexts(w.get()), QStringList());
}

} // namespace
