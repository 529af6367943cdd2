// The Dynamics 365 window on its own: what it reads of its registry key value by value, the status
// log's cap and split, the start checks in their order, and the settings written only when a run
// starts; the runs pressed against the stand-in with both buttons grey while one goes on.
#include "common/data/LietotajaAizsardziba.h"
#include "exchange/d365/ExpD365Form.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/peers/D365Serveris.h"
#include "tests/testlib/TempDir.h"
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

class ExpD365FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        for (const auto& [isn, vards, karogi] :
             {std::tuple{811, "D365 Piegādātājs", "PIEGADAT"}, std::tuple{812, "D365 Pircējs", "PIRCEJS"}})
            db::Query(db.conn(), QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, %1) VALUES (%2, '%3', 'T')")
                                     .arg(QLatin1String(karogi))
                                     .arg(isn)
                                     .arg(QString::fromUtf8(vards)))
                .exec();
        db.conn().shared().commitRetaining();
    }
    void TearDown() override { w.reset(); }
    TExpD365* atvert() {
        SesijasVide v;
        v.c = &db.conn();
        v.izvadesMape = tmp.path() + QLatin1Char('/');
        w = std::make_unique<TExpD365>(nullptr, v);
        w->Http.caFile = s.sertifikats();
        w->Http.totalTimeoutSeconds = 5;
        testlib::showAndSettle(w.get());
        return w.get();
    }
    static QString izvele(QComboBox* k) { return k->currentIndex() < 0 ? QString() : k->currentText(); }
    QStringList rindas() const {
        QStringList r;
        for (int i = 0; i < w->lstProcess->count(); ++i) r << w->lstProcess->item(i)->text().mid(15);
        return r;
    }
    void raksti(const std::function<void(reg::RegKey&)>& f) {
        reg::RegKey r;
        r.openKey(D365Atslega(), true);
        f(r);
    }

    testlib::TempDir tmp;
    testlib::ZovadeDb db;
    testlib::D365Serveris s;
    testlib::WindowDriver klerks;
    std::unique_ptr<TExpD365> w;
};

TEST_F(ExpD365FormTest, SettingsReadValueByValueInTheirOrder) {
    const D365Iestatijumi nokl;
    const struct {
        const char* kas;
        std::function<void(reg::RegKey&)> raksti; // null: no key at all
        QStringList lauki;                       // login, REST, client, secret, supplier, buyer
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
             r.writeString(QStringLiteral("SecretKey"), QStringLiteral("plain"));
             r.writeInteger(QStringLiteral("InventPiegadatajs"), 811);
             r.writeInteger(QStringLiteral("InventPircejs"), 812);
         },
         {"https://l/t", "https://r/s", "id-1", "plain", "D365 Piegādātājs", "D365 Pircējs"}},
        {"a REST address of another kind stops its group; the supplier without the buyer",
         [](reg::RegKey& r) {
             r.writeString(QStringLiteral("LoginHttps"), QStringLiteral("https://l/t"));
             r.writeInteger(QStringLiteral("RESTHttps"), 5);
             r.writeString(QStringLiteral("ClientID"), QStringLiteral("id-1"));
             r.writeInteger(QStringLiteral("InventPiegadatajs"), 811);
         },
         {"https://l/t", nokl.RESTHttps, "", "", "D365 Piegādātājs", ""}},
    };
    for (const auto& g : gadijumi) {
        reg::RegKey().deleteKey(D365Atslega());
        if (g.raksti) raksti(g.raksti);
        atvert();
        EXPECT_EQ((QStringList{w->edLoginHttps->text(), w->edRESTHttps->text(), w->edClientID->text(),
                               w->edSecretKey->text(), izvele(w->cmbKlientiPiegadat), izvele(w->cmbKlientiPircejs)}),
                  g.lauki)
            << g.kas;
        w.reset();
    }
}

TEST_F(ExpD365FormTest, StatusLogKeepsItsCapAndSplitsLongLinesOnce) {
    atvert();
    for (int i = 0; i < 3000; ++i) w->AddStatus(QStringLiteral("r%1").arg(i));
    w->AddStatus(QStringLiteral("a"));
    EXPECT_EQ(w->lstProcess->count(), 3001);
    w->AddStatus(QStringLiteral("b"));
    EXPECT_EQ(w->lstProcess->count(), 3001);
    EXPECT_EQ(w->lstProcess->item(0)->text().mid(15), QStringLiteral("r1"));
    // 15 characters of stamp and blank, 450 of text: 200 and 265
    w->AddStatus(QString(450, u'x'));
    EXPECT_EQ(w->lstProcess->count(), 3002);
    EXPECT_EQ(w->lstProcess->item(3000)->text().size(), 200);
    EXPECT_EQ(w->lstProcess->item(3001)->text(), QString(265, u'x'));
    EXPECT_EQ(w->lstProcess->currentRow(), 3001);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d-\\d\\d:\\d\\d:\\d\\d b$"))
                    .match(w->lstProcess->item(2999)->text())
                    .hasMatch());
}

TEST_F(ExpD365FormTest, StartChecksInOrderThenSettingsSavedAndTheRunsGoToTheService) {
    atvert();
    testlib::Window l = klerks.on(w.get());
    const auto notirit = [&](const char* lauks) {
        l.type(QString::fromLatin1(lauks), QStringLiteral(" "), false);
        QTest::keyClick(l.field(QString::fromLatin1(lauks)), Qt::Key_Backspace);
        QTest::keyClick(l.field(QString::fromLatin1(lauks)), Qt::Key_Tab);
    };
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
             l.type(QStringLiteral("edLoginHttps"), QStringLiteral("http://login.example.com/t/oauth2/token"));
             notirit("edRESTHttps");
         },
         "Nav ievadīta REST Https adrese !!!"},
        {[&] { l.type(QStringLiteral("edRESTHttps"), s.adrese()); }, "Nav ievadīts klienta ID !!!"},
        {[&] { l.type(QStringLiteral("Klienta ID"), QStringLiteral("zovade-app")); }, "Nav ievadīta slēptā atslēga !!!"},
        // plain http to another machine would carry the secret in the clear
        {[&] { l.type(QStringLiteral("Slēptā atslēga"), QStringLiteral("Sl3p&en=s+1")); },
         "Adresei jābūt https:// adresei !!!"},
    };
    for (const auto& g : soli) {
        g.solis();
        klerks.clearShown();
        l.press(QStringLiteral("GET Datu apmaiņa"));
        ASSERT_EQ(klerks.shown(), QStringList{QString::fromUtf8(g.zina)});
        EXPECT_FALSE(reg::RegKey().keyExists(D365Atslega())) << g.zina;
        EXPECT_EQ(w->lstProcess->count(), 0);
    }
    EXPECT_EQ(QApplication::focusWidget(), w->edLoginHttps);
    // closed without a run: the key stays as it was, the window keeps what was typed and chosen
    w->close();
    EXPECT_FALSE(reg::RegKey().keyExists(D365Atslega()));
    testlib::showAndSettle(w.get());
    EXPECT_EQ(izvele(w->cmbKlientiPiegadat), QStringLiteral("D365 Piegādātājs"));
    EXPECT_EQ(w->edClientID->text(), QStringLiteral("zovade-app"));

    // the run: the settings written, the secret protected, a token, the thirteen steps in order
    l.type(QStringLiteral("edLoginHttps"), s.tokenaAdrese());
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
    w->suknis = [&] { pogasSkrejiena = testlib::disabledCommands(w.get()); };
    klerks.clearShown();
    l.press(QStringLiteral("GET Datu apmaiņa"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(pogasSkrejiena, (QStringList{QStringLiteral("GET Datu apmaiņa"), QStringLiteral("POST Datu apmaiņa")}));
    EXPECT_EQ(testlib::disabledCommands(w.get()), QStringList());
    EXPECT_EQ(s.operacijas(), (QStringList{QStringLiteral("#token"), QStringLiteral("GetVirselVendors"),
                                           QStringLiteral("GetVirselCustomers"), QStringLiteral("GetCategories"),
                                           QStringLiteral("GetVirselProducts"), QStringLiteral("GetPrices"),
                                           QStringLiteral("GetPurchPrices"), QStringLiteral("GetPromoPeriod"),
                                           QStringLiteral("GetPromoPeriodA"), QStringLiteral("GetPurchaseOrders"),
                                           QStringLiteral("GetStoreSales"),
                                           QStringLiteral("GetTransfers"), QStringLiteral("GetCatSort"),
                                           QStringLiteral("GetItemSort"), QStringLiteral("GetVENDGR")}));
    // the thirteen steps in their order, each with its start and its end
    QStringList gaiditas;
    for (const char* solis : {"GetVirselVendors", "GetVirselCustomers", "GetCategories", "GetVirselProducts", "GetPrices",
                              "GetPurchPrices", "GetPromoPeriod", "GetPromoPeriodA", "GetPurchaseOrders", "GetStoreSales",
                              "GetTransfers", "GetSortiments", "GetVENDGR"})
        gaiditas << QStringLiteral("Procesējam %1...").arg(QLatin1String(solis)) << QStringLiteral("%1 OK").arg(QLatin1String(solis));
    EXPECT_EQ(rindas(), gaiditas);
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(D365Atslega(), false));
        EXPECT_EQ(k.readString(QStringLiteral("RESTHttps")), s.adrese());
        EXPECT_EQ(k.readInteger(QStringLiteral("InventPiegadatajs")), 811);
        EXPECT_EQ(k.readInteger(QStringLiteral("InventPircejs")), 812);
        const QString glabata = k.readString(QStringLiteral("SecretKey"));
        EXPECT_TRUE(LietotajaAizsardziba().IrAizsargata(glabata));
        EXPECT_FALSE(glabata.contains(QStringLiteral("Sl3p")));
    }

    // the GET run stops at its first failure
    s.notirit();
    s.atbilde(QStringLiteral("GetVirselCustomers"), 500, QStringLiteral("{}"));
    l.press(QStringLiteral("GET Datu apmaiņa"));
    EXPECT_EQ(s.operacijas(),
              (QStringList{QStringLiteral("#token"), QStringLiteral("GetVirselVendors"), QStringLiteral("GetVirselCustomers")}));
    EXPECT_EQ(rindas().last(), QStringLiteral("Kļūda iegūstot GetVirselCustomers. StatusCode=500 {}"));

    // the POST run: every operation logs its start and its end
    s.notirit();
    l.press(QStringLiteral("POST Datu apmaiņa"));
    EXPECT_EQ(s.operacijas(), QStringList{QStringLiteral("#token")});
    EXPECT_EQ(rindas().filter(QStringLiteral("Procesējam Post")).size(), 6);
    EXPECT_EQ(rindas().last(), QStringLiteral("PostINV OK"));

    // a refused token: its line, no request of the run
    s.notirit();
    s.tokenaAtbilde(401, QStringLiteral("{\"error\":\"invalid_client\"}"));
    l.press(QStringLiteral("GET Datu apmaiņa"));
    EXPECT_EQ(s.operacijas(), QStringList{QStringLiteral("#token")});
    EXPECT_EQ(rindas().last(),
              QStringLiteral("Kļūda iegūstot piekļuves kodu (2) D365. StatusCode=401 {\"error\":\"invalid_client\"}"));
    for (const QString& t : rindas()) {
        EXPECT_FALSE(t.contains(QStringLiteral("Sl3p&en=s+1"))) << t.toStdString();
        EXPECT_FALSE(t.contains(s.tokens())) << t.toStdString();
    }
}

} // namespace
