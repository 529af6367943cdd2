#pragma once
#include "platform/db/Connection.h"
#include "tests/testlib/TestDatabase.h"
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testlib {

// A free TCP port on the loopback.
inline int brivsPorts() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

// Runs `skripts` in bash (-euo pipefail) with `vide`; what it printed, its exit code in `kods`.
inline QString palaistBash(const QString& skripts, const QProcessEnvironment& vide, int* kods = nullptr) {
    QProcess p;
    p.setProcessEnvironment(vide);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"),
            {QStringLiteral("-euo"), QStringLiteral("pipefail"), QStringLiteral("-c"), skripts});
    p.waitForFinished(60000);
    if (kods) *kods = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

// A Firebird server of the test's own (scripts/fbserver), on a free port and in a folder no other run
// shares; stopped with the object. Its databases go in datuMape().
struct SavsServeris {
    QTemporaryDir mape;
    int ports = brivsPorts();
    QString parole = QStringLiteral("savs-serveris");
    QString kludas;
    bool gatavs = false;
    QProcessEnvironment vide() const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("FBSERVER"),
                 qEnvironmentVariable("ZOVADE_SOURCE_DIR") + QStringLiteral("/scripts/fbserver"));
        e.insert(QStringLiteral("TMPDIR"), mape.path());
        e.insert(QStringLiteral("ZOVADE_TEST_SERVER_PORT"), QString::number(ports));
        e.insert(QStringLiteral("ZOVADE_TEST_SERVER_PASSWORD"), parole);
        return e;
    }
    QString datuMape() const { return mape.filePath(QStringLiteral("zovade-fbserver/db")); }
    // A copy of the template database named `fails` in datuMape(), reached through this server (an empty
    // path when it cannot be made).
    db::ConnectParams datuBaze(const QString& fails) const {
        db::ConnectParams p;
        const QString cels = datuMape() + QLatin1Char('/') + fails;
        if (!QFile::copy(testlib::templateDatabase(), cels)) return p;
        QFile::setPermissions(cels, QFile::ReadOwner | QFile::WriteOwner);
        p.database = QStringLiteral("127.0.0.1/%1:%2").arg(ports).arg(cels);
        p.password = parole;
        p.charset = QStringLiteral("UTF8");
        return p;
    }
    SavsServeris() {
        int kods = -1;
        kludas = palaistBash(QStringLiteral("\"$FBSERVER\" start"), vide(), &kods);
        gatavs = kods == 0 && !kludas.contains(QStringLiteral("fbserver:"));
    }
    // The server stopped (gone for its workstations); again at the end does no harm.
    void apturet() { palaistBash(QStringLiteral("\"$FBSERVER\" stop"), vide()); }
    ~SavsServeris() { apturet(); }
};

} // namespace testlib
