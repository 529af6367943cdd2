// The clerk sends the demonstration firm's goods register into an OpenCart 3.0 shop: "Sūtīt sarakstus"
// with only "Zovade, grupas, 3. pap.gr.(ražotājs)" ticked fills the shop's catalogue and moves the
// layout's last-run moment; "Jaunās vai labot." then sends only what changed; the hidden attribute
// button writes the attributes alone. Pictures go to the shop's FTP server.
#include "common/data/LietotajaAizsardziba.h"
#include "exchange/eshop/WWWEksportsForm.h"
#include "platform/core/Clock.h"
#include "platform/registry/RegKey.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpsServeris.h"
#include "tests/peers/MariaDbServeris.h"
#include "tests/peers/OpenCartDb.h"
#include "tests/peers/OpenCartKatalogsDb.h"
#include <QListWidget>
#include <QPushButton>

namespace {

// Runs the export window end to end against a MariaDB server and an FTPS server that each test
// starts for itself. Both tests take the same path: load the shop schema, set the registry state,
// open and fill the window through atvert, press the send button, then check the outcome. That
// outcome is read from the shop's tables, from the messages the clerk was shown, and from the
// values under the WWWExp registry key. The window and the tests share that key, so its starting
// state has to be set before the send.
class EVeikalaKatalogs : public KlerkaDiena {
protected:
    // The key file path is a process-wide setting pointed into this test's temporary directory.
    // TearDown clears it with an empty path, after the base teardown has run with the test's path
    // still set, so it does not carry over into the next test.
    void SetUp() override {
        KlerkaDiena::SetUp();
        IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("instalacija.atslega")));
    }
    void TearDown() override {
        KlerkaDiena::TearDown();
        IestatitInstalacijasAtslegasFailu({});
    }
    // The window in the OpenCart 3.0 kind over the two stand-ins, with only the goods ticked.
    TWWWEksports* atvert(testlib::MariaDbServeris& my, testlib::FtpsServeris& ftp) {
        TWWWEksports* w = KlerkaDiena::Atvert<TWWWEksports>(
            {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
             QStringLiteral("Datu apmaiņa ar Opencart un XML WWW veikalu          ")});
        // ASSERT macros need a function returning void, so a window that did not open is passed on
        // as nullptr and each test stops on it with ASSERT_NE.
        if (!w) return nullptr;
        w->mysqlCaFails = my.ca();
        testlib::Window l = klerks.on(w);
        l.tick(QStringLiteral("OpenCart 3.0"), true);
        l.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:") + QString::number(ftp.port()));
        l.type(QStringLiteral("edFTPUserName"), QStringLiteral("veikals"));
        l.type(QStringLiteral("edFTPParole"), QStringLiteral("Ftp#Parole1"));
        l.tick(QStringLiteral("chkAtlautFTP"), true);
        l.type(QStringLiteral("edMySQL_IP"), QStringLiteral("127.0.0.1:") + QString::number(my.port()));
        // The database name, user and password must equal the MariaDbServeris arguments in both
        // tests, and the prefix must equal the one given to the DDL helpers. The FTP login above
        // is tied to FtpsServeris in the same way.
        l.type(QStringLiteral("edMySQL_DB"), QStringLiteral("oc"));
        l.type(QStringLiteral("edMySQLUserName"), QStringLiteral("veikals"));
        l.type(QStringLiteral("edMySQLParole"), QStringLiteral("Db#Parole1"));
        l.type(QStringLiteral("edMySQL_Prefix"), QStringLiteral("oc_"));
        // The handler has to be registered before the press that opens the dialog. It ticks every
        // entry in the list, then closes the dialog.
        klerks.inDialog([](testlib::Window& d) {
            auto* saraksts = d.widget()->findChild<QListWidget*>(QStringLiteral("chkAtlasNodalas"));
            for (int i = 0; i < saraksts->count(); ++i)
                saraksts->item(i)->setCheckState(Qt::Checked);
            d.press(QStringLiteral("Aizvērt"));
        });
        l.press(QStringLiteral("Atlikuma nodaļas"));
        if (w->cmbNodalaIn->count() > 0) w->cmbNodalaIn->setCurrentIndex(0);
        l.tick(QStringLiteral("chkZovade"), true);
        // Unticked explicitly, so the result does not depend on the state the window opens with.
        l.tick(QStringLiteral("chkKlienti"), false);
        l.tick(QStringLiteral("chkSpecCenas"), false);
        l.tick(QStringLiteral("chkAtlik1UnVairak"), true);
        return w;
    }
    // The server answers in text, so the count is trimmed and converted; text that is no number
    // gives 0. The table name goes into the SQL as it stands and must carry the oc_ prefix.
    int skaits(testlib::MariaDbServeris& my, const QString& tabula) {
        return my.sql(QStringLiteral("SELECT COUNT(*) FROM ") + tabula).trimmed().toInt();
    }
};

// Three sends run in order on one shop database, and each relies on the rows left by the one
// before: the full catalogue, the changed goods, then the attributes.
TEST_F(EVeikalaKatalogs, TheCatalogueGoesIntoTheShopDatabase) {
    testlib::MariaDbServeris my(tmp.file(QStringLiteral("my")), QStringLiteral("oc"), QStringLiteral("veikals"),
                                QStringLiteral("Db#Parole1"));
    testlib::FtpsServeris ftp(tmp.file(QStringLiteral("ftp")), QStringLiteral("veikals"), QStringLiteral("Ftp#Parole1"),
                              testlib::FtpsServeris::TikaiVienkarss);
    // Two languages mean two description rows for each product. Product 999999 is a leftover row
    // that the full send must remove.
    my.sql(testlib::openCartDdl(QStringLiteral("oc_"), 3) + testlib::openCartKatalogsDdl(QStringLiteral("oc_"), 3) +
           QStringLiteral("INSERT INTO oc_language (language_id, name, code) VALUES (1, 'Latviešu', 'lv'), (2, 'English', 'en');\n"
                          "INSERT INTO oc_product (product_id, model) VALUES (999999, 'vecs');\n"));
    {
        // With every goods item and group dated 2020, nothing is newer than the moment the first
        // send stores, so only the item edited later counts as changed.
        db::SaveScope s(c());
        db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET EDITDAT = '2020-01-01'"), &s.transaction()).exec();
        db::Query(c(), QStringLiteral("UPDATE N_PRGRUP SET EDITDAT = '2020-01-01'"), &s.transaction()).exec();
        s.commit();
    }
    // the last-run moment: 30.12.1899 without the window's key, 01.01.1900 when its value is no moment
    reg::RegKey r0;
    r0.deleteKey(reg::root() + QStringLiteral("\\WWWExp"));
    EXPECT_EQ(TWWWEksports::PedejaisKatalogs(3), db::zeroDateTime());
    ASSERT_TRUE(r0.openKey(reg::root() + QStringLiteral("\\WWWExp"), true));
    r0.writeString(QStringLiteral("LastZovadeOC_3"), QStringLiteral("vakar"));
    EXPECT_EQ(TWWWEksports::PedejaisKatalogs(3), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    // The key was deleted and recreated above with a value for version 3 only, so a missing value
    // falls back to the same date as an unreadable one.
    EXPECT_EQ(TWWWEksports::PedejaisKatalogs(2), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    r0.closeKey();

    TWWWEksports* w = atvert(my, ftp);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList{QStringLiteral("Pārtraukt")});
    EXPECT_FALSE(w->btSendFilterAtribOC_2_FD->isVisible());
    testlib::Window l = klerks.on(w);

    l.press(QStringLiteral("Sūtīt sarakstus"));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('\n').toStdString();
    // Baseline for the later checks: 40 products would need 40 store rows and 80 descriptions, and
    // the second send must leave the count at 40.
    const int produkti = skaits(my, QStringLiteral("oc_product"));
    EXPECT_GT(produkti, 0);
    EXPECT_EQ(my.sql(QStringLiteral("SELECT COUNT(*) FROM oc_product WHERE product_id = 999999")).trimmed(), "0");
    EXPECT_EQ(skaits(my, QStringLiteral("oc_product_to_store")), produkti);
    EXPECT_EQ(skaits(my, QStringLiteral("oc_product_description")), 2 * produkti);
    EXPECT_GT(skaits(my, QStringLiteral("oc_category")), 0);
    EXPECT_GE(skaits(my, QStringLiteral("oc_seo_url")), produkti);
    EXPECT_EQ(my.sql(QStringLiteral("SELECT value FROM oc_setting WHERE `key` = 'config_maintenance'")).trimmed(), "0");
    EXPECT_FALSE(w->btPartraukt->isEnabled());
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\WWWExp"), false));
    ASSERT_TRUE(r.valueExists(QStringLiteral("LastZovadeOC_3")));
    EXPECT_GE(r.readDateTime(QStringLiteral("LastZovadeOC_3")), TWWWEksports::PedejaisKatalogs(3));

    // new or changed: one goods item edited today is written again, the others stay
    const qint64 prece = my.sql(QStringLiteral("SELECT MIN(product_id) FROM oc_product")).trimmed().toLongLong();
    {
        db::SaveScope s(c());
        db::Query u(c(), QStringLiteral("UPDATE N_KLPREC SET GNOS = 'Labota prece', EDITDAT = :D WHERE ISN = :I"),
                    &s.transaction());
        u.setParam(u"I", prece).setParam(u"D", core::today()).exec();
        s.commit();
    }
    // Marks every other product in the shop. If only the edited item is rewritten, the names other
    // than 'cits' number 2, one product in two languages; a second rewritten product would make it
    // 4.
    my.sql(QStringLiteral("UPDATE oc_product_description SET name = 'cits' WHERE product_id <> %1").arg(prece));
    l.tick(QStringLiteral("Jaunās vai labot."), true);
    l.press(QStringLiteral("Sūtīt sarakstus"));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('\n').toStdString();
    EXPECT_EQ(skaits(my, QStringLiteral("oc_product")), produkti);
    EXPECT_EQ(my.sql(QStringLiteral("SELECT name FROM oc_product_description WHERE product_id = %1 AND language_id = 1").arg(prece))
                  .trimmed(),
              "Labota prece");
    EXPECT_EQ(my.sql(QStringLiteral("SELECT COUNT(*) FROM oc_product_description WHERE name <> 'cits'")).trimmed(), "2");

    // the hidden button: the attributes alone
    {
        db::SaveScope s(c());
        db::Query a(c(), QStringLiteral("INSERT INTO O_ATRIBUTI (ISPRECE, GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA) VALUES "
                                        "(:I, 'Krāsa', '7', 'Zaļa', 0)"),
                    &s.transaction());
        a.setParam(u"I", prece).exec();
        s.commit();
    }
    // QAbstractButton::click works on a hidden button as long as it is enabled, so the widget is
    // clicked directly.
    w->btSendFilterAtribOC_2_FD->click();
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('\n').toStdString();
    // GRUPAS_ID '7' arrives as attribute_id 7 and VERTIBA as the text, once for each of the two
    // languages.
    EXPECT_EQ(my.sql(QStringLiteral("SELECT COUNT(*) FROM oc_product_attribute WHERE attribute_id = 7 AND text = 'Zaļa'")).trimmed(),
              "2");
}

// A category the shop's database refuses: the run writes the rest, ends with one message counting the
// rows not taken, and its moment stays, so the next run of changed goods sends the groups again.
TEST_F(EVeikalaKatalogs, ARefusedCategoryLeavesTheLastRunMomentWhereItWas) {
    testlib::MariaDbServeris my(tmp.file(QStringLiteral("my")), QStringLiteral("oc"),
                                QStringLiteral("veikals"), QStringLiteral("Db#Parole1"));
    testlib::FtpsServeris ftp(tmp.file(QStringLiteral("ftp")), QStringLiteral("veikals"),
                              QStringLiteral("Ftp#Parole1"), testlib::FtpsServeris::TikaiVienkarss);
    // The only language has id 1, so the check refuses every category description, while
    // oc_category and the product tables still accept rows.
    my.sql(testlib::openCartDdl(QStringLiteral("oc_"), 3) +
           testlib::openCartKatalogsDdl(QStringLiteral("oc_"), 3) +
           QStringLiteral(
               "INSERT INTO oc_language (language_id, name, code) VALUES (1, 'Latviešu', 'lv');\n"
               "ALTER TABLE oc_category_description ADD CONSTRAINT neviena CHECK (language_id = 0);\n"));
    // Yesterday at 10:00 cannot equal the moment of a run made today, so finding it unchanged at
    // the end shows the send did not store its own.
    const QDateTime vakar(core::today().addDays(-1), QTime(10, 0));
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\WWWExp"), true));
        r.writeDateTime(QStringLiteral("LastZovadeOC_3"), vakar);
        // Removed beforehand, so that its absence after the run shows the send did not write it.
        r.deleteValue(QStringLiteral("LastKlasif"));
    }
    TWWWEksports* w = atvert(my, ftp);
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.press(QStringLiteral("Sūtīt sarakstus"));

    const int grupas = skaits(my, QStringLiteral("oc_category"));
    // With one language the refused rows equal the groups: 12 groups give 12. A count of 0 would
    // leave the message check without meaning, so the test stops here.
    ASSERT_GT(grupas, 0);
    EXPECT_GT(skaits(my, QStringLiteral("oc_product")), 0);
    EXPECT_EQ(skaits(my, QStringLiteral("oc_category_description")), 0);
    // one message, counting the one language's description of every group, without the engine's words
    const QStringList teikts = klerks.shown();
    // Must stop the test on a mismatch, because front() below needs a list that is not empty.
    ASSERT_EQ(teikts.size(), 1) << teikts.join('\n').toStdString();
    EXPECT_TRUE(teikts.front().contains(QString::number(grupas))) << teikts.front().toStdString();
    EXPECT_TRUE(teikts.front().contains(QStringLiteral("category_description")))
        << teikts.front().toStdString();
    // MariaDB reports a failed check with the word CONSTRAINT, which would show up here if its
    // error text were passed on to the clerk.
    EXPECT_FALSE(teikts.front().contains(QStringLiteral("CONSTRAINT"))) << teikts.front().toStdString();
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\WWWExp"), false));
    EXPECT_EQ(r.readDateTime(QStringLiteral("LastZovadeOC_3")), vakar);
    EXPECT_FALSE(r.valueExists(QStringLiteral("LastKlasif")));
    // The shop must be out of maintenance after a run with refused rows too, just as after a
    // complete one.
    EXPECT_EQ(
        my.sql(QStringLiteral("SELECT value FROM oc_setting WHERE `key` = 'config_maintenance'")).trimmed(),
        "0");
}

} // namespace
