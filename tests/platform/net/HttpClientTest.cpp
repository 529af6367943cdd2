#include "platform/net/HttpClient.h"
#include "tests/peers/FtpServeris.h"
#include "tests/peers/PostServeris.h"
#include "tests/platform/net/VietejaisHttp.h"
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

TEST(HttpClient, GetArVaicajumuStatusuUnSaturu) {
    testlib::VietejaisHttp s;
    ASSERT_GT(s.port(), 0);
    s.marsruts("/vk/ecb.xml?date=20250102", 200, "<ok/>");
    s.marsruts("/kluda", 500, "iekšēja kļūda");
    net::HttpClient h;
    const net::HttpResponse r =
        h.get(s.adrese() + "/vk/ecb.xml", {{"date", "20250102"}}, {{"Accept", "application/xml"}});
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "<ok/>");
    const net::HttpResponse k = h.get(s.adrese() + "/kluda");
    EXPECT_FALSE(k.ok());
    EXPECT_EQ(k.status, 500);
    EXPECT_EQ(k.reason(), "HTTP 500");
    EXPECT_EQ(QString::fromUtf8(k.body), QString::fromUtf8("iekšēja kļūda"));
    // values are encoded, so a value cannot add a parameter of its own
    h.get(s.adrese() + "/x", {{"a", "1&b=2 3"}});
    EXPECT_EQ(s.pieprasijumi().last(), "/x?a=1%26b%3D2%203");
    // after a followed redirect the headers are those of the answer, not also the redirect's
    s.marsruts("/vecs", 302, "/jauns");
    s.marsruts("/jauns", 200, "<jauns/>");
    const net::HttpResponse p = h.get(s.adrese() + "/vecs");
    EXPECT_EQ(p.body, "<jauns/>");
    int tipi = 0;
    for (const auto& [k, v] : p.headers) {
        EXPECT_NE(k, "Location");
        if (k == "Content-Type") ++tipi;
    }
    EXPECT_EQ(tipi, 1);
}

TEST(HttpClient, NeatbildosasAdresesKlumsIrTeksts) {
    net::HttpClient h;
    h.connectTimeoutSeconds = 2;
    h.totalTimeoutSeconds = 3;
    const net::HttpResponse r = h.get("http://127.0.0.1:1/nekas");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(h.get("nav adrese").ok());
}

// A transport failure reaches the clerk in his words, naming the server; the library's own words
// stay beside them for the error log.
TEST(HttpClient, TransportFailuresInTheClerksWords) {
    testlib::PostServeris tls;
    testlib::PostServeris atklats(false);
    for (testlib::PostServeris* s : {&tls, &atklats}) {
        s->atbilde("POST /nomet", -2, "");
        s->atbilde("POST /lena", -1, "4");
    }
    const struct {
        const char* kas;
        std::function<net::HttpResponse(net::HttpClient&)> pieprasit;
        const char* vardi;
    } gadijumi[] = {
        {"closed port", [](net::HttpClient& h) { return h.get("http://127.0.0.1:1/nekas"); },
         "serveris 127.0.0.1 nepieņem savienojumu"},
        {"dropped with no answer",
         [&](net::HttpClient& h) { return h.post(atklats.adrese() + "/nomet", "x", "text/plain"); },
         "serveris 127.0.0.1 aizvēra savienojumu, neko neatbildējis"},
        {"slower than the time-out",
         [&](net::HttpClient& h) { return h.post(atklats.adrese() + "/lena", "x", "text/plain"); },
         "serveris 127.0.0.1 neatbildēja paredzētajā laikā"},
        {"a certificate of no trusted authority",
         [&](net::HttpClient& h) { return h.post(tls.adrese() + "/nomet", "x", "text/plain"); },
         "servera 127.0.0.1 sertifikāts netika atzīts"},
        {"plain http where only https may go",
         [&](net::HttpClient& h) {
             h.httpsOnly = true;
             return h.post(atklats.adrese() + "/nomet", "x", "text/plain");
         },
         "adresei jāsākas ar https://"},
    };
    for (const auto& g : gadijumi) {
        net::HttpClient h;
        h.connectTimeoutSeconds = 2;
        h.totalTimeoutSeconds = 1;
        const net::HttpResponse r = g.pieprasit(h);
        EXPECT_EQ(r.status, 0) << g.kas;
        EXPECT_EQ(r.error.toStdString(), std::string(g.vardi)) << g.kas;
        EXPECT_EQ(r.reason(), r.error) << g.kas;
        EXPECT_FALSE(r.detail.isEmpty()) << g.kas;
        EXPECT_NE(r.detail, r.error) << g.kas;
    }
    EXPECT_TRUE(atklats.pieprasijumi().size() == 2) << "the https-only request reached the plain server";
}

// An address of another protocol, which libcurl would read as readily (a local file, FTP), is refused
// before anything is read, whatever the method.
TEST(HttpClient, OnlyWebAddressesAreFetched) {
    QTemporaryDir d;
    QFile f(d.filePath("slepens.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("slepens") == 7);
    f.close();
    net::HttpClient h;
    for (const QString& adrese :
         {QUrl::fromLocalFile(f.fileName()).toString(), QStringLiteral("FILE://") + f.fileName(),
          QStringLiteral("ftp://127.0.0.1:1/x")}) {
        for (const net::HttpResponse& r : {h.get(adrese), h.post(adrese, "x", "text/plain"),
                                           h.put(adrese, "x", "text/plain"), h.del(adrese)}) {
            EXPECT_EQ(r.status, 0) << adrese.toStdString();
            EXPECT_TRUE(r.body.isEmpty()) << adrese.toStdString() << " was read: " << r.body.toStdString();
            EXPECT_TRUE(r.error.startsWith("Adrese nav http vai https")) << r.error.toStdString();
        }
    }
    // nor is a web peer's redirect to an FTP server followed
    testlib::FtpServeris ftp(d.filePath("ftp"), "u", "p");
    ASSERT_GT(ftp.port(), 0);
    QFile x(ftp.sakne() + "/x.txt");
    ASSERT_TRUE(x.open(QIODevice::WriteOnly) && x.write("no ftp") == 6);
    x.close();
    testlib::VietejaisHttp s;
    s.marsruts("/uz_ftp", 302, QStringLiteral("ftp://u:p@127.0.0.1:%1/x.txt").arg(ftp.port()));
    const net::HttpResponse r = h.get(s.adrese() + "/uz_ftp");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.body, "no ftp") << "the redirect to FTP was followed";
}

TEST(HttpClient, PostOverVerifiedTls) {
    testlib::PostServeris s;
    ASSERT_TRUE(s.tls());
    ASSERT_GT(s.port(), 0);
    s.atbilde("POST /forma", 201, "{\"id\":\"{1}\"}", "application/json", "nr=([0-9]+)");
    s.atbilde("POST /lena", -1, "4");
    net::HttpClient h;
    h.caFile = s.sertifikats();
    h.httpsOnly = true;
    const QByteArray forma = "nr=17&v%C4%81rds=%C5%A0%C4%AB+x%26y";
    const net::HttpResponse r = h.post(s.adrese() + "/forma", forma, "application/x-www-form-urlencoded",
                                       {{"Accept", "text/html, */*"}, {"User-Agent", "Zovade"}});
    EXPECT_TRUE(r.ok()) << r.reason().toStdString();
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(r.body, "{\"id\":\"17\"}");
    ASSERT_EQ(s.pieprasijumi().size(), 1);
    const QJsonObject p = s.pieprasijumi().first();
    EXPECT_EQ(p.value("body").toString().toUtf8(), forma);
    EXPECT_EQ(testlib::PostServeris::galvene(p, "Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(testlib::PostServeris::galvene(p, "Accept"), "text/html, */*");
    EXPECT_EQ(testlib::PostServeris::galvene(p, "User-Agent"), "Zovade");
    // a JSON body goes as it is
    h.post(s.adrese() + "/forma", R"({"a":"ā"})", "application/json");
    EXPECT_EQ(s.pieprasijumi().last().value("body").toString(), QString::fromUtf8(R"({"a":"ā"})"));

    // an answer slower than the time-out is a failure with a reason, not an empty success
    h.totalTimeoutSeconds = 1;
    const net::HttpResponse lens = h.post(s.adrese() + "/lena", "x", "text/plain");
    EXPECT_FALSE(lens.ok());
    EXPECT_EQ(lens.status, 0);
    EXPECT_FALSE(lens.error.isEmpty());

    // without the stand-in's certificate it is refused before anything is sent
    const qsizetype pirms = s.pieprasijumi().size();
    net::HttpClient svesais;
    const net::HttpResponse atteikts = svesais.post(s.adrese() + "/forma", "nr=1", "text/plain");
    EXPECT_FALSE(atteikts.ok());
    EXPECT_EQ(atteikts.status, 0);
    EXPECT_EQ(s.pieprasijumi().size(), pirms);
    // plain http is refused when only https may carry the body
    testlib::PostServeris atklats(false);
    atklats.atbilde("POST /forma", 200, "ok");
    EXPECT_FALSE(h.post(atklats.adrese() + "/forma", "nr=1", "text/plain").ok());
    EXPECT_TRUE(atklats.pieprasijumi().isEmpty());
}

// A DELETE goes without a body and with its headers; a stand-in that asks for basic authentication
// refuses one without it.
TEST(HttpClient, DeleteWithItsHeaders) {
    testlib::PostServeris s(false);
    s.prasitPieeju("lietotajs", "parole");
    s.atbilde("DELETE /dok/17", 204, "");
    net::HttpClient h;
    EXPECT_EQ(h.del(s.adrese() + "/dok/17").status, 401);
    const QString pieeja = "Basic " + QString::fromLatin1(QByteArray("lietotajs:parole").toBase64());
    const net::HttpResponse r = h.del(s.adrese() + "/dok/17", {{"Authorization", pieeja}});
    EXPECT_TRUE(r.ok()) << r.reason().toStdString();
    EXPECT_EQ(r.status, 204);
    ASSERT_EQ(s.pieprasijumi().size(), 2);
    const QJsonObject p = s.pieprasijumi().last();
    EXPECT_EQ(p.value("method").toString(), "DELETE");
    EXPECT_EQ(p.value("path").toString(), "/dok/17");
    EXPECT_EQ(p.value("body").toString(), "");
    EXPECT_EQ(testlib::PostServeris::galvene(p, "Authorization"), pieeja);
    EXPECT_FALSE(h.del("nav adrese").ok());
}

// An answer longer than the caller's limit is no answer: an error naming the limit, no body kept; one of
// exactly the limit passes. So whether the peer sends its length first, sends the answer in chunks or
// only ends the connection: without a length nothing stops it before its bytes arrive.
TEST(HttpClient, AnswerOverItsLimitIsRefused) {
    using G = testlib::VietejaisHttp::Garums;
    testlib::VietejaisHttp s;
    ASSERT_GT(s.port(), 0);
    const struct {
        G garums;
        const char* vards;
    } veidi[] = {{G::Zinams, "with its length"}, {G::Gabalos, "chunked"}, {G::LidzBeigam, "up to its end"}};
    for (const auto& v : veidi) {
        SCOPED_TRACE(v.vards);
        s.marsruts("/liels", 200, QString(5000, QLatin1Char('x')), v.garums);
        s.marsruts("/mazs", 200, QStringLiteral("<mazs/>"), v.garums);
        net::HttpClient h;
        EXPECT_EQ(h.get(s.adrese() + "/mazs").body, "<mazs/>");
        h.maxBodyBytes = 4999;
        const net::HttpResponse r = h.get(s.adrese() + "/liels");
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.body.size(), 0);
        EXPECT_TRUE(r.error.contains("4999")) << r.error.toStdString();
        h.maxBodyBytes = 5000;
        const net::HttpResponse pilns = h.get(s.adrese() + "/liels");
        EXPECT_TRUE(pilns.ok()) << pilns.reason().toStdString();
        EXPECT_EQ(pilns.body.size(), 5000);
    }
}
