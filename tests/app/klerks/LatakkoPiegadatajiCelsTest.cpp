// The feeds window's readers pressed against the suppliers' stand-ins over HTTPS: the token form, the
// literal article query, each reader keeping the other feeds' rows, a day's file serving the second
// run without a request, failed downloads leaving no day's file, the save of all three feeds, and the
// daily run with one feed failing.
#include "exchange/feeds/LatakkoImportsForm.h"
#include "platform/net/HttpClient.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/RiepuPiegadataji.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

namespace {

const char* kRakstiJson = R"([
 {"ArticleId": 7001, "Width": 205, "AspectRatio": 55, "Diameter": 16, "MainGroupId": 1, "MainGroupName": "Summer",
  "BrandName": "Nokian", "PatternModelText": "Hakka", "LoadIndex": "91", "SpeedIndex": "V", "ArticleText": "x",
  "NetPrice": 50, "QuantityAvailable": 6, "Weight": 8, "ImageId": "7001"},
 {"ArticleId": 7002, "Width": 195, "AspectRatio": 65, "Diameter": 15, "MainGroupId": 1, "MainGroupName": "Summer",
  "BrandName": "Nokian", "PatternModelText": "Line", "LoadIndex": "88", "SpeedIndex": "H", "ArticleText": "x",
  "NetPrice": 40, "QuantityAvailable": 3, "Weight": 7, "ImageId": null}])";

const char* kRiepuZonaXml =
    "<items><item><code>RZ-1</code><platums>225</platums><augstums>45</augstums><diametrs>17</diametrs>"
    "<razotajs>Michelin</razotajs><name>225/45R17 94W X</name><stock_amount>4</stock_amount>"
    "<discount>80</discount><subgroup>Pilot</subgroup><sezona>Vasaras</sezona></item><item><code>RZ-2</code>"
    "<platums>235</platums><augstums>45</augstums><diametrs>18</diametrs><razotajs>Michelin</razotajs>"
    "<name>235/45R18 98W "
    "X</name><stock_amount>5</stock_amount><discount>90</discount><subgroup>Pilot</subgroup>"
    "<sezona>Vasaras</sezona></item></items>";

const char* kEgzotikaXml =
    "<offers><offer><id>EG-1</id><FullParams>175/65R14</FullParams><mtitle>Kama</mtitle><model>Euro</model>"
    "<title>Kama Euro "
    "82T</title><season>Winter</season><price>60.5</price><rstock>7</rstock></offer></offers>";

class LatakkoPiegadatajiCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        // the day's files go to this test's own report folder
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
        ASSERT_TRUE(s.tls());
        klients.caFile = s.sertifikats();
        s.latakko(QString::fromUtf8(kRakstiJson));
        s.riepuZona(QString::fromUtf8(kRiepuZonaXml));
        s.egzotika(QString::fromUtf8(kEgzotikaXml));
        s.atbilde(QStringLiteral("GET /api/articleImageBig/7001"), 200, QStringLiteral("IMG7001"),
                  QStringLiteral("image/png"));
    }
    TLatakkoImports* Atvert() {
        QWidget* preces = KlerkaDiena::Atvert(
            {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
        if (!preces) return nullptr;
        QAction* a = testlib::WindowDriver::menuItem(
            preces->findChild<QMenuBar*>(),
            {QStringLiteral("Datu imports/eksports"), QStringLiteral("Imports no Latakko, RiepuZona")});
        if (!a) return nullptr;
        a->trigger();
        QApplication::processEvents();
        TLatakkoImports* w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* l = dynamic_cast<TLatakkoImports*>(t); l && l->isVisible()) w = l;
        if (!w) return nullptr;
        testlib::showAndSettle(w);
        w->Klients = &klients;
        // the settings as the clerk types them, on the settings tab
        w->pgLapas->setCurrentIndex(1);
        testlib::Window l = klerks.on(w);
        l.type(QStringLiteral("edLatakkoUserName"), QStringLiteral(" birojs"));
        l.type(QStringLiteral("edLatakkoParole"), QStringLiteral("p&ss=1"));
        l.type(QStringLiteral("edLatakkoHTTP"), s.adrese());
        l.type(QStringLiteral("edLatakkoBildes"), s.adrese());
        l.type(QStringLiteral("edRiepuZonaUserName"), QStringLiteral("rz@birojs.lv"));
        l.type(QStringLiteral("edRiepuZonaParole"), QStringLiteral("slepens&1"));
        l.type(QStringLiteral("edRiepuZonaHTTP"), s.adrese());
        l.type(QStringLiteral("edEgzotikaHTTP"), s.adrese() + QStringLiteral("/egzotika.xml"));
        for (int i = 0; i < 3; ++i) {
            QComboBox* c = i == 0   ? w->cmbLatakkoAtlikumuPZ
                           : i == 1 ? w->cmbRiepuZonaAtlikumuPZ
                                    : w->cmbEgzotikaAtlikumuPZ;
            l.select(c->objectName(), c->itemText(i + 1));
            pz[i] = c->currentData().toInt();
        }
        w->pgLapas->setCurrentIndex(0);
        return w;
    }
    int skaits(const QString& sql) {
        db::Query q(c(), sql);
        q.open();
        return q.field(0).asInt();
    }
    QString zurnals(TLatakkoImports* w) {
        QStringList r;
        for (int i = 0; i < w->lstProcess->count(); ++i)
            r << w->lstProcess->item(i)->text().mid(15);
        return r.join(u'\n');
    }
    QStringList barotnes(TLatakkoImports* w) {
        QStringList r;
        for (const PiegadesIeraksts& i : LasitSarakstu(w->cdsSaraksts))
            r << i.ARTIKULS5;
        return r;
    }
    testlib::RiepuPiegadataji s;
    net::HttpClient klients;
    int pz[3] = {};
};

TEST_F(LatakkoPiegadatajiCels, ThreeReadersThenTheSave) {
    TLatakkoImports* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.press(QStringLiteral("Imports no Latakko API"));
    // the password grant, the user name sent without its blank, the password whole
    ASSERT_EQ(s.uz(QStringLiteral("POST /Token")).size(), 1) << zurnals(w).toStdString();
    const QJsonObject t = s.uz(QStringLiteral("POST /Token")).first();
    EXPECT_EQ(t.value(QStringLiteral("body")).toString(),
              QStringLiteral("grant_type=password&username=birojs&password=p%26ss%3D1&access_token="));
    EXPECT_EQ(testlib::PostServeris::galvene(t, QStringLiteral("Content-Type")),
              QStringLiteral("application/x-www-form-urlencoded"));
    const QJsonObject a = s.uz(QStringLiteral("GET /api/Articles")).value(0);
    EXPECT_EQ(a.value(QStringLiteral("path")).toString(),
              QStringLiteral(
                  "/api/Articles?OnlyStockItems_OnlyLocalStockItems_IncludeCarTyres_IncludeMotorcycleTyres_"
                  "IncludeTruckTyres_IncludeEarthmoverTyres_IncludeAlloyRims_IncludeSteelRims_"
                  "IncludeAccessories"));
    EXPECT_EQ(testlib::PostServeris::galvene(a, QStringLiteral("Authorization")),
              QStringLiteral("Bearer ") + QLatin1String(testlib::RiepuPiegadataji::kZetons));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT LATAKKO_CLIENTID FROM N_ISI2")),
              QStringLiteral(" birojs"));
    EXPECT_TRUE(QFile::exists(w->dienasFails("Latakko_", ".json")));
    l.press(QStringLiteral("No RiepuZona XML"));
    const QString rz =
        s.uz(QStringLiteral("GET /partnerproducts.xml")).value(0).value(QStringLiteral("path")).toString();
    EXPECT_EQ(rz, QStringLiteral("/partnerproducts.xml?email=rz%40birojs.lv&password=slepens%261"));
    EXPECT_FALSE(zurnals(w).contains(QLatin1String("slepens"))) << zurnals(w).toStdString();
    l.press(QStringLiteral("No Egzotika XML"));
    // each reader replaced only its own feed's rows; adjacent items both read
    EXPECT_EQ(barotnes(w), (QStringList{"7001", "7002", "RZ-1", "RZ-2", "EG-1"})) << zurnals(w).toStdString();
    EXPECT_EQ(w->chklGrupas->count(), 3);
    // the list kept in its file in the report folder
    db::MemTable kopija;
    kopija.loadFromFile(tmp.path() + QStringLiteral("/LatakkoImports.cds"));
    kopija.open();
    EXPECT_EQ(kopija.count(), 5);
    // a second Latakko run on the same day reads the day's file and sends nothing
    l.press(QStringLiteral("Imports no Latakko API"));
    EXPECT_EQ(s.uz(QStringLiteral("GET /api/Articles")).size(), 1);
    EXPECT_TRUE(zurnals(w).contains(QStringLiteral("Atrasts fails ") + w->dienasFails("Latakko_", ".json")));
    EXPECT_EQ(barotnes(w), (QStringList{"7001", "7002", "RZ-1", "RZ-2", "EG-1"}));
    l.press(QStringLiteral("Saglabāt preču sarakstā"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = %1").arg(pz[i])),
                  i == 2 ? 1 : 2)
            << zurnals(w).toStdString();
    // the new Latakko goods item got its picture from the picture service
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT BILDE FROM N_KLPREC WHERE ARTIKULS5 = '7001'")),
              QStringLiteral("IMG7001"));
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
}

// Error answers: no day's file, the feed's rows gone from the list, the error in the log; the
// daily run then keeps the failed feed's waybill as it was and refreshes the others.
TEST_F(LatakkoPiegadatajiCels, ErrorAnswersAndTheDailyRun) {
    TLatakkoImports* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    s.atbilde(QStringLiteral("POST /Token"), 401, QStringLiteral(R"({"error":"invalid_grant"})"),
              QStringLiteral("application/json"));
    l.press(QStringLiteral("Imports no Latakko API"));
    EXPECT_TRUE(
        zurnals(w).contains(QStringLiteral("Kļūda 401 ielasot preču sarakstu (1). Paziņojums:{\"error\":"
                                           "\"invalid_grant\"}")))
        << zurnals(w).toStdString();
    EXPECT_FALSE(QFile::exists(w->dienasFails("Latakko_", ".json")));
    s.atbilde(QStringLiteral("GET /partnerproducts.xml"), 500, QStringLiteral("kļūda"));
    l.press(QStringLiteral("No RiepuZona XML"));
    EXPECT_FALSE(QFile::exists(w->dienasFails("RiepuZona_", ".xml")));
    EXPECT_TRUE(zurnals(w).contains(QStringLiteral("Kļūda ielasot datus no RiepuZona. Rinda :")));
    EXPECT_FALSE(zurnals(w).contains(QLatin1String("slepens")));
    // the RiepuZona waybill holds yesterday's stock; the daily run with RiepuZona still failing
    db::Query(c(), QStringLiteral("UPDATE O_PAVADZ SET DAT_SANEM = '01.02.2020' WHERE ISN = %1").arg(pz[1]))
        .exec();
    c().shared().commitRetaining();
    const int rzRindas =
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = %1").arg(pz[1]));
    s.atbilde(QStringLiteral("POST /Token"), 200, QStringLiteral(R"({"access_token":"tok-7Qx"})"),
              QStringLiteral("application/json"));
    EXPECT_TRUE(w->DienasApmaina());
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = %1").arg(pz[0])), 2)
        << zurnals(w).toStdString();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = %1").arg(pz[1])),
              rzRindas);
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT DAT_SANEM FROM O_PAVADZ WHERE ISN = %1").arg(pz[1])),
        QStringLiteral("01.02.2020"));
    EXPECT_TRUE(zurnals(w).contains(
        QStringLiteral("RiepuZona: datus neizdevās ielasīt, tās atlikumu pavadzīme netiek mainīta")));
}

// A RiepuZona answer cut after its first item: refused with a box naming the day's file, kept as no
// day's file (the next run asks again), and the daily save leaves the feed's waybill as it was.
TEST_F(LatakkoPiegadatajiCels, ACutFeedIsRefusedBeforeAnythingIsDeleted) {
    TLatakkoImports* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    const auto rindas = [&] {
        return skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = %1").arg(pz[1]));
    };
    // yesterday's whole feed: its two tyres on the waybill
    EXPECT_TRUE(w->DienasApmaina()) << zurnals(w).toStdString();
    ASSERT_EQ(rindas(), 2) << zurnals(w).toStdString();
    for (const char* f : {"Latakko_", "RiepuZona_", "Egzotika_"})
        QFile::remove(w->dienasFails(f, f[0] == 'L' ? ".json" : ".xml"));
    // today's answer is cut after its first item
    const QString viss = QString::fromUtf8(kRiepuZonaXml);
    s.riepuZona(viss.left(viss.indexOf(QLatin1String("<item><code>RZ-2"))));
    const qsizetype kastes = klerks.shown().size();
    l.press(QStringLiteral("No RiepuZona XML"));
    ASSERT_EQ(klerks.shown().size(), kastes + 1);
    EXPECT_TRUE(klerks.shown().last().startsWith(QStringLiteral("Failā RiepuZona_")))
        << klerks.shown().last().toStdString();
    EXPECT_FALSE(QFile::exists(w->dienasFails("RiepuZona_", ".xml")));
    EXPECT_TRUE(w->DienasApmaina());
    EXPECT_EQ(rindas(), 2) << zurnals(w).toStdString();
    EXPECT_TRUE(zurnals(w).contains(
        QStringLiteral("RiepuZona: datus neizdevās ielasīt, tās atlikumu pavadzīme netiek mainīta")));
}

} // namespace
