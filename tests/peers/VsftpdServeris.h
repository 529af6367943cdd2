#pragma once
// Debian's vsftpd on 127.0.0.1, the stock FTPS server of many hosts: explicit TLS required for the log-in
// and every data connection (AUTH TLS, PROT P), its certificate made at start by openssl for 127.0.0.1
// (<folder>/cert.pem, which a client trusts as its authority). One anonymous account that may write,
// files under <folder>/root. Runs as the user that starts it; the test ends the one process it started.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testlib {

class VsftpdServeris {
public:
    explicit VsftpdServeris(const QString& mape) : m_mape(mape) {
        QDir d(mape);
        d.mkpath(QStringLiteral("root"));
        d.mkpath(QStringLiteral("tuksa"));
        QProcess o;
        o.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                 QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                 d.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"), cert(),
                 QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                 QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                 QStringLiteral("subjectAltName=IP:127.0.0.1")});
        if (!o.waitForFinished(60000) || o.exitCode() != 0) {
            m_kluda = QStringLiteral("openssl: ") + QString::fromUtf8(o.readAllStandardError());
            return;
        }
        m_port = brivaPorta();
        QFile k(d.filePath(QStringLiteral("vsftpd.conf")));
        k.open(QIODevice::WriteOnly);
        k.write(QStringLiteral(
                    "listen=YES\nlisten_address=127.0.0.1\nlisten_port=%1\nbackground=NO\n"
                    "run_as_launching_user=YES\nanonymous_enable=YES\nno_anon_password=YES\n"
                    "anon_root=%2\nwrite_enable=YES\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\n"
                    "anon_other_write_enable=YES\nanon_umask=022\nlocal_enable=NO\nssl_enable=YES\n"
                    "allow_anon_ssl=YES\nforce_anon_logins_ssl=YES\nforce_anon_data_ssl=YES\n"
                    "require_ssl_reuse=NO\nrsa_cert_file=%3\nrsa_private_key_file=%4\npasv_enable=YES\n"
                    "pasv_address=127.0.0.1\nsecure_chroot_dir=%5\nseccomp_sandbox=NO\n"
                    "xferlog_enable=NO\n")
                    .arg(m_port)
                    .arg(sakne(), cert(), d.filePath(QStringLiteral("key.pem")),
                         d.filePath(QStringLiteral("tuksa")))
                    .toUtf8());
        k.close();
        m_proc.setProcessChannelMode(QProcess::MergedChannels);
        m_proc.start(QStringLiteral("/usr/sbin/vsftpd"), {k.fileName()});
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && m_proc.state() != QProcess::NotRunning) {
            if (klausas(m_port)) return;
            QThread::msleep(50);
        }
        m_kluda = QStringLiteral("vsftpd did not start: ") + QString::fromUtf8(m_proc.readAll());
        m_port = 0;
    }
    ~VsftpdServeris() {
        if (m_proc.state() == QProcess::NotRunning) return;
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    // 0 when it did not start; kluda() says why.
    int port() const { return m_port; }
    QString kluda() const { return m_kluda; }
    QString sakne() const { return QDir(m_mape).filePath(QStringLiteral("root")); }
    QString cert() const { return QDir(m_mape).filePath(QStringLiteral("cert.pem")); }

private:
    static sockaddr_in adrese(int port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(quint16(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    // A port the system gives free at this moment.
    static int brivaPorta() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = adrese(0);
        socklen_t n = sizeof a;
        int port = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            port = ntohs(a.sin_port);
        ::close(s);
        return port;
    }
    static bool klausas(int port) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in a = adrese(port);
        const bool ok = ::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
        ::close(s);
        return ok;
    }
    QString m_mape, m_kluda;
    int m_port = 0;
    QProcess m_proc;
};

} // namespace testlib
