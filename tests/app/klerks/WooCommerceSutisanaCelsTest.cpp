// The clerk sends to a WooCommerce shop from the demonstration firm as it stands: a refused address
// and goods whose group the shop never got are told as failures, never as a run that went.
#include "common/data/LietotajaAizsardziba.h"
#include "exchange/woocommerce/WWWWooCommerceForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/app/klerks/SavienotajaCels.h"
#include "tests/peers/PostServeris.h"
#include "tests/peers/WooServeris.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>

namespace {

class WooCommerceSutisana : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("instalacija.atslega")));
    }
    void TearDown() override {
        KlerkaDiena::TearDown();
        IestatitInstalacijasAtslegasFailu({});
    }
    template <class Serveris> TWWWWooCommerce* AtvertVeikalam(const Serveris& srv) {
        auto* w =
            Atvert<TWWWWooCommerce>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                     QStringLiteral("Datu apmaiņa ar WooCommerce WWW veikalu")});
        if (!w) return nullptr;
        w->pulkstenis = [] { return QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7)); };
        w->caFails = srv.sertifikats();
        testlib::Window l = klerks.on(w);
        l.type(QStringLiteral("edWebAdrese"), srv.adrese());
        l.type(QStringLiteral("edAPIUserName"), QStringLiteral("ck_Demo"));
        l.type(QStringLiteral("edAPIParole"), QStringLiteral("cs_Demo"));
        l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Centrālā noliktava"));
        return w;
    }
    static bool irZime(const char* zime) {
        reg::RegKey k;
        return k.openKey(reg::root() + QStringLiteral("\\WWWWooCommerce"), false) &&
               k.valueExists(QLatin1String(zime));
    }
};

// Each job to a plain http address without "Atļaut HTTP bez TLS": nothing reaches the shop, the
// status says so instead of the job's success text, and no run mark is left for the next run to
// count from; once allowed, the job goes.
TEST_F(WooCommerceSutisana, ARefusedAddressIsToldAsAFailure) {
    testlib::WooServeris srv(false);
    ASSERT_TRUE(srv.adrese().startsWith(QLatin1String("http://")));
    srv.atbilde(QStringLiteral("GET /wp-json/wc/v3/orders"), 200, QStringLiteral("[]"));
    TWWWWooCommerce* w = AtvertVeikalam(srv);
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    const struct {
        const char* poga;
        const char* zime;
        const char* atteikums;
        const char* izdevies;
    } darbi[] = {
        {"Sūtīt zovade un grupas", "LastZovade",
         "E-veikals : 1 WEB adresei jāsākas ar https:// - preces un grupas netika sūtītas",
         "Zovade un grupas aizsūtītas"},
        {"Sūtīt atlikumus un cenas", "LastAtlikumi",
         "E-veikals : 1 WEB adresei jāsākas ar https:// - atlikumi netika sūtīti", "Atlikumi aizsūtīti"},
        {"Pasūtījumu datu apmaiņa", "LastReceive",
         "E-veikals : 1 WEB adresei jāsākas ar https:// - pasūtījumi netika saņemti", "Pasūtījumu saņemti"},
    };
    for (const auto& d : darbi) {
        w->lstProcess->clear();
        l.press(QString::fromUtf8(d.poga));
        const QStringList r = ProcesaRindas(w);
        EXPECT_EQ(srv.pieprasijumi().size(), 0) << d.poga;
        EXPECT_EQ(w->StatusBar1->text(), QString::fromUtf8(d.atteikums)) << d.poga;
        EXPECT_TRUE(r.contains(QString::fromUtf8(d.atteikums))) << r.join('\n').toStdString();
        EXPECT_FALSE(r.contains(QString::fromUtf8(d.izdevies))) << r.join('\n').toStdString();
        EXPECT_FALSE(irZime(d.zime)) << d.zime;
    }
    l.tick(QStringLiteral("Atļaut HTTP bez TLS"), true);
    w->lstProcess->clear();
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_EQ(srv.pieprasijumi().size(), 1);
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pasūtījumu saņemti"));
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("Pasūtījumi saņemti !!!"));
    EXPECT_TRUE(irZime("LastReceive"));
}

// An orders run that wrote none, its one order refused: the status gives the count with the error,
// not the run's success text, and no run mark is left.
TEST_F(WooCommerceSutisana, AnOrderNotWrittenIsToldAsAFailure) {
    testlib::WooServeris srv;
    srv.lapa(1, QJsonArray{QJsonObject{{QStringLiteral("id"), 71}}});
    TWWWWooCommerce* w = AtvertVeikalam(srv);
    ASSERT_NE(w, nullptr);
    klerks.on(w).press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    const QStringList r = ProcesaRindas(w);
    const QString beigas = QStringLiteral("E-veikals : 1 pasūtījumi ierakstīti 0, jau bija 0, ar kļūdu 1");
    EXPECT_EQ(w->StatusBar1->text(), beigas);
    EXPECT_TRUE(r.contains(QStringLiteral("Pasūtījums bez numura netika ierakstīts")))
        << r.join('\n').toStdString();
    EXPECT_FALSE(r.contains(QStringLiteral("Pasūtījumu saņemti"))) << r.join('\n').toStdString();
    EXPECT_FALSE(irZime("LastReceive"));
}

// "Sūtīt zovade un grupas" with every default to a shop that has none of the demonstration groups'
// categories: their goods would point at categories the shop does not have; they stay home and the
// clerk is told. A group the shop takes gets its goods sent into it; one the shop
// refuses keeps its goods back too.
TEST_F(WooCommerceSutisana, NoGoodsGoIntoACategoryTheShopDidNotGet) {
    testlib::WooServeris srv;
    const QString kat = QStringLiteral("POST /wp-json/wc/v3/products/categories");
    srv.atbilde(kat + QStringLiteral(" Piens tīmeklī"), 201,
                QStringLiteral("{\"id\":57,\"name\":\"Piens tīmeklī\"}"));
    srv.atbilde(kat + QStringLiteral(" Maize tīmeklī"), 500,
                QStringLiteral("{\"code\":\"internal_server_error\"}"));
    srv.atbilde(QStringLiteral("POST /wp-json/wc/v3/products"), 201, QStringLiteral("{\"id\":345}"));
    for (const char* kods : {"01", "02", "0101", "0102"})
        srv.atbilde(kat + QLatin1Char('/') + QLatin1String(kods), 404,
                    QStringLiteral("{\"code\":\"woocommerce_rest_term_invalid\"}"));
    TWWWWooCommerce* w = AtvertVeikalam(srv);
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    const auto produkti = [&] {
        QStringList r;
        for (const QJsonObject& o : srv.pieprasijumi()) {
            const QString p = o.value(QStringLiteral("path")).toString();
            if (p.startsWith(QLatin1String("/wp-json/wc/v3/products?")))
                r << QJsonDocument::fromJson(o.value(QStringLiteral("body")).toString().toUtf8())
                         .object()
                         .value(QStringLiteral("name"))
                         .toString();
        }
        return r;
    };
    const int demoPreces = db::scalar<int>(
        c(), QStringLiteral(
                 "SELECT COUNT(*) FROM N_KLPREC P JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA "
                 "WHERE P.ISN > 1 AND COALESCE(G.GRUPKOD, '') <> '' AND COALESCE(P.WEB_NESUTIT, 'F') = 'F' "
                 "AND COALESCE(G.WEB_NESUTIT, 'F') = 'F'"));
    ASSERT_GT(demoPreces, 0);

    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    QStringList r = ProcesaRindas(w);
    EXPECT_EQ(produkti(), QStringList()) << r.join('\n').toStdString();
    EXPECT_TRUE(
        r.contains(QStringLiteral("Prece izlaista, tās preču grupa (WooCommerce ID 0101) nav e-veikalā : "
                                  "4750000000017 Piens 2,5% 1 l")))
        << r.join('\n').toStdString();
    const QString beigas =
        QStringLiteral("1. E-veikals: preces netika sūtītas (%1), to preču grupas nav e-veikalā")
            .arg(demoPreces);
    EXPECT_EQ(w->StatusBar1->text(), beigas);
    EXPECT_FALSE(r.contains(QStringLiteral("Zovade un grupas aizsūtītas"))) << r.join('\n').toStdString();
    EXPECT_FALSE(irZime("LastZovade"));
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS7 IS NOT NULL")), 0);

    // two groups of the firm's own: the one the shop takes carries its goods there
    for (const QString& sql :
         {QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (9201, 'Piens tīmeklī', 0)"),
          QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (9202, 'Maize tīmeklī', 0)"),
          QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = 9201 WHERE ISN = 2"),
          QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = 9202 WHERE ISN = 6")})
        db::Query(c(), sql).exec();
    c().shared().commitRetaining();
    w->lstProcess->clear();
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    r = ProcesaRindas(w);
    EXPECT_EQ(produkti(), QStringList{QStringLiteral("Piens 2,5% 1 l")}) << r.join('\n').toStdString();
    for (const QJsonObject& o : srv.pieprasijumi())
        if (o.value(QStringLiteral("path")).toString().startsWith(QLatin1String("/wp-json/wc/v3/products?")))
            EXPECT_EQ(
                QJsonDocument(QJsonDocument::fromJson(o.value(QStringLiteral("body")).toString().toUtf8())
                                  .object()
                                  .value(QStringLiteral("categories"))
                                  .toArray())
                    .toJson(QJsonDocument::Compact),
                QByteArray("[{\"id\":57}]"));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT ARTIKULS7 FROM N_KLPREC WHERE ISN = 2")),
              QStringLiteral("345"));
    EXPECT_EQ(db::scalar<QString>(
                  c(), QStringLiteral("SELECT COALESCE(GRUPKOD, '') FROM N_PRGRUP WHERE ISN = 9202")),
              QString());
    EXPECT_TRUE(r.contains(QStringLiteral(
        "Kļūda 500 preču grupai Maize tīmeklī Paziņojums :{\"code\":\"internal_server_error\"}")))
        << r.join('\n').toStdString();
    EXPECT_TRUE(r.contains(
        QStringLiteral("E-veikals : 1 preces jaunas 1, labotas 0, ar kļūdu %1").arg(demoPreces - 2)))
        << r.join('\n').toStdString();
    // the goods of the group the shop refused are held back too, and counted in the same closing line
    EXPECT_EQ(w->StatusBar1->text(),
              QStringLiteral("1. E-veikals: preces netika sūtītas (%1), to preču grupas nav e-veikalā, un 1 "
                             "bez preču grupas koda")
                  .arg(demoPreces - 2));
    // the group the shop refused has no id: its goods wait for it, as goods of a group without one do
    EXPECT_TRUE(r.contains(QStringLiteral("Zovade bez grupas koda : 4750000000055 Rudzu maize 800 g")))
        << r.join('\n').toStdString();
    EXPECT_FALSE(irZime("LastZovade"));
}

// "Sūtīt zovade un grupas" with new goods the shop cannot be given a category for: two of the group the
// firm keeps for goods without one ("Nav noteikts", no shop code) and one in no group at all. None of
// them is sent; each is told on a line of its own in the process log, never in a box that holds the run
// up, and all three are counted among the goods not sent, with no run mark; the goods item of a group the
// shop has goes.
TEST_F(WooCommerceSutisana, GoodsWithoutAGroupCodeAreLoggedAndCounted) {
    testlib::WooServeris srv;
    srv.atbilde(QStringLiteral("POST /wp-json/wc/v3/products"), 201, QStringLiteral("{\"id\":345}"));
    for (const char* sql :
         {"UPDATE N_PRGRUP SET WEB_NESUTIT = 'T' WHERE ISN > 1", "UPDATE N_KLPREC SET WEB_NESUTIT = 'T'",
          "INSERT INTO N_PRGRUP (ISN, GNOS, GRUPKOD, ISPARENT) VALUES (9401, 'Piens veikalā', '57', 0)",
          "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, PARDCENA1) VALUES (99401, 1, 'Piens 2%', "
          "'30001', 1.1)",
          "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, PARDCENA1) VALUES (99402, 1, 'ET-101', "
          "'ET-101', 2)",
          "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, PARDCENA1) VALUES (99403, NULL, 'Bez "
          "grupas', "
          "'ET-102', 3)",
          "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, PARDCENA1) VALUES (99404, 9401, 'Kefīrs', "
          "'30002', 1.4)"})
        db::Query(c(), QString::fromUtf8(sql)).exec();
    c().shared().commitRetaining();
    TWWWWooCommerce* w = AtvertVeikalam(srv);
    ASSERT_NE(w, nullptr);
    const qsizetype zinas = klerks.shown().size();
    klerks.on(w).press(QStringLiteral("Sūtīt zovade un grupas"));
    const QStringList r = ProcesaRindas(w);
    EXPECT_EQ(klerks.shown().size(), zinas) << klerks.shown().join('|').toStdString();
    for (const char* kas : {"30001 Piens 2%", "ET-101 ET-101", "ET-102 Bez grupas"})
        EXPECT_TRUE(r.contains(QStringLiteral("Zovade bez grupas koda : ") + QString::fromUtf8(kas)))
            << kas << '\n'
            << r.join('\n').toStdString();
    QStringList produkti;
    for (const QJsonObject& o : srv.pieprasijumi())
        if (o.value(QStringLiteral("path")).toString().startsWith(QLatin1String("/wp-json/wc/v3/products?")))
            produkti << QJsonDocument::fromJson(o.value(QStringLiteral("body")).toString().toUtf8())
                            .object()
                            .value(QStringLiteral("name"))
                            .toString();
    EXPECT_EQ(produkti, QStringList{QStringLiteral("Kefīrs")});
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT ARTIKULS7 FROM N_KLPREC WHERE ISN = 99404")),
              QStringLiteral("345"));
    EXPECT_EQ(w->StatusBar1->text(),
              QStringLiteral("1. E-veikals: preces netika sūtītas (3), tām nav preču grupas koda"))
        << r.join('\n').toStdString();
    EXPECT_FALSE(irZime("LastZovade"));
}

// What the shop answers that is not its own success: its error status, a page of HTML or bytes that are
// no JSON with 200, or nothing at all (the shop gone). The goods, the groups and the stock sent to it
// are then told as not taken, with how many, never as sent: no run mark, no shop id kept; the same
// shop answering as its interface does takes them and the run ends as sent.
TEST_F(WooCommerceSutisana, WhatTheShopDidNotTakeIsToldAsNotTaken) {
    testlib::PostServeris srv;
    ASSERT_TRUE(srv.tls());
    const QString produkti = QStringLiteral("/wp-json/wc/v3/products");
    const QStringList grupuKodi = [&] {
        QStringList r;
        db::Query q(
            c(), QStringLiteral("SELECT DISTINCT GRUPKOD FROM N_PRGRUP WHERE COALESCE(GRUPKOD, '') <> ''"));
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString().trimmed();
        return r;
    }();
    ASSERT_FALSE(grupuKodi.isEmpty());
    struct Atbilde {
        int statuss;
        const char* saturs;
        const char* tips;
    };
    const Atbilde kluda{500, "{\"code\":\"internal_server_error\",\"message\":\"Kļūda\"}",
                        "application/json"};
    const Atbilde html{200, "<html><body><h1>Veikals tiek atjaunots</h1></body></html>", "text/html"};
    const Atbilde nejega{200, "\x01\x02 nav JSON {", "application/json"};
    const auto grupas = [&](const Atbilde& a) {
        srv.atbilde(QStringLiteral("POST ") + produkti + QStringLiteral("/categories"), a.statuss,
                    QString::fromUtf8(a.saturs), QLatin1String(a.tips));
        for (const QString& k : grupuKodi)
            srv.atbilde(QStringLiteral("POST ") + produkti + QStringLiteral("/categories/") + k, a.statuss,
                        QString::fromUtf8(a.saturs), QLatin1String(a.tips));
    };
    const auto preces = [&](const Atbilde& jaunas, const Atbilde& labotas, const Atbilde& atlikumi) {
        srv.atbilde(QStringLiteral("POST ") + produkti, jaunas.statuss, QString::fromUtf8(jaunas.saturs),
                    QLatin1String(jaunas.tips));
        srv.atbilde(QStringLiteral("POST ") + produkti + QStringLiteral("/batch"), labotas.statuss,
                    QString::fromUtf8(labotas.saturs), QLatin1String(labotas.tips));
        srv.atbilde(QStringLiteral("PUT ") + produkti + QStringLiteral("/345"), atlikumi.statuss,
                    QString::fromUtf8(atlikumi.saturs), QLatin1String(atlikumi.tips));
    };
    const Atbilde grupaPienemta{200, "{\"id\":57,\"name\":\"Grupa\"}", "application/json"};
    const Atbilde jaunaPienemta{201, "{\"id\":345,\"name\":\"Prece\"}", "application/json"};
    const Atbilde pakaPienemta{200, "{\"update\":[{\"id\":345,\"name\":\"Prece\"}]}", "application/json"};
    // a batch answered 200 whose item the shop refused inside it
    const Atbilde pakaAtteikta{
        200, "{\"update\":[{\"id\":0,\"error\":{\"code\":\"woocommerce_rest_product_invalid_id\"}}]}",
        "application/json"};
    const Atbilde atlikumsPienemts{200, "{\"id\":345,\"stock_quantity\":3}", "application/json"};
    // a port nothing listens on: the shop is gone
    const QString prom = [] {
        testlib::PostServeris beigts;
        return beigts.adrese();
    }();

    TWWWWooCommerce* w = AtvertVeikalam(srv);
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    const auto atsauces = [&] {
        return db::scalar<int>(c(),
                               QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS7 IS NOT NULL"));
    };
    const auto zime = [] {
        reg::RegKey k;
        return k.openKey(reg::root() + QStringLiteral("\\WWWWooCommerce"), false) &&
                       k.valueExists(QStringLiteral("LastZovade"))
                   ? k.readDateTime(QStringLiteral("LastZovade"))
                   : QDateTime();
    };
    const QDateTime pirmaDiena(QDate(2026, 12, 16), QTime(9, 5, 7));
    int diena = 0;
    const auto sutit = [&](const char* poga) {
        w->pulkstenis = [&, d = ++diena] { return pirmaDiena.addDays(d); };
        w->lstProcess->clear();
        l.press(QString::fromUtf8(poga));
        return ProcesaRindas(w);
    };

    // new goods: the groups taken, the goods not
    grupas(grupaPienemta);
    for (const Atbilde& a : {kluda, html, nejega}) {
        preces(a, a, a);
        const QStringList r = sutit("Sūtīt zovade un grupas");
        const QString kas = QString::fromUtf8(a.saturs) + QLatin1Char(' ') + QString::number(a.statuss);
        EXPECT_TRUE(
            w->StatusBar1->text().startsWith(QStringLiteral("1. E-veikals: preces netika pieņemtas (")))
            << w->StatusBar1->text().toStdString() << " / " << kas.toStdString() << "\n"
            << r.join("\n").toStdString();
        EXPECT_EQ(r.last(), w->StatusBar1->text());
        EXPECT_FALSE(r.contains(QStringLiteral("Zovade un grupas aizsūtītas"))) << r.join('\n').toStdString();
        EXPECT_EQ(r.filter(QRegularExpression(
                               QStringLiteral("^E-veikals : 1 preces jaunas 0, labotas 0, ar kļūdu [1-9]")))
                      .size(),
                  1)
            << r.join('\n').toStdString();
        EXPECT_EQ(atsauces(), 0);
        EXPECT_FALSE(zime().isValid());
    }
    // taken as the shop's interface answers: sent, each goods item with its id
    preces(jaunaPienemta, pakaPienemta, atlikumsPienemts);
    QStringList r = sutit("Sūtīt zovade un grupas");
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("Zovade un grupas aizsūtītas !!!"))
        << r.join('\n').toStdString();
    const int n = atsauces();
    ASSERT_GT(n, 0);
    EXPECT_TRUE(r.contains(QStringLiteral("E-veikals : 1 preces jaunas %1, labotas 0, ar kļūdu 0").arg(n)))
        << r.join('\n').toStdString();
    const QDateTime nosutits = zime();
    EXPECT_EQ(nosutits, pirmaDiena.addDays(diena));
    r = sutit("Sūtīt atlikumus un cenas");
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("Atlikumi aizsūtīti !!!")) << r.join('\n').toStdString();

    // changes of goods the shop has, and their stock, to a shop that does not take them
    const struct {
        Atbilde grupa, prece, atlikums;
        QString adrese;
    } atteikumi[] = {
        {kluda, kluda, kluda, srv.adrese()},
        {html, html, html, srv.adrese()},
        {nejega, nejega, nejega, srv.adrese()},
        {grupaPienemta, pakaAtteikta, html, srv.adrese()},
        {grupaPienemta, pakaPienemta, pakaPienemta, prom},
    };
    for (const auto& a : atteikumi) {
        grupas(a.grupa);
        preces(a.prece, a.prece, a.atlikums);
        l.type(QStringLiteral("edWebAdrese"), a.adrese);
        const QString kas = a.adrese + QLatin1Char(' ') + QString::fromUtf8(a.prece.saturs);
        r = sutit("Sūtīt zovade un grupas");
        EXPECT_EQ(w->StatusBar1->text(),
                  QStringLiteral("1. E-veikals: preces netika pieņemtas (%1 no %1)").arg(n))
            << w->StatusBar1->text().toStdString() << " / " << kas.toStdString() << "\n"
            << r.join("\n").toStdString();
        EXPECT_TRUE(
            r.contains(QStringLiteral("E-veikals : 1 preces jaunas 0, labotas 0, ar kļūdu %1").arg(n)))
            << w->StatusBar1->text().toStdString() << " / " << kas.toStdString() << "\n"
            << r.join("\n").toStdString();
        if (a.grupa.statuss != 200 || a.adrese == prom)
            EXPECT_EQ(r.filter(QStringLiteral("1. E-veikals: preču grupas netika pieņemtas (")).size(), 1)
                << r.join('\n').toStdString();
        EXPECT_FALSE(r.contains(QStringLiteral("Zovade un grupas aizsūtītas"))) << r.join('\n').toStdString();
        // the shop's success status with an answer not its own is told as not taken, never as its error
        const auto bezKludas200 = [&](const char* kas, int statuss) {
            EXPECT_TRUE(r.filter(QStringLiteral("Kļūda 200")).isEmpty()) << kas << '\n'
                                                                         << r.join('\n').toStdString();
            if (a.adrese != prom && statuss == 200)
                EXPECT_FALSE(r.filter(QStringLiteral("netika pieņemt"))
                                 .filter(QStringLiteral("veikala atbilde (200) nav apstiprinājums"))
                                 .isEmpty())
                    << kas << '\n'
                    << r.join('\n').toStdString();
        };
        bezKludas200("preces", a.prece.statuss);
        r = sutit("Sūtīt atlikumus un cenas");
        bezKludas200("atlikumi", a.atlikums.statuss);
        EXPECT_TRUE(
            w->StatusBar1->text().startsWith(QStringLiteral("1. E-veikals: atlikumi netika pieņemti (")))
            << w->StatusBar1->text().toStdString() << " / " << kas.toStdString() << "\n"
            << r.join("\n").toStdString();
        EXPECT_FALSE(r.contains(QStringLiteral("Atlikumi aizsūtīti"))) << r.join('\n').toStdString();
        EXPECT_EQ(zime(), nosutits);
    }
}

} // namespace
