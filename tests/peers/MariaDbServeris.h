/*
 * Runs a short-lived MariaDB for one test, from an empty folder to shutdown, within the life of
 * one object. The constructor's order matters: certificates and data folder first, then the server
 * that reads them, then a wait for its socket, and last the shop's database and account. Helper
 * programs go through palaist, which turns a failing exit code into std::runtime_error, so a test
 * stops at the step that broke. Shop clients connect by port() and ca(), while sql() and dump()
 * use the socket as root.
 */
#pragma once
// A MariaDB server of the test's own, the database many hosted shops run: a fresh data folder made by
// mariadb-install-db under <folder>, mariadbd started without any configuration file on a private socket
// and a free port of 127.0.0.1, with TLS by a certificate of a test authority made at start
// (<folder>/ca.pem; <folder>/cits_ca.pem is a second authority that signed nothing of this server).
// One account of the shop (user, password) on one database; sql() and dump() run as the server's
// administrator over the private socket. The server is stopped by the pid of the process it started.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testlib {

class MariaDbServeris {
public:
    // If a step throws, ~MariaDbServeris does not run, but the finished member m_proc is still
    // destroyed, and QProcess then kills a server left running.
    MariaDbServeris(const QString& mape, const QString& datubaze, const QString& lietotajs, const QString& parole)
        : m_mape(mape), m_db(datubaze) {
        QDir().mkpath(mape);
        sertifikati();
        const QString dati = fails(QStringLiteral("data"));
        // mariadbd refuses to run as root unless --user=root says so; install and server get the
        // same user so that the data files stay accessible.
        m_user = getuid() == 0 ? QStringLiteral("root") : QString::fromLocal8Bit(qgetenv("USER"));
        // The "normal" method leaves root without a password, which is why sql() and dump() pass
        // only -uroot.
        palaist(QStringLiteral("mariadb-install-db"),
                {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + dati,
                 QStringLiteral("--auth-root-authentication-method=normal"), QStringLiteral("--skip-test-db"),
                 QStringLiteral("--user=") + m_user});
        m_port = brivaPorta();
        m_proc.setProcessChannelMode(QProcess::MergedChannels);
        // Must be set before start(); with the channels merged, the server's error output lands in
        // this file too.
        m_proc.setStandardOutputFile(fails(QStringLiteral("server.log")));
        m_proc.start(QStringLiteral("/usr/sbin/mariadbd"),
                     {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + dati,
                      QStringLiteral("--socket=") + socket(), QStringLiteral("--port=") + QString::number(m_port),
                      QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--user=") + m_user,
                      QStringLiteral("--pid-file=") + fails(QStringLiteral("mariadbd.pid")),
                      QStringLiteral("--ssl-ca=") + ca(), QStringLiteral("--ssl-cert=") + fails(QStringLiteral("server-cert.pem")),
                      QStringLiteral("--ssl-key=") + fails(QStringLiteral("server-key.pem")),
                      QStringLiteral("--character-set-server=utf8mb4"), QStringLiteral("--collation-server=utf8mb4_general_ci"),
                      QStringLiteral("--innodb-buffer-pool-size=32M"), QStringLiteral("--innodb-log-file-size=16M"),
                      QStringLiteral("--skip-log-bin"), QStringLiteral("--max-connections=40"),
                      QStringLiteral("--innodb-flush-log-at-trx-commit=2")});
        if (!m_proc.waitForStarted(30000)) throw std::runtime_error("mariadbd did not start");
        // Waits up to 600 x 50 ms = 30 s. If the socket has not appeared by then, the loop just
        // ends and the sql() call below throws.
        for (int i = 0; i < 600 && !QFile::exists(socket()); ++i) {
            if (m_proc.state() == QProcess::NotRunning) throw std::runtime_error("mariadbd ended at start");
            QThread::msleep(50);
        }
        QThread::msleep(100);
        // The empty database name keeps the client from selecting a database that does not exist
        // yet. The three-argument arg() fills all places in one pass, so a "%1" inside the
        // password stays as it is.
        sql(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4; "
                           "CREATE USER '%2'@'127.0.0.1' IDENTIFIED BY '%3'; "
                           "GRANT ALL ON `%1`.* TO '%2'@'127.0.0.1';")
                .arg(datubaze, lietotajs, parole),
            QString());
    }
    ~MariaDbServeris() { stop(); }
    // A test may call this early; the destructor's second call then returns at once. The polite
    // stop gets 20 s before the kill, and the data folder stays on disk.
    void stop() {
        if (m_proc.state() == QProcess::NotRunning) return;
        m_proc.terminate();
        if (!m_proc.waitForFinished(20000)) {
            m_proc.kill();
            m_proc.waitForFinished(5000);
        }
    }

    int port() const { return m_port; }
    QString ca() const { return fails(QStringLiteral("ca.pem")); }
    QString citsCa() const { return fails(QStringLiteral("cits_ca.pem")); }
    // Linux allows 107 bytes for a socket path, so with "/s.sock" taking 7 the folder's path may
    // have at most 100.
    QString socket() const { return fails(QStringLiteral("s.sock")); }
    const QString& datubaze() const { return m_db; }

    // Runs statements as the administrator on the shop's database; returns the tab-separated rows.
    QString sql(const QString& teksts) const { return sql(teksts, m_db); }
    // The text goes in by standard input, so it may hold several statements; the client stops at
    // the first failing one and palaist throws. Batch mode writes a tab or newline inside a value
    // as \t or \n, so rows still split cleanly.
    QString sql(const QString& teksts, const QString& db) const {
        QStringList a{QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket(),
                      QStringLiteral("-uroot"), QStringLiteral("--batch"), QStringLiteral("--skip-column-names"),
                      QStringLiteral("--default-character-set=utf8mb4")};
        if (!db.isEmpty()) a << db;
        return QString::fromUtf8(palaist(QStringLiteral("mariadb"), a, teksts.toUtf8()));
    }
    // The rows of the named tables in key order, without the dump's changing comments.
    QString dump(const QStringList& tabulas) const {
        // One INSERT per row in primary key order makes two dumps comparable as text. The first
        // plain name is the database and the rest are tables, so an empty list dumps them all.
        QStringList a{QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket(),
                      QStringLiteral("-uroot"), QStringLiteral("--order-by-primary"), QStringLiteral("--no-create-info"),
                      QStringLiteral("--skip-comments"), QStringLiteral("--skip-extended-insert"),
                      QStringLiteral("--compact"), m_db};
        a += tabulas;
        return QString::fromUtf8(palaist(QStringLiteral("mariadb-dump"), a));
    }

private:
    QString fails(const QString& n) const { return QDir(m_mape).filePath(n); }

    static QByteArray palaist(const QString& prog, const QStringList& args, const QByteArray& ievade = {}) {
        QProcess p;
        p.start(prog, args);
        if (!p.waitForStarted(30000)) throw std::runtime_error(("cannot start " + prog).toStdString());
        p.write(ievade);
        // The mariadb client reads statements until end of input; without this close it would wait
        // for more.
        p.closeWriteChannel();
        p.waitForFinished(120000);
        const QByteArray out = p.readAllStandardOutput();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw std::runtime_error((prog + QStringLiteral(": ") + QString::fromUtf8(p.readAllStandardError()))
                                         .toStdString());
        return out;
    }

    // The server's certificate is signed with the first authority's key, so that pair must be made
    // before it.
    void sertifikati() const {
        const QString cfg = fails(QStringLiteral("san.cnf"));
        QFile f(cfg);
        f.open(QIODevice::WriteOnly);
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
        f.close();
        auto o = [](const QStringList& a) { palaist(QStringLiteral("openssl"), a); };
        o({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Zovade test CA", "-keyout",
           fails("ca-key.pem"), "-out", ca()});
        o({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Cita CA", "-keyout",
           fails("cits-key.pem"), "-out", citsCa()});
        o({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", fails("server-key.pem"), "-out",
           fails("server.csr")});
        o({"x509", "-req", "-in", fails("server.csr"), "-CA", ca(), "-CAkey", fails("ca-key.pem"), "-CAcreateserial",
           "-days", "2", "-extfile", cfg, "-out", fails("server-cert.pem")});
    }

    // Port 0 lets the kernel choose; getsockname reads the choice back, and the socket is closed
    // so that mariadbd can bind the port itself.
    static int brivaPorta() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t l = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
        ::close(s);
        return ntohs(a.sin_port);
    }

    // m_user is the system user the server runs as, not the shop's account.
    QString m_mape, m_db, m_user;
    int m_port = 0;
    QProcess m_proc;
};

} // namespace testlib
