/*
 * Sends order status texts to a local HTTPS server and checks both what was sent and what was
 * stored. The fixture writes the service's address, key and templates into the settings row and
 * gives the HTTP client the server's certificate. The server logs each request to a file, which
 * the tests read back. They go from the plain rules for phone, stage and text, through SutitSMS
 * and its refusals, to the window opened from the register's menu.
 */
#include "common/data/SlepenasKolonnas.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/SendSMSDati.h"
#include "documents/pasutijumi/SendSMSForm.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/peers/PythonPeer.h"
#include "tests/testlib/WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

// The SMS service's stand-in: HTTPS on 127.0.0.1 with a certificate of its own made for the run; it
// logs each request's raw path and query and answers with the status kept in "status" (200 when none).
class SmsServis {
public:
    // The key and certificate are made first because the Python server loads both when it starts.
    // It binds to port 0, so the system picks a free port; the script prints that port and it ends
    // up in m_port.
    SmsServis() {
        QProcess o;
        // -nodes leaves the key without a passphrase, so the server can load it unattended. The
        // address is repeated as subjectAltName because TLS clients match an IP address against
        // that entry.
        o.start(QStringLiteral("openssl"),
                {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                 "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", m_dir.filePath("key.pem"), "-out",
                 m_dir.filePath("cert.pem")});
        o.waitForFinished(60000);
        m_port = testlib::startPythonPeer(m_proc, m_dir.path(), "sms.py", R"PY(
import http.server, ssl, sys, os
folder = sys.argv[1]
class H(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(os.path.join(folder, 'log.txt'), 'a') as f:
            f.write(self.path + '\n')
        try:
            status = int(open(os.path.join(folder, 'status')).read())
        except Exception:
            status = 200
        self.send_response(status)
        self.send_header('Content-Length', '2')
        self.end_headers()
        self.wfile.write(b'ok')
    def log_message(self, *a):
        pass
s = http.server.HTTPServer(('127.0.0.1', 0), H)
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(os.path.join(folder, 'cert.pem'), os.path.join(folder, 'key.pem'))
s.socket = ctx.wrap_socket(s.socket, server_side=True)
print(s.server_address[1], flush=True)
s.serve_forever()
)PY");
    }
    // The server loops for ever and has to be killed. Waiting for its end lets m_dir, which is
    // destroyed after m_proc, remove a folder no longer in use.
    ~SmsServis() {
        m_proc.kill();
        m_proc.waitForFinished();
    }
    QString adrese() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
    QString sertifikats() const { return m_dir.filePath(QStringLiteral("cert.pem")); }
    // The server reads this file on each request, so a status holds for all later requests until
    // it is set again. WriteOnly truncates the file, so nothing of the old number remains.
    void statuss(int s) {
        QFile f(m_dir.filePath(QStringLiteral("status")));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray::number(s));
    }
    // No log file means that no request has arrived yet, which gives an empty list.
    QStringList pieprasijumi() const {
        QFile f(m_dir.filePath(QStringLiteral("log.txt")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
};

class SendSMSTests : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        // The API key contains &, so it arrives whole only if it is escaped: a bare & would split
        // it into two query items.
        izpildit("UPDATE OR INSERT INTO N_ISI2 (ISN, SMSAPIKEY, SMSPHONEFROM, SMS_ADRESE, SMS_SABLONS1, "
                 "SMS_SABLONS2, SMS_SABLONS3, SMS_SABLONS4, SMS_SABLONS5) VALUES (10, :K, "
                 "'+37120000000', :A, 'Saņemts <NUMURS>', 'Apstrādē <NUMURS>/<NUMURS> <numurs>', "
                 "'Gatavs', 'Ceļā', 'Piegādāts') MATCHING (ISN)",
                 // kept under the installation's key as the settings window keeps it
                 {{"A", servis.adrese()}, {"K", AizsargatSlepenu(c(), QStringLiteral("sek&ret+key"))}});
        izpildit("UPDATE N_KLIENT SET MOBTELEFONS = '+371 2612 3456' WHERE ISN = :K", {{"K", k1}});
        commit();
        // The certificate is self-signed, so the client needs it as its own authority to accept
        // the connection.
        http.caFile = servis.sertifikats();
    }
    struct Sutijums {
        QString cels;
        QList<QPair<QString, QString>> vertibas;
    };
    // Takes the last logged request apart, keeping the query items in the order sent so that the
    // order can be compared too. Without a request the result is empty.
    Sutijums pedejais() {
        const QStringList p = servis.pieprasijumi();
        if (p.isEmpty()) return {};
        const QString s = p.last();
        const qsizetype j = s.indexOf('?');
        Sutijums r{s.left(j), {}};
        for (const QString& pari : s.mid(j + 1).split('&')) {
            // Split first, decode after: an & or = inside a value is still %26 or %3D here and
            // cannot cut the item in the wrong place. The decoding leaves + as it is, so a space
            // sent as + would fail the comparison.
            const qsizetype v = pari.indexOf('=');
            r.vertibas.append({pari.left(v), QUrl::fromPercentEncoding(pari.mid(v + 1).toUtf8())});
        }
        return r;
    }
    int statuss(int h) {
        return int(skaitlis("SELECT COALESCE(SMS_STATUS, 0) FROM O_PASPAV WHERE ISN=:H", {{"H", h}}));
    }
    // nothing the database logs may hold the key
    void atslegaNekurNav() {
        // Firebird's CONTAINING ignores case, and only the first part of the key is searched for,
        // so a key cut off after that part is found too.
        for (const char* t : {"SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES CONTAINING 'sek&ret' OR "
                              "PIEZIMES2 CONTAINING 'sek&ret'",
                              "SELECT COUNT(*) FROM O_ERRORINFO WHERE PIEZIMES CONTAINING 'sek&ret' OR GNOS "
                              "CONTAINING 'sek&ret'"})
            EXPECT_EQ(skaitlis(QString::fromLatin1(t)), 0) << t;
    }

    SmsServis servis;
    net::HttpClient http;
};

TEST_F(SendSMSTests, PhoneStageAndTemplateRules) {
    // Mobile, other phone, expected result. The mobile number wins when both are given. Spaces and
    // + are dropped, a number without a country code gets 371 in front (2612 3456 gives
    // 37126123456), and a leading 00 is kept.
    const struct {
        const char *mob, *tel, *gaidits;
    } telefoni[] = {
        {"+371 2612 3456", "", "37126123456"},
        {"2612 3456", "", "37126123456"},
        {"00371 2612 3456", "", "0037126123456"},
        {"", "6700 0000", "37167000000"},
        {"", "", ""},
        {"+44 20 7946 0000", "2612 3456", "442079460000"},
    };
    for (const auto& t : telefoni)
        EXPECT_EQ(SMSTelefons(QString::fromUtf8(t.mob), QString::fromUtf8(t.tel)),
                  QString::fromLatin1(t.gaidits))
            << t.mob << "/" << t.tel;
    // Stored stage and the stage proposed next: 0 to 4 go up by one, 5 is the last and stays, and
    // values outside that range give 0.
    const int posmi[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 5}, {6, 0}, {-1, 0}};
    for (const auto& p : posmi)
        EXPECT_EQ(SMSNakamaisPosms(p[0]), p[1]) << p[0];
    EXPECT_EQ(SMSTeksts("Nr <NUMURS>, vēl <NUMURS>; <numurs>", "P-7"), "Nr P-7, vēl P-7; <numurs>");
    // Midnight of 30.12.1899 counts as no date, just like an invalid QDateTime.
    EXPECT_FALSE(SMSIrNosutits(QDateTime(QDate(1899, 12, 30), QTime())));
    EXPECT_FALSE(SMSIrNosutits(QDateTime()));
    EXPECT_TRUE(SMSIrNosutits(QDateTime(QDate(2024, 3, 5), QTime(10, 0))));
}

TEST_F(SendSMSTests, SentWholeInOrderAndRecordedOnlyOn2xx) {
    // Starts at stage 2, so a stored 3 can only come from the successful send below.
    const int h = pasutijums(QStringLiteral("P-7"), QDate(2024, 3, 5), QStringLiteral("SMS_STATUS = 2"));
    commit();
    // An ampersand, line breaks and a non-ASCII letter: each would be damaged by incomplete
    // escaping.
    const QString teksts = QStringLiteral("Sveiki & labdien\r\nOtrā rinda ā\r\n");
    EXPECT_EQ(SutitSMS(c(), http, h, 3, teksts), QString());
    const Sutijums s = pedejais();
    EXPECT_EQ(s.cels, "/sms/send");
    const QList<QPair<QString, QString>> gaidits = {
        {"api_key", "sek&ret+key"}, {"phone", "37126123456"}, {"from", "+37120000000"}, {"message", teksts}};
    EXPECT_EQ(s.vertibas, gaidits);
    EXPECT_EQ(statuss(h), 3);
    EXPECT_TRUE(LasitSMSPasutijumu(c(), h).nosutits.isValid());

    // a refusal or no service records nothing and names the status, never the key
    for (int st : {400, 503}) {
        // Stage 5 is asked for while 3 is stored, so a write made despite the failure would be
        // seen.
        servis.statuss(st);
        const QString z = SutitSMS(c(), http, h, 5, teksts);
        EXPECT_TRUE(z.contains(QString::number(st))) << z.toStdString();
        EXPECT_EQ(statuss(h), 3);
    }
    // Nothing is expected to listen on port 1, so the connection itself fails and there is no
    // status to report. The message must still leave out the key, which is part of the request's
    // query.
    izpildit("UPDATE N_ISI2 SET SMS_ADRESE = 'https://127.0.0.1:1'");
    const QString z = SutitSMS(c(), http, h, 5, teksts);
    EXPECT_FALSE(z.isEmpty());
    EXPECT_FALSE(z.contains("sek&ret"));
    EXPECT_EQ(statuss(h), 3);
    // a plain address would carry the key in the clear: refused before any request
    izpildit("UPDATE N_ISI2 SET SMS_ADRESE = :A", {{"A", QString(servis.adrese()).replace("https", "http")}});
    // The earlier requests are in the log already, so the count is compared and not the last
    // entry.
    const int pirms = int(servis.pieprasijumi().size());
    EXPECT_FALSE(SutitSMS(c(), http, h, 5, teksts).isEmpty());
    EXPECT_EQ(servis.pieprasijumi().size(), pirms);
    // Comes last so that it covers what the success and all the failures above have logged.
    atslegaNekurNav();
}

// Only one thing is missing at each call: first the phone, then the text, the API key and the
// sender's number. Each value is put right before the next one is taken away, so each message
// belongs to one check.
TEST_F(SendSMSTests, ChecksStopBeforeSending) {
    const int h = pasutijums(QStringLiteral("P-8"), QDate(2024, 3, 5));
    izpildit("UPDATE N_KLIENT SET MOBTELEFONS = NULL, TELEFONS = NULL WHERE ISN = :K", {{"K", k1}});
    EXPECT_EQ(SutitSMS(c(), http, h, 1, "x"),
              "Klientam nav ieevadīts mobilā telefona numurs, kur nosūtīt SMS !!!");
    // Only the ordinary phone is filled in; getting past the phone check shows that it stands in
    // for the mobile.
    izpildit("UPDATE N_KLIENT SET TELEFONS = '6700 0000' WHERE ISN = :K", {{"K", k1}});
    EXPECT_EQ(SutitSMS(c(), http, h, 1, ""), "Nav ievadīts sūtīšanas teksts !!!");
    izpildit("UPDATE N_ISI2 SET SMSAPIKEY = ''");
    EXPECT_EQ(SutitSMS(c(), http, h, 1, "x"),
              "Nav ievadīts SMS API atslēga (iestata sistēmas iestatīšanā) !!!");
    izpildit("UPDATE N_ISI2 SET SMSAPIKEY = 'k', SMSPHONEFROM = NULL");
    EXPECT_EQ(SutitSMS(c(), http, h, 1, "x"),
              "Nav ievadīts telefona Nr, no kura izsūta (iestata sistēmas iestatīšanā) !!!");
    EXPECT_TRUE(servis.pieprasijumi().isEmpty());
    EXPECT_EQ(statuss(h), 0);
}

// The clerk opens the SMS window from the register's menu: the next stage is proposed with the
// order's number filled in; sending it closes the window and the next opening proposes the stage after.
TEST_F(SendSMSTests, ClerkSendsTheProposedStageFromTheRegister) {
    testlib::useTestFont();
    testlib::WindowDriver klerks;
    const int h = pasutijums(QStringLiteral("P-9"), QDate::currentDate(), QStringLiteral("SMS_STATUS = 1"));
    commit();
    TPasutijumi* r = GetPasutijumi(nullptr, d);
    testlib::showAndSettle(r);
    r->MakeO_PAVADZSQL(h, false);
    r->IestatitPasutijumaPogas();
    QAction* a = testlib::WindowDriver::menuItem(r->MainMenu1, {"Operācijas", "SMS par pasūtījuma statusu"});
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    // Registered before a->trigger(), which opens the window: the steps have to be waiting when it
    // appears.
    klerks.inDialog([&](testlib::Window& f) {
        auto* d = static_cast<TSendSMS*>(f.widget());
        // The window has an HTTP client of its own, so the fixture's certificate setting does not
        // reach it.
        d->Http.caFile = servis.sertifikats();
        EXPECT_EQ(testlib::clippedTexts(d), QStringList());
        EXPECT_EQ(testlib::disabledCommands(d), QStringList());
        // Stage 1 is stored, so stage 2 is proposed; the arrays count from 0, which makes it index
        // 1.
        EXPECT_TRUE(d->rdText[1]->isChecked());
        EXPECT_FALSE(d->lbNosutits->isVisible());
        EXPECT_EQ(d->memText[1]->toPlainText(), "Apstrādē P-9/P-9 <numurs>");
        d->memText[1]->setPlainText("Apstrādē P-9\nRīt");
        f.press("Sūtīt");
    });
    a->trigger();
    QApplication::processEvents();
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(statuss(h), 2);
    // Item 3 is the message. The edited text is sent and not the template, and each line ends in
    // CR LF, the last one included, although the editor was given a single line feed.
    EXPECT_EQ(pedejais().vertibas.value(3).second, "Apstrādē P-9\r\nRīt\r\n");

    // the register's client has no phone: the window stays open with the reason
    izpildit("UPDATE N_KLIENT SET MOBTELEFONS = NULL WHERE ISN = :K", {{"K", k1}});
    klerks.inDialog([&](testlib::Window& f) {
        auto* d = static_cast<TSendSMS*>(f.widget());
        // The first sending stored stage 2, so stage 3 is now proposed, at index 2.
        EXPECT_TRUE(d->rdText[2]->isChecked());
        EXPECT_TRUE(d->lbNosutits->isVisible());
        EXPECT_TRUE(d->lbNosutits->text().startsWith("Nosūtīts klientam : "));
        f.press("Sūtīt");
        // A failed sending does not close the window, so the handler has to close it itself.
        EXPECT_TRUE(d->isVisible());
        f.press("Aizvērt");
    });
    a->trigger();
    QApplication::processEvents();
    EXPECT_EQ(klerks.shown(),
              QStringList{"Klientam nav ieevadīts mobilā telefona numurs, kur nosūtīt SMS !!!"});
    EXPECT_EQ(statuss(h), 2);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
    // The register was created without a parent, so the test has to delete it.
    delete Pasutijumi;
}

} // namespace
