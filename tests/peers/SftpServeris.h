/*
 * Runs the SFTP server as a python3 child that shares one folder with the C++ side. The
 * constructor leaves the account there; the script reads it, stores its key's fingerprint and only
 * then prints its port, so a non-zero port() means atslega() can be read. The folder has to
 * outlast the object.
 */
#pragma once
// An SFTP server on 127.0.0.1 (asyncssh) with one password account, files under <folder>/root, a host
// key of its own made at start; its SHA-256 fingerprint as ssh tools print it is in <folder>/atslega.txt.
#include "tests/peers/PythonPeer.h"
#include <QFile>
#include <QProcess>

namespace testlib {

class SftpServeris {
public:
    SftpServeris(const QString& mape, const QString& lietotajs, const QString& parole) : m_mape(mape) {
        QDir(mape).mkpath(QStringLiteral("root"));
        QFile k(QDir(mape).filePath(QStringLiteral("konts.txt")));
        k.open(QIODevice::WriteOnly);
        // The script takes the first two lines as name and password, so neither may hold a line
        // break.
        k.write((lietotajs + QLatin1Char('\n') + parole + QLatin1Char('\n')).toUtf8());
        k.close();
        m_port = startPythonPeer(m_proc, mape, "sftp_serveris.py", skripts(), debianPython());
    }
    ~SftpServeris() {
        // The script never ends by itself; the wait lets the child finish before QProcess is
        // destroyed.
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    int port() const { return m_port; }
    QString sakne() const { return QDir(m_mape).filePath(QStringLiteral("root")); }
    QString atslega() const {
        QFile f(QDir(m_mape).filePath(QStringLiteral("atslega.txt")));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).trimmed();
    }

private:
    // Listening on port 0 lets the system pick a free port, and the flush sends the number through
    // the pipe at once, as the constructor is waiting for that line.
    static QByteArray skripts() {
        return R"PY(
import asyncio, os, sys
import asyncssh
base = sys.argv[1]
root = os.path.join(base, 'root')
user, password = open(os.path.join(base, 'konts.txt'), encoding='utf-8').read().split('\n')[:2]
key = asyncssh.generate_private_key('ecdsa-sha2-nistp256')
with open(os.path.join(base, 'atslega.txt'), 'w') as f:
    f.write(key.get_fingerprint('sha256'))

class Server(asyncssh.SSHServer):
    def begin_auth(self, username):
        return True
    def password_auth_supported(self):
        return True
    def validate_password(self, username, pw):
        return username == user and pw == password

class Sftp(asyncssh.SFTPServer):
    def __init__(self, chan):
        super().__init__(chan, chroot=root)

async def main():
    server = await asyncssh.listen('127.0.0.1', 0, server_factory=Server, server_host_keys=[key],
                                   sftp_factory=Sftp, allow_scp=False)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.Event().wait()

asyncio.run(main())
)PY";
    }
    QString m_mape;
    QProcess m_proc;
    // Stays 0 when the child gives no port line.
    int m_port = 0;
};

} // namespace testlib
