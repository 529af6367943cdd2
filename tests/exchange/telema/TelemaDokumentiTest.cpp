// The operator's readers and value forms as tables, its envelopes, the log file's lines and the
// settings' round trip with the secret kept protected.
#include "common/data/LietotajaAizsardziba.h"
#include "exchange/telema/TelemaApmaina.h"
#include "exchange/telema/TelemaDokuments.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/TempDir.h"
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// An element that is absent, self-closing or without a matching end tag reads as an empty string,
// so a caller cannot tell these cases from an empty element. The raw reader also leaves entities
// undecoded; decoding is the separate step checked at the end.
TEST(TelemaLasitaji, ElementsAsTheReaderFindsThem) {
    struct Gadijums {
        const char* xml;
        const char* vards;
        const char* vertiba;
    };
    const Gadijums gadijumi[] = {
        {"<SellerParty><RegNum>1</RegNum></SellerParty>", "RegNum", "1"},
        {"<RegNumber>1</RegNumber>", "RegNum", ""}, // its start tag matches, no end tag of RegNum follows
        {"<RegNum/><Name>A</Name>", "RegNum", ""},  // self-closing
        {"<GTIN schemeId=\"EAN\">4750000000017</GTIN>", "GTIN", "4750000000017"},
        {"<Name>A &amp; B</Name>", "Name", "A &amp; B"}, // entities as they stand
        {"<DocumentNum>12</DocumentNum>", "DocumentSerialNum", ""},
    };
    for (const Gadijums& g : gadijumi)
        EXPECT_EQ(XMLVertiba(QString::fromUtf8(g.xml), QString::fromLatin1(g.vards)),
                  QString::fromUtf8(g.vertiba))
            << g.xml;
    // Entities must be decoded in a single pass. "&amp;lt;" has to end as "&lt;"; replacing
    // "&amp;" first and "&lt;" afterwards would decode it twice and give "<".
    EXPECT_EQ(TelemaTeksts(QStringLiteral("<N>A &amp; B &lt;c&gt; &quot;x&quot; &apos;y&apos; &amp;lt;</N>"),
                           QStringLiteral("N")),
              QStringLiteral("A & B <c> \"x\" 'y' &lt;"));
}

TEST(TelemaLasitaji, DatesAndNumbers) {
    struct Datums {
        const char* teksts;
        QDate datums;
    };
    // Two notations are read, year first and day first, and a time after the date is dropped. An
    // empty text is no error: it becomes 30.12.1899, the same day that TelemaDatums writes for a
    // null date.
    const Datums datumi[] = {{"2023-04-05T10:00:00", {2023, 4, 5}},
                             {"05.04.2023", {2023, 4, 5}},
                             {"", {1899, 12, 30}},
                             {"2024-02-29", {2024, 2, 29}}};
    for (const Datums& d : datumi)
        EXPECT_EQ(DatumsNoTeksta(QString::fromLatin1(d.teksts)), d.datums) << d.teksts;
    // Days outside the calendar, words and a month or day without its leading zero throw. They
    // must not fall back to the 1899 date, or a bad document would pass as one without a date.
    for (const char* slikts : {"2023-02-30", "31.02.2023", "vakar", "2023-4-5"})
        EXPECT_THROW(DatumsNoTeksta(QString::fromLatin1(slikts)), core::Error) << slikts;

    // A comma and a point both serve as the decimal sign, and outer spaces are trimmed. Empty text
    // gives nullopt instead of 0, so a missing value stays distinct from a zero; a space inside
    // the number is refused, not read as a thousands separator.
    EXPECT_EQ(TelemaSkaitlis(QStringLiteral("12,5"), QStringLiteral("X")), 12.5);
    EXPECT_EQ(TelemaSkaitlis(QStringLiteral(" 12.50 "), QStringLiteral("X")), 12.5);
    EXPECT_EQ(TelemaSkaitlis(QString(), QStringLiteral("X")), std::nullopt);
    EXPECT_THROW(TelemaSkaitlis(QStringLiteral("1.2.3"), QStringLiteral("X")), core::Error);
    EXPECT_THROW(TelemaSkaitlis(QStringLiteral("inf"), QStringLiteral("X")), core::Error);
    EXPECT_THROW(TelemaSkaitlis(QStringLiteral("1 000"), QStringLiteral("X")), core::Error);
    // each element within the bound of its kind
    EXPECT_EQ(TelemaSkaitlis(QStringLiteral("-999"), QStringLiteral("AddRate")), -999);
    // The element name decides the result and is not just text for the error: 1001 is refused as
    // VATRate though it is far below the 1000000001 refused as AmountOrdered.
    EXPECT_THROW(TelemaSkaitlis(QStringLiteral("1001"), QStringLiteral("VATRate")), core::Error);
    EXPECT_THROW(TelemaSkaitlis(QStringLiteral("1000000001"), QStringLiteral("AmountOrdered")), core::Error);
    EXPECT_THROW(TelemaSkaitlis(QStringLiteral("2000000000"), QStringLiteral("ItemPrice")), core::Error);
}

// Each ItemEntry comes back as its inner text without its own tags, in document order, ready for
// the element readers. A document with no entries, or with no DocumentItem at all, gives an empty
// list and does not throw.
TEST(TelemaLasitaji, LinesOfDocumentItem) {
    const QString d = QStringLiteral(
        "<Document><DocumentItem><ItemEntry><GTIN>1</GTIN></ItemEntry><ItemEntry><GTIN>2</GTIN></ItemEntry>"
        "</DocumentItem></Document>");
    EXPECT_EQ(TelemaRindas(d),
              (QStringList{QStringLiteral("<GTIN>1</GTIN>"), QStringLiteral("<GTIN>2</GTIN>")}));
    EXPECT_TRUE(TelemaRindas(QStringLiteral("<Document><DocumentItem></DocumentItem></Document>")).isEmpty());
    EXPECT_TRUE(TelemaRindas(QStringLiteral("<Document/>")).isEmpty());
}

TEST(TelemaVertibas, NumberAndDateForms) {
    struct Gadijums {
        double v;
        const char *f5, *f2, *summa;
    };
    // TelemaF5 and TelemaF2 keep a fixed count of decimals, while TelemaSumma drops trailing
    // zeros: 9 gives "9.00000", "9.00" and "9". Negative zero must lose its sign, and 1234567.5
    // must come out in full, without an exponent or group separators.
    const Gadijums gadijumi[] = {{9, "9.00000", "9.00", "9"},
                                 {-10, "-10.00000", "-10.00", "-10"},
                                 {5.67, "5.67000", "5.67", "5.67"},
                                 {-0.0, "0.00000", "0.00", "0"},
                                 {1234567.5, "1234567.50000", "1234567.50", "1234567.5"}};
    for (const Gadijums& g : gadijumi) {
        EXPECT_EQ(TelemaF5(g.v), QLatin1String(g.f5)) << g.v;
        EXPECT_EQ(TelemaF2(g.v), QLatin1String(g.f2)) << g.v;
        EXPECT_EQ(TelemaSumma(g.v), QLatin1String(g.summa)) << g.v;
    }
    EXPECT_EQ(TelemaDatums(QDate()), QStringLiteral("1899-12-30"));
    EXPECT_EQ(TelemaDatums(QDate(2026, 1, 7)), QStringLiteral("2026-01-07"));
}

TEST(TelemaAploksnes, SendingFeedbackAndAnswers) {
    // a document longer than one Base64 line still travels as one line
    const QString x =
        QStringLiteral("<E-Document>") + QString(200, QLatin1Char('a')) + QStringLiteral("ā</E-Document>");
    // The text is 12 + 200 + 2 + 13 = 227 bytes in UTF-8, the "ā" taking two, which makes 304
    // Base64 characters, well beyond the usual 76 of a wrapped line. The quote in the file name
    // makes the envelope depend on JSON escaping.
    const QByteArray b = TelemaSutisanasAploksne(x, QStringLiteral("Order_1\"2.xml"));
    EXPECT_FALSE(b.contains('\n'));
    // The opening is compared as bytes, because parsing the JSON would hide a change in member
    // order or in the space after the colon. The parse that follows shows that the whole is still
    // valid JSON.
    EXPECT_TRUE(b.startsWith("{\"charset\": \"UTF-8\",\"document\": \""));
    const QJsonObject o = QJsonDocument::fromJson(b).object();
    EXPECT_EQ(
        QString::fromUtf8(QByteArray::fromBase64(o.value(QStringLiteral("document")).toString().toLatin1())),
        x);
    EXPECT_EQ(o.value(QStringLiteral("filename")).toString(), QStringLiteral("Order_1\"2.xml"));

    struct Atbilde {
        const char* teksts;
        bool pienemts;
    };
    // Acceptance goes by the exact spelling as well as the value: the same 1 after a space is
    // refused. 10 shows that the digit must not be the start of a longer number.
    const Atbilde atbildes[] = {{"{\"statusCode\":1,\"message\":\"ok\"}", true},
                                {"{\"statusCode\":1}", true},
                                {"{\"statusCode\":10}", false},
                                {"{\"statusCode\": 1}", false},
                                {"{\"statusCode\":0}", false},
                                // the 1 of another member, or of a page that is no JSON object
                                {"{\"statusCode\":0,\"data\":{\"statusCode\":1}}", false},
                                {"<html><pre>\"statusCode\":1</pre></html>", false},
                                {"", false}};
    for (const Atbilde& a : atbildes)
        EXPECT_EQ(TelemaPienemts(QByteArray(a.teksts)), a.pienemts) << a.teksts;

    // Only the id varies; the session and the time are fixed text in the envelope. The id keeps
    // its JSON type, so 17 goes back without quotes and a string goes back quoted and escaped.
    EXPECT_EQ(
        TelemaApstiprinajums(QJsonValue(17)),
        QByteArray(
            "{\"sessions\":[{\"documents\":[{\"id\":17,\"status\":\"received\"}],\"sessionId\":\"AAAAAA\","
            "\"time\":\"2021-11-22T22:20:23+0200\"}]}"));
    EXPECT_TRUE(TelemaApstiprinajums(QJsonValue(QStringLiteral("a\"b"))).contains("\"id\":\"a\\\"b\""));
    EXPECT_EQ(TelemaIdTeksts(QJsonValue(QStringLiteral("x-1"))), QStringLiteral("\"x-1\""));
    EXPECT_EQ(TelemaIdTeksts(QJsonValue(17)), QStringLiteral("17"));

    // An entry whose document is null stays in the list with its id and an empty text, so the size
    // is 2 and not 1.
    const auto s = TelemaSanemtie(QByteArrayLiteral("{\"data\":{\"documents\":[{\"id\":\"a\",\"document\":"
                                                    "\"PGE+PC9hPg==\"},{\"id\":2,\"document\":null}]}}"));
    // Both checks must stop the test on failure, since the lines below dereference the optional
    // and index into the list.
    ASSERT_TRUE(s.has_value());
    ASSERT_EQ(s->size(), 2);
    EXPECT_EQ(s->at(0).dokuments, QStringLiteral("<a></a>"));
    EXPECT_EQ(s->at(1).id.toInt(), 2);
    EXPECT_TRUE(s->at(1).dokuments.isEmpty());
    // A reply of the wrong shape gives nullopt, which keeps it apart from a proper reply: no JSON,
    // data as an array, data without documents, or an array at the top.
    for (const char* slikts : {"<html/>", "{\"data\":[]}", "{\"data\":{}}", "[1]"})
        EXPECT_FALSE(TelemaSanemtie(QByteArray(slikts)).has_value()) << slikts;
}

TEST(TelemaLogs, LinesAppendedInTheCodePage) {
    testlib::TempDir tmp;
    const QString f = tmp.file(QStringLiteral("TelemaaReceive.log"));
    // The first call creates the file and the second must append to it. Day, month and time parts
    // are padded to two digits, so 7:03:09 is written as 07:03:09.
    TelemaLogRinda(f, QDateTime(QDate(2026, 1, 5), QTime(7, 3, 9)), QStringLiteral("LOG fails:x"));
    TelemaLogRinda(f, QDateTime(QDate(2026, 1, 5), QTime(17, 0, 0)), QStringLiteral("Pasūtījums Nr 1"));
    QFile l(f);
    ASSERT_TRUE(l.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the CRLF endings reach the comparison unchanged.
    // The Latvian letters match only if they were written in code page 1257.
    EXPECT_EQ(core::fromCp1257(l.readAll()),
              QStringLiteral("05.01.2026 07:03:09 LOG fails:x\r\n05.01.2026 17:00:00 Pasūtījums Nr 1\r\n"));
    // a folder that cannot take the file loses the line, nothing else
    TelemaLogRinda(tmp.file(QStringLiteral("nav/x.log")), QDateTime::currentDateTime(), QStringLiteral("x"));
}

class TelemaIestatijumiTest : public ::testing::Test {
protected:
    // The registry is redirected to a file in the test's own temporary folder. GoogleTest builds a
    // new fixture for each test, so each starts with no stored settings.
    void SetUp() override { reg::setFile(tmp.file(QStringLiteral("reg.ini"))); }
    testlib::TempDir tmp;
};

TEST_F(TelemaIestatijumiTest, FreshInstallationAndAKeyWithoutAddress) {
    const TelemaIestatijumi i = LasitTelemasIestatijumus();
    EXPECT_TRUE(i.RESTHttps.endsWith(QStringLiteral("/edi/api/v1/")));
    EXPECT_TRUE(i.ClientID.isEmpty() && i.SecretKey.isEmpty());
    EXPECT_FALSE(i.SanPZImports || i.PasutImports || i.PasutExports || i.IzrPZExports || i.AutoImports);
    EXPECT_EQ(i.Isnodala, 1);
    EXPECT_EQ(i.LaiksNo, QStringLiteral(" 0:10"));
    EXPECT_EQ(i.LaiksLidz, QStringLiteral("23:59"));
    // Once the key exists, a missing address reads as empty and the built-in one is no longer
    // supplied. A department that is no number still falls back to 1.
    reg::RegKey r;
    r.openKey(TelemasAtslega(), true);
    r.writeInteger(QStringLiteral("PasutImports"), 1);
    r.writeString(QStringLiteral("Isnodala"), QStringLiteral("nav skaitlis"));
    const TelemaIestatijumi k = LasitTelemasIestatijumus();
    EXPECT_TRUE(k.RESTHttps.isEmpty());
    EXPECT_TRUE(k.PasutImports);
    EXPECT_EQ(k.Isnodala, 1);
}

TEST_F(TelemaIestatijumiTest, PlainSecretReadAndWrittenBackProtected) {
    {
        // The block ends the life of this key object before the settings are read through another
        // one.
        reg::RegKey r;
        r.openKey(TelemasAtslega(), true);
        r.writeString(QStringLiteral("RESTHttps"), QStringLiteral("https://127.0.0.1/edi/api/v1/"));
        r.writeString(QStringLiteral("ClientID"), QStringLiteral("zovade"));
        r.writeString(QStringLiteral("SecretKey"), QStringLiteral("vecais&1"));
        r.writeInteger(QStringLiteral("KlientaAtpazisana"), 1);
        r.writeString(QStringLiteral("LaiksNo"), QStringLiteral(" 6:00"));
    }
    TelemaIestatijumi i = LasitTelemasIestatijumus();
    EXPECT_EQ(i.SecretKey, QStringLiteral("vecais&1"));
    EXPECT_EQ(i.KlientaAtpazisana, 1);
    EXPECT_EQ(i.LaiksNo, QStringLiteral(" 6:00"));
    i.IzrPZExports = true;
    SaglabatTelemasIestatijumus(i);
    reg::RegKey r;
    // Opened without creating, so the check fails if saving did not leave the key behind. The raw
    // value is then read past the settings reader, which would give the secret back in plain form.
    ASSERT_TRUE(r.openKey(TelemasAtslega(), false));
    const QString glabata = r.readString(QStringLiteral("SecretKey"));
    EXPECT_NE(glabata, QStringLiteral("vecais&1"));
    EXPECT_FALSE(glabata.contains(QStringLiteral("vecais")));
    EXPECT_TRUE(LietotajaAizsardziba().IrAizsargata(glabata));
    EXPECT_EQ(r.readInteger(QStringLiteral("IzrPZExports")), 1);
    // Five values were written by hand above; saving writes the full set. A setting added to or
    // removed from the saved ones changes this count.
    EXPECT_EQ(r.valueNames().size(), 14);
    // The reader takes both forms of the secret: plain, as stored by hand above, and protected, as
    // stored by the save.
    const TelemaIestatijumi atkal = LasitTelemasIestatijumus();
    EXPECT_EQ(atkal.SecretKey, QStringLiteral("vecais&1"));
    EXPECT_TRUE(atkal.IzrPZExports);
}

} // namespace
