#include "platform/net/SftpClient.h"
#include "platform/core/Error.h"
#include "platform/net/TransferError.h"
#include "tests/peers/SftpServeris.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString ierakstit(const QTemporaryDir& d, const QByteArray& dati) {
    QFile f(d.filePath("x.txt"));
    f.open(QIODevice::WriteOnly);
    f.write(dati);
    return f.fileName();
}

QString kluda(const net::SftpClient& k, const QString& fails, const QString& mape) {
    try {
        k.put(fails, mape, "ZOVADE_1_2025.TXT");
    } catch (const core::Error& e) {
        return e.message();
    }
    return {};
}

} // namespace

// A file goes up byte for byte into a folder when the server shows the kept host key; another key, no
// key, a wrong password and a missing folder are refused, and no message holds the password.
TEST(SftpClient, UploadAndRefusals) {
    QTemporaryDir d;
    testlib::SftpServeris serveris(d.filePath("srv"), "nielsen", "p@ss w&rd");
    ASSERT_GT(serveris.port(), 0);
    QDir(serveris.sakne()).mkpath("in/weekly");
    net::SftpSettings s;
    setHostAndPort(s, QStringLiteral("127.0.0.1:%1").arg(serveris.port()), 46422);
    EXPECT_EQ(s.port, serveris.port());
    s.user = "nielsen";
    s.password = "p@ss w&rd";
    s.hostKeySha256 = serveris.atslega();
    ASSERT_TRUE(s.hostKeySha256.startsWith("SHA256:"));
    const QByteArray dati("ZOVADE_ID|1\r\n\xe2\xfe|x\r\n");
    const QString fails = ierakstit(d, dati);
    EXPECT_EQ(kluda(net::SftpClient(s), fails, "/in/weekly"), "");
    QFile augsa(serveris.sakne() + "/in/weekly/ZOVADE_1_2025.TXT");
    ASSERT_TRUE(augsa.open(QIODevice::ReadOnly));
    EXPECT_EQ(augsa.readAll(), dati);

    struct Gadijums {
        const char* kas;
        net::SftpSettings s;
        const char* mape;
        const char* vardos; // what the clerk's message ends with: the library's own text is in the detail
    };
    net::SftpSettings citaAtslega = s, bezAtslegas = s, parole = s;
    citaAtslega.hostKeySha256 = "SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU";
    bezAtslegas.hostKeySha256.clear();
    parole.password = "nepareiza";
    for (const Gadijums& g :
         {Gadijums{"another host key", citaAtslega, "/in", ": servera atslēga neatbilst saglabātajai"},
          Gadijums{"no host key", bezAtslegas, "/in",
                   ": servera atslēga nav zināma, savienojums netiek veidots"},
          Gadijums{"wrong password", parole, "/in", ": lietotājvārds vai parole nav pieņemti"},
          Gadijums{"missing folder", s, "/nav", ": mape serverī nav atrodama vai tajā nedrīkst rakstīt"}}) {
        const QString m = kluda(net::SftpClient(g.s), fails, g.mape);
        EXPECT_TRUE(m.endsWith(QString::fromUtf8(g.vardos))) << g.kas << ": " << m.toStdString();
        EXPECT_TRUE(m.contains("127.0.0.1")) << g.kas << ": " << m.toStdString();
        EXPECT_FALSE(m.contains("p@ss w&rd")) << g.kas;
    }
    EXPECT_FALSE(QFile::exists(serveris.sakne() + "/in/ZOVADE_1_2025.TXT"));

    // a refusal is no failed connection; a closed port is, with libcurl's words in the detail alone
    try {
        net::SftpClient(parole).put(fails, "/in", "ZOVADE_1_2025.TXT");
        ADD_FAILURE() << "a wrong password uploaded";
    } catch (const net::TransferError& e) {
        EXPECT_FALSE(e.connectionFailed());
        EXPECT_GT(e.detail().size(), e.message().size());
    }
    net::SftpSettings slegts = s;
    slegts.port = 1;
    try {
        net::SftpClient(slegts).put(fails, "/in", "ZOVADE_1_2025.TXT");
        ADD_FAILURE() << "a closed port uploaded";
    } catch (const net::TransferError& e) {
        EXPECT_TRUE(e.connectionFailed());
        EXPECT_TRUE(e.message().endsWith(QStringLiteral(": serveris nav sasniedzams")))
            << e.message().toStdString();
        EXPECT_TRUE(e.detail().startsWith(e.message() + QLatin1Char('\n'))) << e.detail().toStdString();
    }
}
