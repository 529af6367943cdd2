#include "platform/net/HttpClient.h"
#include "tests/platform/net/VietejaisHttp.h"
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
