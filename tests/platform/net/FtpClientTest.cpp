#include "platform/net/FtpClient.h"
#include "platform/core/Error.h"
#include "tests/peers/FtpServeris.h"
#include "tests/peers/FtpsServeris.h"
#include "tests/peers/PyFtpServeris.h"
#include "tests/peers/VsftpdServeris.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A binary file up and down again unchanged (bytes a text transfer would rewrite), a name with a blank
// and a letter outside ASCII, the list filtered by a wildcard in any letter case, and a failed log-in
// whose message names the host but not the password.
TEST(FtpClient, PutGetListAndRefusedLogin) {
    QTemporaryDir d;
    testlib::FtpServeris serveris(d.filePath("srv"), "lietotajs", "p@ss:w/rd");
    ASSERT_GT(serveris.port(), 0);
    QDir(serveris.sakne()).mkpath("in");
    net::FtpSettings s;
    s.host = "127.0.0.1";
    s.port = serveris.port();
    s.user = "lietotajs";
    s.password = "p@ss:w/rd";
    const net::FtpClient ftp(s);
    const QByteArray dati("a\r\nb\n\x00\xff\x1a", 9);
    QFile f(d.filePath("x.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
    f.close();
    ftp.put(f.fileName(), "in", "Zaļš 1.DBF");
    ftp.put(f.fileName(), "in", "cits.txt");
    EXPECT_EQ(ftp.list("in", "z*.dbf"), QStringList{"Zaļš 1.DBF"});
    ftp.get("in", "Zaļš 1.DBF", d.filePath("atpakal.bin"));
    QFile a(d.filePath("atpakal.bin"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), dati);

    s.password = "nepareiza-parole";
    try {
        net::FtpClient(s).list("in", "*");
        ADD_FAILURE() << "a wrong password listed";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains("127.0.0.1"));
        EXPECT_FALSE(e.message().contains("nepareiza-parole")) << e.message().toStdString();
    }
}

// A failed transfer tells the clerk what happened in his words, naming the server (and the server's
// reply code where it gave one); libcurl's English stands in the detail alone, and only a connection
// that failed says so: the one failure a caller connects again for.
TEST(FtpClient, FailuresInTheClerksWordsAndWhetherTheConnectionFailed) {
    QTemporaryDir d;
    testlib::FtpServeris serveris(d.filePath("srv"), "lietotajs", "p@ss:w/rd");
    ASSERT_GT(serveris.port(), 0);
    QFile f(d.filePath("x.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    net::FtpSettings s;
    s.host = "127.0.0.1";
    s.port = serveris.port();
    s.user = "lietotajs";
    s.password = "p@ss:w/rd";
    s.connectTimeoutSeconds = 5;
    net::FtpSettings slegts = s, parole = s;
    slegts.port = 1;
    parole.password = "nepareiza";
    struct Gadijums {
        const char* kas;
        net::FtpSettings s;
        const char* mape;
        const char* beigas;
        bool savienojums;
    };
    for (const Gadijums& g :
         {Gadijums{"closed port", slegts, "in", ": serveris nepieņem savienojumu", true},
          Gadijums{"wrong password", parole, "in", ": lietotājvārds vai parole nav pieņemti (530)", false},
          Gadijums{"missing folder", s, "nav/tadas", ": serveris atteica piekļuvi (550)", false}}) {
        try {
            net::FtpClient(g.s).put(f.fileName(), g.mape, "a.txt");
            ADD_FAILURE() << g.kas << ": uploaded";
        } catch (const net::TransferError& e) {
            EXPECT_TRUE(e.message().startsWith("FTP a.txt (127.0.0.1): "))
                << g.kas << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(QString::fromUtf8(g.beigas)))
                << g.kas << ": " << e.message().toStdString();
            EXPECT_EQ(e.connectionFailed(), g.savienojums) << g.kas;
            EXPECT_TRUE(e.detail().startsWith(e.message() + QLatin1Char('\n'))) << g.kas;
            EXPECT_GT(e.detail().size(), e.message().size() + 1) << g.kas;
            EXPECT_FALSE(e.detail().contains("p@ss:w/rd")) << g.kas;
        }
    }
}

// FTPS: the same binary file up, listed and down again over protected data connections, the
// server's certificate checked against its authority; another authority's trust is refused.
TEST(FtpClient, TlsPutListGet) {
    QTemporaryDir d;
    testlib::FtpsServeris serveris(d.filePath("srv"), "lietotajs", "parole");
    ASSERT_GT(serveris.port(), 0);
    QDir(serveris.sakne()).mkpath("in");
    net::FtpSettings s;
    s.host = "127.0.0.1";
    s.port = serveris.port();
    s.user = "lietotajs";
    s.password = "parole";
    s.tls = true;
    s.caFile = serveris.ca();
    const QByteArray dati("a\r\nb\n\x00\xff\x1a", 9);
    QFile f(d.filePath("x.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
    f.close();
    const net::FtpClient ftp(s);
    ftp.put(f.fileName(), "in", "Zaļš 1.DBF");
    EXPECT_EQ(ftp.list("in", "*.dbf"), QStringList{"Zaļš 1.DBF"});
    ftp.get("in", "Zaļš 1.DBF", d.filePath("atpakal.bin"));
    QFile a(d.filePath("atpakal.bin"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), dati);
    EXPECT_TRUE(serveris.komandas().contains("PROT P"));

    s.caFile = serveris.citsCa();
    EXPECT_THROW(net::FtpClient(s).list("in", "*"), core::Error);
}

// Against a stock FTP server: an upload in active mode (the server connects back for the data), a
// rename in the folder, and a rename of a file that is not there refused with the server's reason.
TEST(FtpClient, ActiveUploadAndRename) {
    QTemporaryDir d;
    testlib::PyFtpServeris serveris(d.filePath("srv"), "lietotajs", "p@ss");
    ASSERT_GT(serveris.port(), 0);
    QDir(serveris.sakne()).mkpath("out");
    net::FtpSettings s;
    s.host = "127.0.0.1";
    s.port = serveris.port();
    s.user = "lietotajs";
    s.password = "p@ss";
    s.active = true;
    const net::FtpClient ftp(s);
    QFile f(d.filePath("x.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<a/>\r\n");
    f.close();
    ftp.put(f.fileName(), "out", "ORDER_1.tmp");
    ftp.rename("out", "ORDER_1.tmp", "ORDER_1.xml");
    EXPECT_EQ(ftp.list("out", "*"), QStringList{"ORDER_1.xml"});
    EXPECT_TRUE(serveris.komandas().contains(QRegularExpression("\\n(PORT|EPRT) ")))
        << serveris.komandas().toStdString();
    EXPECT_FALSE(serveris.komandas().contains(QRegularExpression("\\n(PASV|EPSV)")));
    EXPECT_THROW(ftp.rename("out", "nav.xml", "ir.xml"), core::Error);
    EXPECT_THROW(ftp.rename("out", "ORDER_1.xml", "a\r\nDELE ORDER_1.xml"), core::Error);
    EXPECT_EQ(ftp.list("out", "*"), QStringList{"ORDER_1.xml"});
}

} // namespace

namespace {

// The file commands a job uses after a transfer: the size the server holds, a rename (the archive of
// a read file) and a delete; a name with a line break never becomes a second command.
TEST(FtpClient, SizeRenameAndDelete) {
    QTemporaryDir d;
    testlib::FtpsServeris serveris(d.filePath("srv"), "lietotajs", "parole", testlib::FtpsServeris::TikaiVienkarss);
    ASSERT_GT(serveris.port(), 0);
    QDir(serveris.sakne()).mkpath("in");
    QFile f(serveris.sakne() + "/in/a.xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abcde");
    f.close();
    net::FtpSettings s;
    s.host = "127.0.0.1";
    s.port = serveris.port();
    s.user = "lietotajs";
    s.password = "parole";
    const net::FtpClient ftp(s);
    ftp.check();
    EXPECT_EQ(ftp.size("in", "a.xml"), 5);
    EXPECT_THROW(ftp.size("in", "nav.xml"), core::Error);
    ftp.rename("in", "a.xml", "a.xml.old");
    EXPECT_TRUE(QFile::exists(serveris.sakne() + "/in/a.xml.old"));
    EXPECT_THROW(ftp.rename("in", "a.xml.old", "x\r\nDELE a.xml.old"), core::Error);
    ftp.remove("/in/a.xml.old");
    EXPECT_FALSE(QFile::exists(serveris.sakne() + "/in/a.xml.old"));

    // a file over the caller's limit ends the transfer and leaves the local copy as it was
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(70000, 'z'));
    f.close();
    QFile vietejais(d.filePath("vietejais.xml"));
    ASSERT_TRUE(vietejais.open(QIODevice::WriteOnly));
    vietejais.write("vecais");
    vietejais.close();
    try {
        ftp.get("in", "a.xml", vietejais.fileName(), 69999);
        ADD_FAILURE() << "a file over its limit was taken";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains("69999")) << e.message().toStdString();
    }
    ASSERT_TRUE(vietejais.open(QIODevice::ReadOnly));
    EXPECT_EQ(vietejais.readAll(), "vecais");
    vietejais.close();
    ftp.get("in", "a.xml", vietejais.fileName(), 70000);
    EXPECT_EQ(QFileInfo(vietejais.fileName()).size(), 70000);
}

} // namespace

namespace {

// Every transfer over protected data connections against Debian's vsftpd, which refuses anything in the
// clear: a binary file up, listed, sized, down again unchanged, renamed, a file over the caller's limit
// refused; a plain session and a certificate of no trusted authority refused.
TEST(FtpClient, TlsTransfersAgainstVsftpd) {
    QTemporaryDir d;
    testlib::VsftpdServeris serveris(d.filePath("srv"));
    ASSERT_GT(serveris.port(), 0) << serveris.kluda().toStdString();
    QDir(serveris.sakne()).mkpath("in");
    net::FtpSettings s;
    s.host = "127.0.0.1";
    s.port = serveris.port();
    s.user = "anonymous";
    s.password = "zovade@piemers.lv";
    s.tls = true;
    s.caFile = serveris.cert();
    QByteArray dati("a\r\nb\n\x00\xff\x1a", 9);
    dati += QByteArray(300000, '\x5a');
    QFile f(d.filePath("x.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
    f.close();
    const net::FtpClient ftp(s);
    ftp.check();
    ftp.put(f.fileName(), "in", "Zaļš 1.DBF");
    EXPECT_EQ(ftp.list("in", "*.dbf"), QStringList{"Zaļš 1.DBF"});
    EXPECT_EQ(ftp.size("in", "Zaļš 1.DBF"), dati.size());
    ftp.get("in", "Zaļš 1.DBF", d.filePath("atpakal.bin"));
    QFile a(d.filePath("atpakal.bin"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), dati);
    a.close();
    EXPECT_THROW(ftp.get("in", "Zaļš 1.DBF", d.filePath("liels.bin"), dati.size() - 1), core::Error);
    EXPECT_FALSE(QFile::exists(d.filePath("liels.bin")));
    ftp.rename("in", "Zaļš 1.DBF", "vecs.dbf");
    EXPECT_TRUE(QFile::exists(serveris.sakne() + "/in/vecs.dbf"));

    net::FtpSettings atklats = s;
    atklats.tls = false;
    EXPECT_THROW(net::FtpClient(atklats).list("in", "*"), core::Error);
    net::FtpSettings svesais = s;
    svesais.caFile.clear();
    EXPECT_THROW(net::FtpClient(svesais).list("in", "*"), core::Error);
}

} // namespace
