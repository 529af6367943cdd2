#include "documents/izrakstisana/riki/ExpressPasts.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SlepenasKolonnas.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/net/HttpClient.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/peers/ExpressPasts.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QFile>
#include <QUrl>

namespace {

// `pav` L1 of client "A&B" (Latvia) with its five lines; L2 of a Finnish client without lines; L3
// already registered; L4 with an empty tracking number.
class ExpressPastsTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        // The separator is a process-wide setting, and the posted amount "10,00" depends on it.
        // TearDown puts the point back so that later tests in the same process don't get a comma.
        core::setDecimalSeparator(QLatin1Char(','));
        // Values chosen for the encoding checks: an ampersand and quotes for XML escaping, Latvian
        // letters, a plus sign in the phone number, and a country code in small letters.
        izpildit("UPDATE N_KLIENT SET GNOS = 'A&B \"Sīļi\"', PILSETA = 'Rīga', PASTINDEKS = 'LV-1001', "
                 "TELEFONS = '+371 2', ADRESE = 'Brīvības 1', VALSTS_KODS = 'lv' WHERE ISN = 401");
        // The goods name holds &, + and =, which would break up the form body if they were sent
        // unencoded.
        izpildit("UPDATE N_KLPREC SET GNOS = 'Zīmes & co + 1=2' WHERE ISN = :P", {{"P", gab}});
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, VALSTS_KODS) VALUES (402, 'Oy', 'FI')");
        l2 = pavadzime("L2", 402);
        l3 = pavadzime("L3");
        izpildit("UPDATE O_PAVOUT SET TRACKING_NO = 'OLD7' WHERE ISN = :P", {{"P", l3}});
        l4 = pavadzime("L4", 402);
        // An empty string rather than NULL. Registration treats it as having no number, while
        // labels treat it as a number that happens to be empty.
        izpildit("UPDATE O_PAVOUT SET TRACKING_NO = '' WHERE ISN = :P", {{"P", l4}});
        // kept under the installation's key as the settings window keeps it: the service gets it itself
        izpildit("UPDATE N_ISI2 SET PASTS_SECRET_KEY = :K", {{"K", AizsargatSlepenu(c(), atslega)}});
        commit();
        // The client has to trust the service's own certificate, otherwise the TLS connection
        // fails, as the last part of the error test shows.
        klients.caFile = serviss.sertifikats();
        klients.httpsOnly = true;
        // `saite` keeps a pointer to the member `klients`, so the client has to live as long as
        // the link is used. The PDF files go into the test's folder.
        saite = {serviss.adrese(), dir.path(), &klients};
    }
    void TearDown() override {
        core::setDecimalSeparator(QLatin1Char('.'));
        IzrakstOperacijuVide::TearDown();
    }
    // a posted body as its fields, decoded
    static QList<std::pair<QString, QString>> lauki(const QString& body) {
        // Splits first and decodes afterwards, so an encoded & or = inside a value can't be
        // mistaken for a separator. Percent decoding leaves a plus sign as it is, which makes a
        // plus sent in place of a space visible. The list keeps the order of the fields, and the
        // tests compare by position.
        QList<std::pair<QString, QString>> r;
        for (const QString& l : body.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const qsizetype v = l.indexOf(QLatin1Char('='));
            r.append({QUrl::fromPercentEncoding(l.left(v).toLatin1()),
                      QUrl::fromPercentEncoding(l.mid(v + 1).toLatin1())});
        }
        return r;
    }
    QString numurs(qint64 p) { return skaitlisTeksts("SELECT TRACKING_NO FROM O_PAVOUT WHERE ISN = :P", p); }
    QString skaitlisTeksts(const char* sql, qint64 p) {
        // NULL reads as "<null>", which sets a waybill without a number apart from one with an
        // empty number.
        return db::scalar<QString>(c(), QString::fromLatin1(sql), {{"P", p}}, QStringLiteral("<null>"));
    }
    // Looks for a piece of the key made of letters and digits alone. Percent-encoding doesn't
    // change that piece, so the check finds the key in plain and in encoded form. It covers the
    // operations log, the error log and the messages collected so far.
    void parbauditBezAtslegas() {
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES CONTAINING 'k3y'"), 0);
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ERRORINFO WHERE PIEZIMES CONTAINING 'k3y'"), 0);
        for (const QString& z : zinas)
            EXPECT_FALSE(z.contains(QLatin1String("k3y"))) << z.toStdString();
    }
    // Contains form separators, a plus sign and a non-ASCII letter, so a key sent without encoding
    // would arrive altered.
    const QString atslega = QStringLiteral("s&k3y=+ā");
    testlib::ExpressPastsServiss serviss;
    net::HttpClient klients;
    ExpressPastsSaite saite;
    QStringList zinas;
    // Appends to `zinas`, which tests clear before they count messages again.
    ExpressPastsZina zina = [this](const QString& z) { zinas << z; };
    int l2 = 0, l3 = 0, l4 = 0;
};

TEST(ExpressPastsVeids, ByCountryCode) {
    // The code is searched for inside the text and regardless of case: "lv" and "xEEx" both match.
    // Any other code, or none, gives "Ems" with an empty country id.
    const struct {
        const char* kods;
        const char* veids;
        const char* valsts;
    } gadijumi[] = {
        {"lv", "Ie", "7"}, {"LT", "Be", "2"}, {"xEEx", "Be", "1"}, {"FI", "Ems", ""}, {"", "Ems", ""}};
    for (const auto& g : gadijumi) {
        const auto [v, k] = ExpressPastsVeids(QString::fromLatin1(g.kods));
        EXPECT_EQ(v, QLatin1String(g.veids)) << g.kods;
        EXPECT_EQ(k, QLatin1String(g.valsts)) << g.kods;
    }
}

TEST(ExpressPastsKavejums, KeyAndHttpsAddressRequired) {
    // An empty text means that nothing stands in the way; otherwise the result is the message for
    // the user.
    EXPECT_TRUE(ExpressPastsKavejums("k", "https://ep.example").isEmpty());
    EXPECT_EQ(
        ExpressPastsKavejums("", "https://ep.example"),
        QStringLiteral("Nav ievadīts ExpressPasts Secret Key sistēmas iestatīšanā pie Parametri-3, process "
                       "nevar notikt !!!"));
    // No address, plain http and an address without a scheme are each refused. The exact wording
    // is left open here.
    for (const char* a : {"", "http://ep.example", "ep.example"})
        EXPECT_FALSE(ExpressPastsKavejums("k", QString::fromLatin1(a)).isEmpty()) << a;
}

// Stopped before its second waybill, the registration keeps the first number and asks no more.
TEST_F(ExpressPastsTests, AStopKeepsTheNumbersStoredBeforeIt) {
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_THROW(ExpressPastsTracking(c(), d.LietotajaDati(), {pav, l2, l3, l4}, atslega, saite, zina, stop),
                 core::Cancelled);
    EXPECT_EQ(serviss.pieprasijumi().size(), 1);
    EXPECT_EQ(numurs(pav), QStringLiteral("EP%1").arg(pav));
    EXPECT_NE(numurs(l2), QStringLiteral("EP%1").arg(l2));
}

// The number is a change of the sales waybill: a viewer, and a user who may add sales waybills but
// not change them, register no parcel and write nothing; ADMIN's runs (below) store the numbers.
TEST_F(ExpressPastsTests, AUserWhoMayNotChangeSalesWaybillsRegistersNothing) {
    for (const char* tiesibas : {"18_TFFF", "18_TFTT"}) {
        Lietotajs l = testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("SKATITAJS"),
                                             QString::fromLatin1(tiesibas));
        // Taken once the user exists, so a difference found afterwards can come only from the
        // refused call.
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        EXPECT_THROW(ExpressPastsTracking(c(), l, {pav, l2}, atslega, saite, zina), TiesibuAtteikums)
            << tiesibas;
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << tiesibas;
    }
    // The rights are checked before anything else: no request was sent and no progress message was
    // given for either user.
    EXPECT_TRUE(serviss.pieprasijumi().isEmpty());
    EXPECT_TRUE(zinas.isEmpty());
}

TEST_F(ExpressPastsTests, RegistrationSendsEachFieldEncodedAndStoresTheNumbers) {
    ASSERT_TRUE(serviss.tls());
    ExpressPastsTracking(c(), d.LietotajaDati(), {pav, l2, l3, l4}, atslega, saite, zina);
    // L3 has its number already; L4's empty one is offered again
    const QList<QJsonObject> p = serviss.pieprasijumi();
    // The requests follow the order of the marked waybills with L3 left out: p[0] is L1, p[1] is
    // L2 and p[2] is L4.
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(numurs(pav), QStringLiteral("EP%1").arg(pav));
    EXPECT_EQ(numurs(l2), QStringLiteral("EP%1").arg(l2));
    EXPECT_EQ(numurs(l3), QStringLiteral("OLD7"));
    EXPECT_EQ(numurs(l4), QStringLiteral("EP%1").arg(l4));
    EXPECT_EQ(zinas.first(), QStringLiteral("Iegūstu tracking # pavadzīmei L1 02.05.2024"));
    // The second message repeats the service's raw answer, an object with the waybill id as its
    // key and the tracking number as its value.
    EXPECT_EQ(zinas.at(1), QStringLiteral("Iegūts tracking # {\"%1\":\"EP%1\"}").arg(pav));
    EXPECT_EQ(p[0].value("path").toString(), QStringLiteral("/parcelsApi/create/"));
    EXPECT_EQ(testlib::PostServeris::galvene(p[0], "Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(testlib::PostServeris::galvene(p[0], "Accept"), "text/html, */*");
    EXPECT_EQ(testlib::PostServeris::galvene(p[0], "User-Agent"), "Zovade");

    const auto f = lauki(p[0].value("body").toString());
    // Twelve fields for the parcel, the key among them, and then three for each of the five goods
    // lines: 12 + 15 = 27.
    ASSERT_EQ(f.size(), 12 + 3 * 5);
    const QString pr = QStringLiteral("parcels[%1][").arg(pav);
    EXPECT_EQ(f[0], std::make_pair(QStringLiteral("secret"), atslega));
    // The eleven parcel fields in the order sent. The client name is XML-escaped before the
    // percent-encoding, so after decoding it still reads "&amp;". The house number stays empty
    // because the street field carries the whole address line.
    const QList<std::pair<QString, QString>> galva = {
        {pr + "type]", "Ie"},
        {pr + "name_surname]", QString::fromUtf8("A&amp;B &quot;Sīļi&quot;")},
        {pr + "city]", QString::fromUtf8("Rīga")},
        {pr + "street]", QString::fromUtf8("Brīvības 1")},
        {pr + "house]", ""},
        {pr + "zipcode]", "LV-1001"},
        {pr + "delivery_priority]", "X1"},
        {pr + "phone]", "+371 2"},
        {pr + "country_id]", "7"},
        {pr + "package_contents]", "Prece"},
        {pr + "sender_full_address]", QString::fromUtf8("Brīvības 1,Rīga,LV-1001")}};
    // Shifted by one, since f[0] is the key.
    for (int i = 0; i < galva.size(); ++i)
        EXPECT_EQ(f[i + 1], galva[i]) << i;
    // the goods title is not XML-escaped; the amount uses the workstation's separator
    EXPECT_EQ(f[12], std::make_pair(pr + "ParcelContent][0][title]", QString::fromUtf8("Zīmes & co + 1=2")));
    // The comma comes from the separator set in SetUp.
    EXPECT_EQ(f[13], std::make_pair(pr + "ParcelContent][0][amount]", QStringLiteral("10,00")));
    EXPECT_EQ(f[14], std::make_pair(pr + "ParcelContent][0][hs_code]", QStringLiteral("GAB")));
    // a waybill without lines: the twelve parcel lines alone, country by its code
    const auto f2 = lauki(p[1].value("body").toString());
    EXPECT_EQ(f2.size(), 12);
    EXPECT_EQ(f2[1].second, QStringLiteral("Ems"));
    // Index 9 is the country id, which is empty for Finland because "Ems" parcels have none.
    EXPECT_EQ(f2[9].second, QString());
    parbauditBezAtslegas();
}

TEST_F(ExpressPastsTests, AnErrorAnswerStoresNothingAndAFailedRequestKeepsEarlierNumbers) {
    // Three HTTP 200 answers without a usable number: an error object, an object where the
    // number's text should be, and no JSON at all. The run doesn't throw; it reports the raw
    // answer and leaves the number NULL.
    for (const char* atbilde : {R"({"error":"bad zip"})", R"({"1":{"nr":"X"}})", "<html>oops</html>"}) {
        zinas.clear();
        serviss.atbilde("POST /parcelsApi/create/", 200, QString::fromLatin1(atbilde), "application/json");
        ExpressPastsTracking(c(), d.LietotajaDati(), {pav}, atslega, saite, zina);
        EXPECT_EQ(numurs(pav), QStringLiteral("<null>")) << atbilde;
        EXPECT_EQ(zinas.last(),
                  QStringLiteral("Tracking # nav iegūts, atgriezta kļūda :") + QLatin1String(atbilde));
    }
    // an HTTP error ends the run; what was stored before stays
    serviss.atbilde("POST /parcelsApi/create/", 200, QStringLiteral("{\"{1}\":\"EP{1}\"}"),
                    "application/json", QStringLiteral("parcels%5B([0-9]+)%5D%5Btype"));
    // The answer is now built from the request: the pattern picks the waybill id out of the
    // encoded body, and {1} puts it into the reply. L1 gets its number this time, having kept none
    // from the failed attempts.
    ExpressPastsTracking(c(), d.LietotajaDati(), {pav}, atslega, saite, zina);
    serviss.atbilde("POST /parcelsApi/create/", 500, QStringLiteral("down"));
    // Written as try/catch because the message is examined too: it has to name the HTTP status
    // without giving away the key.
    try {
        ExpressPastsTracking(c(), d.LietotajaDati(), {l2}, atslega, saite, zina);
        ADD_FAILURE() << "no error";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("HTTP 500")));
        EXPECT_FALSE(e.message().contains(QLatin1String("k3y")));
    }
    // Throws away whatever is not committed, so the numbers read next show what registration had
    // really saved: L1's stays and L2 has none.
    c().shared().rollbackRetaining();
    EXPECT_EQ(numurs(pav), QStringLiteral("EP%1").arg(pav));
    EXPECT_EQ(numurs(l2), QStringLiteral("<null>"));
    // a stand-in the client does not trust is never sent the key
    net::HttpClient svesais;
    const qsizetype pirms = serviss.pieprasijumi().size();
    // This client was not given the service's certificate, so the connection fails before a
    // request is sent and the count stays the same.
    ExpressPastsSaite s2{serviss.adrese(), dir.path(), &svesais};
    EXPECT_THROW(ExpressPastsTracking(c(), d.LietotajaDati(), {l2}, atslega, s2, zina), core::Error);
    EXPECT_EQ(serviss.pieprasijumi().size(), pirms);
    parbauditBezAtslegas();
}

TEST_F(ExpressPastsTests, LabelsAndManifestFiles) {
    // A tracking number with path characters, to show how it ends up in a file name and in a
    // request.
    izpildit("UPDATE O_PAVOUT SET TRACKING_NO = 'EP/../1' WHERE ISN = :P", {{"P", pav}});
    commit();
    // no registered parcel among the marked: the manifest carries the key alone, named "_M.pdf"
    const QString tuks = ExpressPastsManifests(c(), {l2}, atslega, saite, zina);
    EXPECT_EQ(QFileInfo(tuks).fileName(), QStringLiteral("_M.pdf"));
    // The one field is the key. L2's number is NULL, so it adds no parcel.
    EXPECT_EQ(lauki(serviss.pieprasijumi().last().value("body").toString()).size(), 1);

    zinas.clear();
    const QStringList faili = ExpressPastsLabels(c(), {pav, l2, l3, l4}, atslega, saite, zina);
    // the service's number never picks the folder; L4's empty number takes part too
    ASSERT_EQ(faili.size(), 3);
    // Slashes become underscores, which keeps the file inside the folder. L2 gets no label because
    // its number is NULL, while L4's empty number gives "_L.pdf".
    EXPECT_EQ(faili[0], dir.file(QStringLiteral("EP_.._1_L.pdf")));
    EXPECT_EQ(faili[1], dir.file(QStringLiteral("OLD7_L.pdf")));
    EXPECT_EQ(faili[2], dir.file(QStringLiteral("_L.pdf")));
    // The file stays open and is read again from the start at the end of the test, after a failed
    // download for the same parcel.
    QFile l(faili[1]);
    ASSERT_TRUE(l.open(QIODevice::ReadOnly));
    EXPECT_EQ(l.readAll(), QByteArray("%PDF-1.4\nlabel OLD7\n%%EOF\n"));
    EXPECT_EQ(zinas.at(1), QStringLiteral("Label fails sūtījumam #OLD7 veiksmīgi saglabāts"));
    // Request 0 was the manifest above, so 1 is the first label. The service gets the number
    // unchanged; the underscores are for the file name alone.
    const auto f = lauki(serviss.pieprasijumi().at(1).value("body").toString());
    EXPECT_EQ(f, (QList<std::pair<QString, QString>>{{"secret", atslega}, {"parcels", "EP/../1"}}));

    // Labels take one request per parcel, a manifest one request for the whole selection with
    // numbered fields. The file is named after the last parcel, OLD7.
    const QString m = ExpressPastsManifests(c(), {pav, l3}, atslega, saite, zina);
    EXPECT_EQ(m, dir.file(QStringLiteral("OLD7_M.pdf")));
    EXPECT_EQ(lauki(serviss.pieprasijumi().last().value("body").toString()),
              (QList<std::pair<QString, QString>>{
                  {"secret", atslega}, {"parcels[0]", "EP/../1"}, {"parcels[1]", "OLD7"}}));
    EXPECT_TRUE(
        zinas.last().startsWith(QStringLiteral("Manifest fails sūtījumam #OLD7 veiksmīgi saglabāts ")));

    // an answer that is no PDF is reported; the earlier label stays as it was, nothing is opened
    serviss.atbilde("POST /parcelsDocumentsApi/labels", 200, QStringLiteral("{\"error\":\"no parcel\"}"),
                    "application/json");
    // Text after the JSON object shows that the message quotes just the leading part of the
    // answer.
    serviss.atbilde("POST /parcelsDocumentsApi/manifest", 200,
                    QStringLiteral("{\"error\":\"no parcels at all, sorry\"} and more text"),
                    "application/json");
    zinas.clear();
    EXPECT_TRUE(ExpressPastsLabels(c(), {l3}, atslega, saite, zina).isEmpty());
    EXPECT_EQ(zinas, QStringList{"Neizdevās iegūt label failu sūtījumam #OLD7"});
    // A failed manifest returns an empty path, and a failed label is left out of the returned
    // list; neither throws.
    EXPECT_TRUE(ExpressPastsManifests(c(), {l3}, atslega, saite, zina).isEmpty());
    EXPECT_EQ(
        zinas.last(),
        QStringLiteral(
            "Neizdevās iegūt manifest failu sūtījumam #OLD7 kļūda {\"error\":\"no parcels at all, sorry\"}"));
    l.seek(0);
    EXPECT_EQ(l.readAll(), QByteArray("%PDF-1.4\nlabel OLD7\n%%EOF\n"));
    parbauditBezAtslegas();
}

} // namespace
