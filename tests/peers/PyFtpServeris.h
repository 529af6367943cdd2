#pragma once
// A real FTP server on 127.0.0.1 (Debian's python3-pyftpdlib), one account with its home under
// <folder>/root, taking passive and active transfers. Every command it receives is written to
// <folder>/komandas.txt (PASS as "PASS ***"). Stopped by its pid when the object goes; stop() ends it
// early, to play a server that is down.
#include "tests/peers/PythonPeer.h"
#include <QDir>
#include <QFile>
#include <QProcess>

namespace testlib {

class PyFtpServeris {
public:
    PyFtpServeris(const QString& mape, const QString& lietotajs, const QString& parole) : m_mape(mape) {
        QDir(mape).mkpath(QStringLiteral("root"));
        QFile k(QDir(mape).filePath(QStringLiteral("konts.txt")));
        k.open(QIODevice::WriteOnly);
        k.write((lietotajs + QLatin1Char('\n') + parole + QLatin1Char('\n')).toUtf8());
        k.close();
        m_port = startPythonPeer(m_proc, mape, "pyftp_serveris.py", R"PY(
import os, sys, logging
try:
    import pyftpdlib.handlers
except Exception:
    # the system's interpreter, whose packages these are (another python3 may come first on PATH)
    if sys.executable != '/usr/bin/python3' and os.path.exists('/usr/bin/python3'):
        os.execv('/usr/bin/python3', ['/usr/bin/python3'] + sys.argv)
    raise
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
folder = sys.argv[1]
user, password = open(os.path.join(folder, 'konts.txt'), encoding='utf-8').read().split('\n')[:2]
a = DummyAuthorizer()
a.add_user(user, password, os.path.join(folder, 'root'), perm='elradfmw')
class H(FTPHandler):
    def pre_process_command(self, line, cmd, arg):
        with open(os.path.join(folder, 'komandas.txt'), 'a', encoding='utf-8') as f:
            f.write(('PASS ***' if cmd == 'PASS' else line) + '\n')
        return super().pre_process_command(line, cmd, arg)
H.authorizer = a
H.permit_foreign_addresses = False
logging.disable(logging.CRITICAL)
s = FTPServer(('127.0.0.1', 0), H)
print(s.address[1], flush=True)
s.serve_forever()
)PY");
    }
    ~PyFtpServeris() { stop(); }
    void stop() {
        if (m_proc.state() == QProcess::NotRunning) return;
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    int port() const { return m_port; }
    QString sakne() const { return QDir(m_mape).filePath(QStringLiteral("root")); }
    QString komandas() const {
        QFile f(QDir(m_mape).filePath(QStringLiteral("komandas.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QString m_mape;
    QProcess m_proc;
    int m_port = 0;
};

} // namespace testlib
