// The mail sender against a real SMTP server on 127.0.0.1: every way of encryption, the settings'
// checks, the message as the server received it.
#include "common/epasts/SendEMail.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/SlepenasKolonnas.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "tests/peers/KlusaisServeris.h"
#include "tests/peers/SmtpServeris.h"
#include "tests/testlib/TestDatabase.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testlib::SmtpServeris;

struct Iestatijumi {
    QString host = QStringLiteral("127.0.0.1"), user = QStringLiteral("noliktava"),
            from = QStringLiteral("rekini@zovade.lv"), to, password, tls;
    int port = 0;            // 0: null in the row
    bool aizsargata = false; // the password under the installation's key, as the settings window keeps it
};

class SendEMailTest : public ::testing::Test {
protected:
    void SetUp() override {
        IestatitInstalacijasAtslegasFailu(dir.filePath(QStringLiteral("instalacija.atslega")));
    }
    void TearDown() override { IestatitInstalacijasAtslegasFailu({}); }
    void iestatit(const Iestatijumi& i) {
        db::Query(db.conn(), QStringLiteral("UPDATE OR INSERT INTO N_ISI (ISN) VALUES (1) MATCHING (ISN)"),
                  &db.conn().shared())
            .exec();
        db::Query q(db.conn(),
                    QStringLiteral("UPDATE N_ISI SET ISIHOST_MY=:H, ISIUSER_MAIL=:U, ISIFROM_ADRESS=:F, "
                                   "ISITO_ADRESS=:T, MAIL_PORT=:P, USER_MAIL_PASWORD=:W, MAIL_TLS=:S"),
                    &db.conn().shared());
        q.setParam(u"H", i.host).setParam(u"U", i.user).setParam(u"F", i.from).setParam(u"T", i.to);
        q.setParam(u"P", i.port ? db::Value(i.port) : db::Value());
        q.setParam(u"W", i.aizsargata ? AizsargatSlepenu(db.conn(), i.password) : i.password)
            .setParam(u"S", i.tls);
        q.exec();
    }
    int sutit(const QString& adresati, const QString& p1 = {}, const QString& p2 = {},
              const QString& tema = QStringLiteral("Rēķins no SIA Zovade"),
              const QString& teksts = QStringLiteral("Labdien!\nPielikumā rēķins.")) {
        return SendEMail(db.conn(), QStringLiteral("ADMIN"), vide, p1, teksts, adresati, tema, p2);
    }
    QString fails(const QString& vards, const QByteArray& saturs) {
        const QString p = dir.filePath(vards);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(saturs);
        return p;
    }
    testlib::TestDatabase db;
    ui::ScriptedMessages msg;
    EpastaVide vide{.SavienojumaLaiks = 10, .SutisanasLaiks = 30};
    QTemporaryDir dir;
};

TEST_F(SendEMailTest, PlainServerGetsTheWholeMessage) {
    SmtpServeris s(SmtpServeris::Vienkarss);
    ASSERT_GT(s.port(), 0);
    // the TLS text is not looked at without a password
    iestatit({.tls = QStringLiteral("utUseRequireTLS"), .port = s.port()});
    const QString pdf = fails(QStringLiteral("Rekins_12_3.pdf"), QByteArray("%PDF-1.4\n\x01\x02\xff", 12));
    const QString xls = fails(QStringLiteral("Rēķins.xls"), "xls");
    EXPECT_EQ(sutit(QStringLiteral("anna@klients.lv, janis@klients.lv"), pdf, xls,
                    QStringLiteral("Rēķins no SIA \"Ābele\" & Co"),
                    QStringLiteral("Labdien, Jāni!\n<b>Šis</b> nav HTML.\n")),
              1);
    EXPECT_TRUE(msg.shown.isEmpty()) << msg.shown.join(u'|').toStdString();
    ASSERT_EQ(s.skaits(), 1);
    const QJsonObject a = s.aploksne(1);
    EXPECT_EQ(a.value("from").toString(), "rekini@zovade.lv");
    EXPECT_EQ(a.value("to").toArray(), QJsonArray({"anna@klients.lv", "janis@klients.lv"}));
    EXPECT_FALSE(a.value("tls").toBool());
    EXPECT_FALSE(a.value("auth").toBool());
    const QJsonObject v = s.lasitaVestule(1);
    EXPECT_EQ(v.value("subject").toString(), QStringLiteral("Rēķins no SIA \"Ābele\" & Co"));
    EXPECT_EQ(v.value("from").toString(), "\"rekini@zovade.lv\" <rekini@zovade.lv>");
    EXPECT_EQ(v.value("body").toString(), QStringLiteral("Labdien, Jāni!\n<b>Šis</b> nav HTML.\n"));
    const QJsonArray p = v.value("attachments").toArray();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].toObject().value("name").toString(), "Rekins_12_3.pdf");
    EXPECT_EQ(QByteArray::fromBase64(p[0].toObject().value("data").toString().toLatin1()),
              QByteArray("%PDF-1.4\n\x01\x02\xff", 12));
    EXPECT_EQ(p[1].toObject().value("name").toString(), QStringLiteral("Rēķins.xls"));
    // each attachment by its kind, so the reader opens it; a name outside ASCII also as encoded words
    // for readers that do not know RFC 2231
    EXPECT_EQ(p[0].toObject().value("type").toString(), "application/pdf");
    EXPECT_EQ(p[1].toObject().value("type").toString(), "application/vnd.ms-excel");
    const QByteArray raw = s.vestule(1);
    const QByteArray vards = "\"=?UTF-8?B?" + QStringLiteral("Rēķins.xls").toUtf8().toBase64() + "?=\"";
    EXPECT_TRUE(raw.contains("; name=" + vards)) << raw.constData();
    EXPECT_TRUE(raw.contains("attachment; filename=" + vards + "; filename*=UTF-8''")) << raw.constData();
    // no copies, no reply-to, no HTML part
    EXPECT_FALSE(raw.contains("\nCc:"));
    EXPECT_FALSE(raw.contains("Reply-To"));
    EXPECT_FALSE(raw.contains("text/html"));
}

TEST_F(SendEMailTest, NoRecipientsGoesToTheDefaultList) {
    SmtpServeris s(SmtpServeris::Vienkarss);
    iestatit({.to = QStringLiteral("birojs@zovade.lv,gramatvediba@zovade.lv"), .port = s.port()});
    EXPECT_EQ(sutit({}), 1);
    ASSERT_EQ(s.skaits(), 1);
    EXPECT_EQ(s.aploksne(1).value("to").toArray(),
              QJsonArray({"birojs@zovade.lv", "gramatvediba@zovade.lv"}));
    EXPECT_EQ(s.lasitaVestule(1).value("attachments").toArray().size(), 0);
}

// Each encryption the TLS text names, against a server of that kind, logging in with the password.
TEST_F(SendEMailTest, EncryptedWaysLogInOnlyOverTls) {
    vide.Sertifikati = QString();
    struct Gadijums {
        SmtpServeris::Veids serveris;
        const char* tls;
        int rezultats;
    } gadijumi[] = {
        {SmtpServeris::StartTlsPrasa, "utUseRequireTLS", 1},
        {SmtpServeris::StartTlsPiedava, "utUseRequireTLS", 1},
        {SmtpServeris::StartTlsPiedava, "utUseExplicitTLS", 1},
        {SmtpServeris::TiesaisTls, "utUseImplicitTLS", 1},
        // a server that offers no STARTTLS: with a password even "explicit" gives up at connecting
        {SmtpServeris::Vienkarss, "utUseExplicitTLS", -7},
        {SmtpServeris::Vienkarss, "utUseRequireTLS", -7},
        // no TLS named: the password would travel in the clear
        {SmtpServeris::Vienkarss, "utNoTLSSupport", -7},
        {SmtpServeris::Vienkarss, "", -7},
        {SmtpServeris::StartTlsPiedava, "utUseRequireTLS ", -7},
        {SmtpServeris::StartTlsPiedava, "utuserequiretls", -7},
        // implicit TLS against a plain server, plain against an implicit one
        {SmtpServeris::Vienkarss, "utUseImplicitTLS", -7},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(std::string(g.tls) + " / server " + std::to_string(g.serveris));
        SmtpServeris s(g.serveris, QStringLiteral("noliktava"), QStringLiteral("Sl3pen!"));
        ASSERT_GT(s.port(), 0);
        vide.Sertifikati = s.sertifikats();
        // kept protected (the settings window's way), the server still gets the password itself
        iestatit({.password = QStringLiteral("Sl3pen!"),
                  .tls = QString::fromLatin1(g.tls),
                  .port = s.port(),
                  .aizsargata = true});
        msg.clear();
        EXPECT_EQ(sutit(QStringLiteral("anna@klients.lv")), g.rezultats)
            << msg.shown.join(u'|').toStdString();
        EXPECT_EQ(s.skaits(), g.rezultats == 1 ? 1 : 0);
        if (g.rezultats == 1) {
            EXPECT_TRUE(s.aploksne(1).value("tls").toBool());
            EXPECT_TRUE(s.aploksne(1).value("auth").toBool());
            EXPECT_TRUE(s.komandas().contains("AUTH LOGIN OK"));
        } else {
            ASSERT_EQ(msg.shown.size(), 1);
            EXPECT_TRUE(msg.shown[0].startsWith(QStringLiteral("Neizdevās piekonektēties. Kļūda: ")));
        }
        // no TLS named: one refusal, before any connection is made
        if (QString::fromLatin1(g.tls) == QLatin1String("utNoTLSSupport") || *g.tls == 0) {
            EXPECT_EQ(msg.shown,
                      QStringList{QStringLiteral("Neizdevās piekonektēties. Kļūda: parole netiek "
                                                 "sūtīta nešifrētā savienojumā (nav norādīts TLS)")});
            EXPECT_TRUE(s.komandas().isEmpty());
        }
        // the password is never on screen
        for (const QString& t : msg.shown)
            EXPECT_FALSE(t.contains(QStringLiteral("Sl3pen!")));
        // nothing was ever logged in unencrypted
        EXPECT_FALSE(s.komandas().contains(QRegularExpression(QStringLiteral("EHLO [^\\n]*[^S]\\nAUTH"))));
    }
}

TEST_F(SendEMailTest, PlainLoginOnlyWhenTheWorkstationAllowsIt) {
    SmtpServeris s(SmtpServeris::Vienkarss, QStringLiteral("noliktava"), QStringLiteral("Sl3pen!"));
    iestatit(
        {.password = QStringLiteral("Sl3pen!"), .tls = QStringLiteral("utNoTLSSupport"), .port = s.port()});
    vide.AtlautParoliBezTLS = true;
    // the client goes on unencrypted; this server takes no login without TLS, so the transfer fails
    EXPECT_EQ(sutit(QStringLiteral("anna@klients.lv")), -8);
    EXPECT_EQ(s.skaits(), 0);
    EXPECT_TRUE(s.komandas().startsWith(QStringLiteral("EHLO")));
}

TEST_F(SendEMailTest, CertificateOfAnotherIssuerIsRefused) {
    SmtpServeris s(SmtpServeris::StartTlsPrasa, QStringLiteral("noliktava"), QStringLiteral("Sl3pen!"));
    iestatit(
        {.password = QStringLiteral("Sl3pen!"), .tls = QStringLiteral("utUseRequireTLS"), .port = s.port()});
    EXPECT_EQ(sutit(QStringLiteral("anna@klients.lv")), -7);
    EXPECT_EQ(s.skaits(), 0);
    // the cloud host gets STARTTLS with TLS 1.2 whatever the text says
    vide.Sertifikati = s.sertifikats();
    vide.MakonaHosts = QStringLiteral("127.0.0.1");
    iestatit(
        {.password = QStringLiteral("Sl3pen!"), .tls = QStringLiteral("utNoTLSSupport"), .port = s.port()});
    EXPECT_EQ(sutit(QStringLiteral("anna@klients.lv")), 1) << msg.shown.join(u'|').toStdString();
    EXPECT_EQ(s.skaits(), 1);
}

// A refused address is named in the clerk's words, wherever it stands among the recipients; the
// server's and the library's words go to the error log.
TEST_F(SendEMailTest, RefusedRecipientIsAFailedSendNamingTheAddress) {
    SmtpServeris s(SmtpServeris::Vienkarss, {}, {}, {QStringLiteral("nav@klients.lv")});
    iestatit({.port = s.port()});
    for (const char* adresati : {"nav@klients.lv", "anna@klients.lv, nav@klients.lv"}) {
        msg.clear();
        EXPECT_EQ(sutit(QString::fromUtf8(adresati)), -8) << adresati;
        EXPECT_EQ(msg.shown, QStringList{QStringLiteral(
                                 "Neizdevās nosūtīt uz nav@klients.lv: serveris šo adresi nepieņēma (550)")})
            << adresati;
    }
    EXPECT_EQ(s.skaits(), 0);
    db::Query q(db.conn(), QStringLiteral("SELECT PIEZIMES FROM O_ERRORINFO WHERE LOGA_NOS = 'SendEMail'"));
    QStringList rindas;
    for (q.open(); !q.eof(); q.next())
        rindas << q.field(0).asString();
    ASSERT_EQ(rindas.size(), 2);
    EXPECT_TRUE(rindas[0].contains(QLatin1String("550"))) << rindas[0].toStdString();
}

TEST_F(SendEMailTest, EmptyPortMeansTwentyFive) {
    // nothing listens on 25 here: the failure names the port it tried
    iestatit({.password = QStringLiteral("x"), .tls = QStringLiteral("utUseRequireTLS")});
    vide.SavienojumaLaiks = 3;
    EXPECT_EQ(sutit(QStringLiteral("anna@klients.lv")), -7);
    ASSERT_EQ(msg.shown.size(), 1);
    EXPECT_TRUE(msg.shown[0].contains(QStringLiteral("25"))) << msg.shown[0].toStdString();
}

// A server that goes silent: the sender gives up within its set time-out, says so in Latvian and
// reports the failure; without a greeting it is a failed connection, silent at DATA a failed send.
TEST_F(SendEMailTest, SilentServerTimesOut) {
    using testlib::KlusaisServeris;
    const struct {
        KlusaisServeris::Veids veids;
        int rezultats;
        const char* zinojums;
    } gadijumi[] = {
        {KlusaisServeris::Kluss, -7, "Neizdevās piekonektēties. Kļūda: serveris neatbildēja 2 sekunžu laikā"},
        {KlusaisServeris::PecSveiciena, -8, "Neizdevās nosūtīt. Kļūda: serveris neatbildēja 4 sekunžu laikā"},
    };
    vide.SavienojumaLaiks = 2;
    vide.SutisanasLaiks = 4;
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.rezultats);
        KlusaisServeris s(g.veids);
        ASSERT_GT(s.port(), 0);
        iestatit({.port = s.port()});
        msg.clear();
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(sutit(QStringLiteral("anna@klients.lv")), g.rezultats);
        EXPECT_LT(t.elapsed(), 15000);
        EXPECT_GE(t.elapsed(), 1500);
        EXPECT_EQ(msg.shown, QStringList{QString::fromUtf8(g.zinojums)});
        EXPECT_EQ(s.savienojumi(), 1);
    }
}

// The checks before anything is sent, in their order; the messages of -2 to -4 only without recipients.
TEST_F(SendEMailTest, SettingsAndFilesCheckedFirst) {
    struct Gadijums {
        Iestatijumi i;
        const char* adresati;
        int rezultats;
        const char* zinojums;
    } gadijumi[] = {
        {{.host = ""}, "a@b.lv", -2, nullptr},
        {{.host = ""}, "", -2, "Nav ievadīts HOST vārds !!!\n(Sistēmas iestādīšanā)"},
        {{.user = ""}, "a@b.lv", -3, nullptr},
        {{.user = ""}, "", -3, "Nav ievadīts e-mail lietotāja vārds !!!\n(Sistēmas iestādīšanā)"},
        {{.from = ""}, "a@b.lv", -4, nullptr},
        {{.from = ""}, "", -4, "Nav ievadīts nosūtītāja e-mail !!!\n(Sistēmas iestādīšanā)"},
        {{.to = ""}, "", -5, "Nav ievadīts saņēmēja e-mail !!!\n(Sistēmas iestādīšanā)"},
        {{.host = "", .user = ""}, "", -2, "Nav ievadīts HOST vārds !!!\n(Sistēmas iestādīšanā)"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.rezultats);
        iestatit(g.i);
        msg.clear();
        EXPECT_EQ(sutit(QString::fromUtf8(g.adresati)), g.rezultats);
        EXPECT_EQ(msg.shown, g.zinojums ? QStringList{QString::fromUtf8(g.zinojums)} : QStringList{});
    }
    // a missing first file is reported before the settings; the second is then not looked at
    iestatit({.host = ""});
    msg.clear();
    const QString nav = dir.filePath(QStringLiteral("nav.pdf"));
    EXPECT_EQ(sutit(QStringLiteral("a@b.lv"), nav, dir.filePath(QStringLiteral("ari.xls"))), -1);
    EXPECT_EQ(msg.shown,
              QStringList{QStringLiteral("1.Sūtāmais fails (") + nav + QStringLiteral(") nav atrasts !!!")});
    msg.clear();
    const QString ir = fails(QStringLiteral("ir.pdf"), "x");
    EXPECT_EQ(sutit(QStringLiteral("a@b.lv"), ir, nav), -1);
    EXPECT_EQ(msg.shown,
              QStringList{QStringLiteral("2.Sūtāmais fails (") + nav + QStringLiteral(") nav atrasts !!!")});
}

// A line break in an address or the subject would add a header or an SMTP command: refused before
// any connection, and kept in the error log.
TEST_F(SendEMailTest, LineBreaksInHeadersAreRefused) {
    SmtpServeris s(SmtpServeris::Vienkarss);
    iestatit({.port = s.port()});
    EXPECT_EQ(sutit(QStringLiteral("a@b.lv\r\nRCPT TO:<x@y.lv>")), -6);
    EXPECT_EQ(sutit(QStringLiteral("a@b.lv"), {}, {}, QStringLiteral("Rēķins\nBcc: x@y.lv")), -6);
    EXPECT_TRUE(s.komandas().isEmpty());
    EXPECT_EQ(s.skaits(), 0);
    db::Query q(db.conn(), QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO"), &db.conn().shared());
    q.open();
    EXPECT_EQ(q.field(0).asInt(), 2);
}

} // namespace
