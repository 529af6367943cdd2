// The Shopify window's goods send with "only new or changed" on the demonstration firm, whose goods carry
// no edit date, and after the shop refused an item; and a user who may only view the window, from its
// buttons and from the main window's timer, against the local stand-in of the shop.
#include "tests/app/klerks/RunasZime.h"
#include "tests/app/klerks/SavienotajaCels.h"
#include "tests/app/klerks/ShopifyLogaCels.h"
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>

namespace {

class ShopifyIzmainas : public ShopifyLogaCels {
protected:
    void SetUp() override {
        ShopifyLogaCels::SetUp();
        // only this test's group and goods go to the shop
        for (const char* s :
             {"UPDATE N_PRGRUP SET WEB_NESUTIT = 'T'", "UPDATE N_KLPREC SET WEB_NESUTIT = 'T'",
              "INSERT INTO N_DEPART (ISN, GNOS) VALUES (971, 'Shopify noliktava')",
              "INSERT INTO N_PRGRUP (ISN, GNOS, WEB_NESUTIT) VALUES (971, 'Sulas', 'F')"})
            db::Query(c(), QString::fromUtf8(s)).exec();
        c().shared().commitRetaining();
    }
    // The product requests of the last run: "POST Sula A", "PUT Sula D".
    QStringList produkti() {
        QStringList r;
        for (const QJsonObject& p : srv.pieprasijumi()) {
            const QString cels = p.value(QStringLiteral("path")).toString();
            if (!cels.contains(QStringLiteral("/products"))) continue;
            r << p.value(QStringLiteral("method")).toString() + QLatin1Char(' ') +
                     QJsonDocument::fromJson(p.value(QStringLiteral("body")).toString().toUtf8())
                         .object()
                         .value(QStringLiteral("product"))
                         .toObject()
                         .value(QStringLiteral("title"))
                         .toString();
        }
        srv.aizmirstPieprasijumus();
        return r;
    }
    QString zime() {
        return Zime(reg::root() + QStringLiteral("\\WWWWShopify"), QStringLiteral("LastZovade"));
    }
};

// "Only new or changed" sends what changed since the last run and what the shop never took: an item
// without an edit date goes unless the shop has it (its ids kept), one the shop refused goes again
// whatever its edit date, and the run is marked only when the shop took everything it was sent.
TEST_F(ShopifyIzmainas, ChangedOnlySendsWhatChangedOrTheShopNeverTook) {
    // A and B carry no edit date (as every goods item of the demonstration firm), B is in the shop; C
    // was edited before the last run but never got into the shop; D was edited after it
    for (
        const char* s :
        {"INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS) VALUES (97101, 971, 'Sula A', 'SA')",
         "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS5, ARTIKULS6) VALUES (97102, 971, "
         "'Sula B', 'SB', '4102', '4202')",
         "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, EDITDAT) VALUES (97103, 971, 'Sula C', 'SC', "
         "'2026-12-01 10:00:00')",
         "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, EDITDAT) VALUES (97104, 971, 'Sula D', 'SD', "
         "'2026-12-15 10:00:00')"})
        db::Query(c(), QString::fromUtf8(s)).exec();
    c().shared().commitRetaining();
    TWWWShopify* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.tick(QStringLiteral("chkZovadeNewEdit"), true);

    // no run before: nothing is "changed since" for the undated, yet the shop has none of A, C, D
    srv.atbilde(QStringLiteral("POST /admin/api/2024-01/products.json"), 422,
                QStringLiteral(R"({"errors":{"title":["is bad"]}})"), 1);
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    EXPECT_TRUE(
        ProcesaRindas(w).contains(QStringLiteral("Sūta zovade, kas labotas pēc 30.12.1899 00:00:00")));
    EXPECT_EQ(produkti(), (QStringList{QStringLiteral("POST Sula A"), QStringLiteral("POST Sula C"),
                                       QStringLiteral("POST Sula D")}));
    // the shop refused A: told as not taken, the mark not moved over it
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Zovade netika pieņemtas (1 no 3)"));
    EXPECT_EQ(zime(), QString());

    // a mark of an earlier run: A, refused, goes again though it has no date and C's is older
    IestatitZimi(reg::root() + QStringLiteral("\\WWWWShopify"), QStringLiteral("LastZovade"),
                 QDateTime(QDate(2026, 12, 10), QTime(8, 0)));
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    EXPECT_EQ(produkti(), (QStringList{QStringLiteral("POST Sula A"), QStringLiteral("PUT Sula D")}));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Zovade un grupas aizsūtītas"));
    EXPECT_EQ(zime(), ZimesTeksts(laiks));

    // the shop has all of them, none changed since: none is sent, the groups are
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    EXPECT_EQ(produkti(), QStringList());
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Zovade un grupas aizsūtītas"));
}

// A user who may only view the Shopify window: the stock and goods sends and the receipt are grey, and
// the same entries started as the main window's timer starts them are refused before any request
// reaches the shop, with no run mark.
TEST_F(ShopifyIzmainas, AViewerSendsNothingToTheShop) {
    db::Query(c(),
              QStringLiteral("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, ARTIKULS5, ARTIKULI_N, "
                             "PARDCENA1) VALUES (97111, 971, 'Sula A', 'SA', '777', '77', 2)"))
        .exec();
    db::Query(c(), QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES "
                                  "(97111, 971, 'F', 3)"))
        .exec();
    c().shared().commitRetaining();
    // the settings as ADMIN keeps them
    delete Gatavs();
    forma.reset();
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("!Y_TFFF"));
    TWWWShopify* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->edWebAdrese->text(), srv.adrese());
    srv.aizmirstPieprasijumus();
    SkatitajsNeSuta(
        w, [this] { return srv.pieprasijumi().size(); }, reg::root() + QStringLiteral("\\WWWWShopify"));
}

} // namespace
