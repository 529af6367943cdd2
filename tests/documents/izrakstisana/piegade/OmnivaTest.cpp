/*
 * Runs the Omniva shipment registration against a test post server over TLS and checks what is
 * sent, what is stored in TRACKING_NO and what the user is told. A run takes a list of waybill
 * ISNs, passes over those it cannot send, posts one request for each of the rest and reports
 * through a callback that fills zinas. The fixture supplies the waybills, the sender's data and a
 * default successful answer, which single tests replace. The helpers for postcode, barcode,
 * request body and start conditions are tested without database or server.
 */
#include "documents/izrakstisana/piegade/Omniva.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "documents/izrakstisana/piegade/OmnivaForm.h"
#include "platform/net/HttpClient.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/peers/PostServeris.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

namespace {

// The key under which the test server looks up its answer: method, blank, path. Setting an answer
// again under this key replaces the one from SetUp.
const QString kCels = QStringLiteral("POST /api/v01/omx/shipments/business-to-client");

// L1 (client 401, mobile with blanks and a line feed) goes to parcel machine 302; L2 is sent already;
// L3 travels by a plain vehicle to a client without a mobile; L4 has no carrier.
class OmnivaTests : public IzrakstOperacijuVide {
protected:
    // Reads the sender from d at the moment of the call, so d's ISIORG fields must be filled
    // first, as SetUp does.
    OmnivaSutitajs sutitajs() const {
        return {d.ISIORGTIRADR, d.ISIORGVALSTS, d.ISIORGVALSTSKODS, d.ISIORGTEL, d.ISIORGNOS};
    }
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        izpildit(
            "INSERT INTO N_MASINA (ISN, GNOS, PAKOMATS, KODS, UZNEMUMA_VALSTS) VALUES (302, 'Pakomāts', 1, "
            "'9001', 'LV')");
        // The line feed is a real character in the stored mobile number, and the quotes in the
        // name must survive JSON escaping; the first run checks both in the request body.
        izpildit("UPDATE N_KLIENT SET MOBTELEFONS = ' 29 12 3\n', GNOS = 'Ā \"B\"' WHERE ISN = 401");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (402, 'Bez')");
        izpildit("UPDATE O_PAVOUT SET ISMASINA = 302 WHERE ISN = :P", {{"P", pav}});
        l2 = pavadzime("L2");
        // L2 has the same valid parcel machine as L1, so its existing number is the only thing
        // that keeps it from being sent.
        izpildit("UPDATE O_PAVOUT SET ISMASINA = 302, TRACKING_NO = 'OLD1' WHERE ISN = :P", {{"P", l2}});
        l3 = pavadzime("L3", 402);
        l4 = pavadzime("L4");
        izpildit("UPDATE O_PAVOUT SET ISMASINA = NULL WHERE ISN = :P", {{"P", l4}});
        commit();
        d.ISIORGTIRADR = QStringLiteral("Ielas 5, Rīga, LV-1010");
        d.ISIORGVALSTS = QStringLiteral("Latvija");
        d.ISIORGVALSTSKODS = QStringLiteral("LV");
        d.ISIORGTEL = QStringLiteral("+371 6");
        d.ISIORGNOS = QStringLiteral("Kalns");
        // The client accepts only https, so it has to be given the test server's own certificate
        // to trust.
        klients.caFile = serviss.sertifikats();
        klients.httpsOnly = true;
        // saite keeps a pointer to klients, not a copy, so the client must live as long as the
        // link is used.
        saite = {serviss.adrese(), QStringLiteral("Developer_123_Kalnavo"), &klients};
        // The pattern picks partnerShipmentId out of the request and puts it in place of {1} in
        // the answer: L1 comes back as CEL1EE. A stored number therefore shows which waybill it
        // was issued for.
        serviss.atbilde(
            kCels, 200,
            QStringLiteral(
                R"({"resultCode":"OK","savedShipments":[{"clientItemId":"x","barcode":"CE{1}EE"}]})"),
            QStringLiteral("application/json"), QStringLiteral("\"partnerShipmentId\":\"([^\"]*)\""));
    }
    // A waybill still without a number reads as "<null>", which no answer of the server could be
    // mistaken for.
    QString numurs(qint64 p) {
        return db::scalar<QString>(c(), QStringLiteral("SELECT TRACKING_NO FROM O_PAVOUT WHERE ISN = :P"),
                                   {{"P", p}}, QStringLiteral("<null>"));
    }
    testlib::PostServeris serviss;
    net::HttpClient klients;
    OmnivaSaite saite;
    // The odd password is easy to search for; later checks look for it in the messages and in the
    // operations log.
    const OmnivaPieeja pieeja{QStringLiteral("123"), QStringLiteral("pa$$")};
    QStringList zinas;
    OmnivaZina zina = [this](const QString& z) { zinas << z; };
    int l2 = 0, l3 = 0, l4 = 0;
};

TEST(OmnivaPalig, PostcodeBarcodeAndCustomerCode) {
    // A postcode needs four digits after "LV-": "LV-10" gives an empty result, and of "LV-20301"
    // just the first four digits are kept.
    const struct {
        const char *adrese, *pasta;
    } adreses[] = {
        {"Ielas 5, Rīga, LV-1010", "LV-1010"}, {"LV-10", ""}, {"Rīga", ""}, {"x LV-20301", "LV-2030"}};
    for (const auto& a : adreses)
        EXPECT_EQ(OmnivaPasta(QString::fromUtf8(a.adrese)), QLatin1String(a.pasta)) << a.adrese;
    // The barcode is found inside an array within an object, and the key must match exactly, so
    // "barcode2" does not count. An answer that is not JSON gives an empty string instead of an
    // error.
    EXPECT_EQ(OmnivaSvitrkods(R"({"a":[{"b":1},{"barcode":"X1"}],"barcode2":"n"})"), QStringLiteral("X1"));
    EXPECT_EQ(OmnivaSvitrkods("OK but no json"), QString());
    OmnivaSutijums s;
    s.Id = QStringLiteral("123");
    // An ID made of digits goes out as a JSON number, any other, such as A12, as a quoted string.
    EXPECT_TRUE(OmnivaPieprasijums(s).startsWith("{\t\"customerCode\":123,"));
    s.Id = QStringLiteral("A12");
    const QJsonObject o = QJsonDocument::fromJson(OmnivaPieprasijums(s)).object();
    EXPECT_EQ(o.value("customerCode").toString(), QStringLiteral("A12"));
    // one line, no blanks between tokens
    EXPECT_FALSE(OmnivaPieprasijums(s).contains(": ") || OmnivaPieprasijums(s).contains('\n'));
}

TEST_F(OmnivaTests, EachWaybillSentOnceWithItsLinesInOrder) {
    ASSERT_TRUE(serviss.tls());
    OmnivaTracking(c(), d.LietotajaDati(), {pav, l2, l3, l4}, pieeja, saite, sutitajs(), zina);
    // L1 gives two messages, the start and the result; L2 one, with its old number. L3 gets one
    // line for each missing item, so the user can mend them all at once. L4, without a carrier, is
    // passed over silently.
    EXPECT_EQ(zinas, (QStringList{
                         "Iegūstu tracking # pavadzīmei L1 02.05.2024",
                         "Iegūts pavadzīmei L1 Tracking # CEL1EE",
                         "Pavadzīmei Nr L2 jau ir iegūts tracing # OLD1",
                         "Pavadzīmei Nr L3 pārvadātājs nav ielikts Omniva pakomāts !!!",
                         "Pavadzīmei Nr L3 pārvadātājām nav ielikts Omniva pakomāta numurs !!!",
                         "Pavadzīmei Nr L3 pārvadātājām nav ielikts valsts kods !!!",
                         "Pavadzīmei Nr L3 klientam nav ievadīts mobilais telefons !!!",
                     }));
    EXPECT_EQ(numurs(pav), QStringLiteral("CEL1EE"));
    EXPECT_EQ(numurs(l3), QStringLiteral("<null>"));
    const QList<QJsonObject> p = serviss.pieprasijumi();
    // Four waybills but one request: L2, L3 and L4 never reach the service.
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(testlib::PostServeris::galvene(p[0], "Authorization"),
              "Basic " + QByteArray("123:pa$$").toBase64());
    EXPECT_EQ(testlib::PostServeris::galvene(p[0], "X-Integration-Agent-Id"), "Developer_123_Kalnavo");
    EXPECT_EQ(testlib::PostServeris::galvene(p[0], "Content-Type"), "application/json");
    const QJsonObject b = QJsonDocument::fromJson(p[0].value("body").toString().toUtf8()).object();
    EXPECT_EQ(b.value("customerCode").toInt(), 123);
    const QJsonObject s = b.value("shipments").toArray().at(0).toObject();
    EXPECT_EQ(s.value("shipmentComment").toString(), QStringLiteral("Pasūtījums Nr.L1"));
    EXPECT_EQ(s.value("deliveryChannel").toString(), QStringLiteral("PARCEL_MACHINE"));
    EXPECT_TRUE(s.value("returnAllowed").toBool());
    const QJsonObject r = s.value("receiverAddressee").toObject();
    EXPECT_EQ(r.value("contactMobile").toString(), QStringLiteral("29123"));
    EXPECT_EQ(r.value("personName").toString(), QString::fromUtf8("Ā \"B\""));
    // The destination is the KODS of vehicle 302, not anything from the client's record.
    EXPECT_EQ(r.value("address").toObject().value("offloadPostcode").toString(), QStringLiteral("9001"));
    const QJsonObject a = s.value("senderAddressee").toObject().value("address").toObject();
    // The postcode is cut out of the sender's address text, while the street keeps that text
    // whole.
    EXPECT_EQ(a.value("postcode").toString(), QStringLiteral("LV-1010"));
    EXPECT_EQ(a.value("street").toString(), QString::fromUtf8("Ielas 5, Rīga, LV-1010"));
    EXPECT_FALSE(zinas.join(u'\n').contains(QLatin1String("pa$$")));

    // the labels: the waybills with a number, the QR image of the first
    EXPECT_EQ(OmnivaPirmaisNumurs(c(), {pav, l2, l3}), QStringLiteral("CEL1EE"));
    db::Query q(c(), OmnivaUzlimjuDati({pav, l2, l3, l4}).sql);
    QStringList l;
    for (q.open(); !q.eof(); q.next())
        l << q.field(u"TRACKING_NO").asString();
    // L3 has no number and drops out; L2 stays, as a number from an earlier run counts too.
    EXPECT_EQ(l, (QStringList{"CEL1EE", "OLD1"}));
}

// Goes through the ways an answer can fail: a refusal in the body, a success code without a
// barcode, an HTTP error and a time-out. In each the raw reason reaches the user.
TEST_F(OmnivaTests, AnswersWithoutANumberStoreNothingAndTheRunGoesOn) {
    const int l5 = pavadzime("L5");
    izpildit("UPDATE O_PAVOUT SET ISMASINA = 302 WHERE ISN = :P", {{"P", l5}});
    commit();
    const struct {
        int statuss;
        const char* atbilde;
        QStringList rindas;
    } gadijumi[] = {
        {200,
         R"({"resultCode":"FAIL"})",
         {"Nav iegūts tracking # pavadzīmei L1", R"({"resultCode":"FAIL"})"}},
        {200, R"({"resultCode":"OK"})", {"Nav iegūts tracking # pavadzīmei L1", R"({"resultCode":"OK"})"}},
        {401, "denied", {"Kļūda: pavadzīmei L1 Kļūdas Nr 401", "denied"}},
    };
    for (const auto& g : gadijumi) {
        zinas.clear();
        serviss.atbilde(kCels, g.statuss, QString::fromLatin1(g.atbilde), QStringLiteral("application/json"));
        OmnivaTracking(c(), d.LietotajaDati(), {pav}, pieeja, saite, sutitajs(), zina);
        // The first message just announces the waybill, so the comparison starts from the second.
        EXPECT_EQ(zinas.mid(1), g.rindas) << g.atbilde;
        // L1 stays without a number, which is also what lets the next case send it again.
        EXPECT_EQ(numurs(pav), QStringLiteral("<null>"));
    }
    // a time-out is told and the next waybill is still sent
    serviss.atbilde(kCels, -1, QStringLiteral("3"));
    // The one-second limit goes on a copy, so the fixture's client keeps its own. The copy must
    // outlive s, which points to it.
    net::HttpClient lens = klients;
    lens.totalTimeoutSeconds = 1;
    OmnivaSaite s = saite;
    s.Klients = &lens;
    zinas.clear();
    OmnivaTracking(c(), d.LietotajaDati(), {pav, l5}, pieeja, s, sutitajs(), zina);
    // Two messages for each waybill, the announcement and the error, so the errors stand at 1 and
    // 3.
    ASSERT_EQ(zinas.size(), 4);
    EXPECT_TRUE(
        zinas[1].startsWith(QStringLiteral("Tracking # pavadzīmei L1 nav iegūts, atgriezta kļūda :")));
    EXPECT_TRUE(zinas[3].startsWith(QStringLiteral("Tracking # pavadzīmei L5 nav iegūts")));
    // CONTAINING matches anywhere in the text, so the password may not appear in the log even as
    // part of a longer note.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES CONTAINING 'pa$$'"), 0);
}

// The number is a change of the sales waybill: a viewer, and a user who may add sales waybills but
// not change them, send nothing to the service and write nothing, and the window greys the command;
// ADMIN's run (above) sends and keeps it.
TEST_F(OmnivaTests, AUserWhoMayNotChangeSalesWaybillsSendsNothing) {
    // The name is kept because the last part of the test needs the original user again.
    const QString vards = d.LietotajaVards;
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    for (const char* tiesibas : {"18_TFFF", "18_TFTT"}) {
        d.LietotajaTiesibas = QString::fromLatin1(tiesibas);
        // The tables are compared as a whole before and after, so a stray log entry or partial
        // change would show as well.
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        EXPECT_THROW(OmnivaTracking(c(), d.LietotajaDati(), {pav}, pieeja, saite, sutitajs(), zina),
                     TiesibuAtteikums)
            << tiesibas;
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << tiesibas;
        // The window is built after the rights are set. Printing labels changes no waybill, so
        // that button stays enabled.
        TOmniva logs(nullptr, d);
        logs.show();
        EXPECT_FALSE(logs.btTracking->isEnabled()) << tiesibas;
        EXPECT_TRUE(logs.btLabel->isEnabled()) << tiesibas;
    }
    EXPECT_TRUE(serviss.pieprasijumi().isEmpty());
    EXPECT_TRUE(zinas.isEmpty());
    d.LietotajaVards = vards;
    d.LietotajaTiesibas.clear();
    // The counter-check: for the original user the same window enables the command, so it is not
    // simply greyed for everyone.
    TOmniva logs(nullptr, d);
    logs.show();
    EXPECT_TRUE(logs.btTracking->isEnabled());
}

TEST(OmnivaKavejums, IdPasswordAndHttpsAddress) {
    const QString zina =
        QStringLiteral("Nav ievadīts Omniva klienta ID vai parole pie Parametri-3, process nevar notikt !!!");
    // An empty result means the run may start, otherwise the text is what to tell the user. A
    // missing ID and a missing password share one message; for a plain http address just some
    // message is required.
    EXPECT_EQ(OmnivaKavejums({"", "p"}, "https://o.example"), zina);
    EXPECT_EQ(OmnivaKavejums({"1", ""}, "https://o.example"), zina);
    EXPECT_FALSE(OmnivaKavejums({"1", "p"}, "http://o.example").isEmpty());
    EXPECT_TRUE(OmnivaKavejums({"1", "p"}, "https://o.example").isEmpty());
}

} // namespace
