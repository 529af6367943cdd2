#pragma once
// An FTP server on 127.0.0.1 on pyftpdlib, the library many hosted shops run: explicit TLS (AUTH TLS,
// PROT P) with a certificate of a test authority made at start (<folder>/ca.pem; <folder>/cits_ca.pem
// is a second authority that signed nothing of this server), or plain FTP only. One account, files
// under <folder>/root. Every command goes to <folder>/komandas.txt, the password as "PASS ***". The
// number written into <folder>/atteikt_stor.txt refuses that many following uploads (451, or the code
// written after it: 550 plays a server that will not take the file), to play a server that drops a
// transfer; the one in <folder>/atteikt_datus.txt sends that many following
// sessions to a closed port for their transfers, to play a connection refused.
#include "tests/peers/PythonPeer.h"
#include <QFile>
#include <QProcess>

namespace testlib {

class FtpsServeris {
public:
    enum Veids { Tls, TikaiVienkarss };
    FtpsServeris(const QString& mape, const QString& lietotajs, const QString& parole, Veids v = Tls)
        : m_mape(mape) {
        QDir(mape).mkpath(QStringLiteral("root"));
        QFile k(QDir(mape).filePath(QStringLiteral("konts.txt")));
        k.open(QIODevice::WriteOnly);
        k.write((lietotajs + QLatin1Char('\n') + parole + QLatin1Char('\n') +
                 (v == Tls ? QStringLiteral("tls") : QStringLiteral("plain")) + QLatin1Char('\n'))
                    .toUtf8());
        k.close();
        m_port = startPythonPeer(m_proc, mape, "ftps_serveris.py", teksts(), debianPython());
    }
    ~FtpsServeris() { stop(); }
    // Ends the server early, to play one that is down; the one process this stand-in started.
    void stop() {
        if (m_proc.state() == QProcess::NotRunning) return;
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    int port() const { return m_port; }
    QString sakne() const { return QDir(m_mape).filePath(QStringLiteral("root")); }
    QString ca() const { return QDir(m_mape).filePath(QStringLiteral("ca.pem")); }
    QString citsCa() const { return QDir(m_mape).filePath(QStringLiteral("cits_ca.pem")); }
    QString komandas() const {
        QFile f(QDir(m_mape).filePath(QStringLiteral("komandas.txt")));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    // The next `skaits` sessions get a closed port for their transfers ("Connection refused").
    void atteiktDatus(int skaits) const {
        QFile f(QDir(m_mape).filePath(QStringLiteral("atteikt_datus.txt")));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray::number(skaits));
    }
    void atteiktAugsupielades(int skaits, int kods = 451) const {
        QFile f(QDir(m_mape).filePath(QStringLiteral("atteikt_stor.txt")));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray::number(skaits) + ' ' + QByteArray::number(kods));
    }

private:
    static QByteArray teksts() {
        return R"PY(
import os, sys, threading
from OpenSSL import crypto
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer
base = sys.argv[1]
user, password, kind = open(os.path.join(base, 'konts.txt'), encoding='utf-8').read().split('\n')[:3]
lock = threading.Lock()

def log(line):
    with lock:
        with open(os.path.join(base, 'komandas.txt'), 'a', encoding='utf-8') as f:
            f.write(line + '\n')

# valid for over a year either side of the stand-in's own today, so that a test program whose clock is
# set (scripts/test-clock) finds them valid too
VALID = 400 * 86400

def authority(cn):
    k = crypto.PKey(); k.generate_key(crypto.TYPE_RSA, 2048)
    c = crypto.X509(); c.set_version(2); c.get_subject().CN = cn; c.set_serial_number(1)
    c.gmtime_adj_notBefore(-VALID); c.gmtime_adj_notAfter(VALID)
    c.set_issuer(c.get_subject()); c.set_pubkey(k)
    c.add_extensions([crypto.X509Extension(b'basicConstraints', True, b'CA:TRUE'),
                      crypto.X509Extension(b'keyUsage', True, b'keyCertSign, cRLSign')])
    c.sign(k, 'sha256')
    return k, c

ca_key, ca = authority('Zovade test CA')
_, other = authority('Cita CA')
open(os.path.join(base, 'ca.pem'), 'wb').write(crypto.dump_certificate(crypto.FILETYPE_PEM, ca))
open(os.path.join(base, 'cits_ca.pem'), 'wb').write(crypto.dump_certificate(crypto.FILETYPE_PEM, other))
sk = crypto.PKey(); sk.generate_key(crypto.TYPE_RSA, 2048)
sc = crypto.X509(); sc.set_version(2); sc.get_subject().CN = '127.0.0.1'; sc.set_serial_number(2)
sc.gmtime_adj_notBefore(-VALID); sc.gmtime_adj_notAfter(VALID)
sc.set_issuer(ca.get_subject()); sc.set_pubkey(sk)
sc.add_extensions([crypto.X509Extension(b'subjectAltName', False, b'IP:127.0.0.1'),
                   crypto.X509Extension(b'basicConstraints', True, b'CA:FALSE')])
sc.sign(ca_key, 'sha256')
pem = os.path.join(base, 'serveris.pem')
open(pem, 'wb').write(crypto.dump_privatekey(crypto.FILETYPE_PEM, sk) +
                      crypto.dump_certificate(crypto.FILETYPE_PEM, sc))

a = DummyAuthorizer()
a.add_user(user, password, os.path.join(base, 'root'), perm='elradfmwMT')
Base = TLS_FTPHandler if kind == 'tls' else FTPHandler

class H(Base):
    def pre_process_command(self, line, cmd, arg):
        log('PASS ***' if cmd == 'PASS' else line)
        return super().pre_process_command(line, cmd, arg)
    def ftp_STOR(self, file, mode='w'):
        flag = os.path.join(base, 'atteikt_stor.txt')
        with lock:
            words = (open(flag).read().split() if os.path.exists(flag) else []) or ['0']
            n, code = int(words[0]), (words[1] if len(words) > 1 else '451')
            if n > 0:
                open(flag, 'w').write(str(n - 1) + ' ' + code)
        if n > 0:
            self.respond(code + (' Transfer refused by the test' if code == '451' else ' Not allowed here'))
            return
        return super().ftp_STOR(file, mode)

    # a session counted by atteikt_datus.txt is sent to a closed port for its transfers: its upload
    # finds the connection refused
    def ftp_USER(self, line):
        flag = os.path.join(base, 'atteikt_datus.txt')
        with lock:
            n = int(open(flag).read() or 0) if os.path.exists(flag) else 0
            if n > 0:
                open(flag, 'w').write(str(n - 1))
        self.bez_datiem = n > 0
        return super().ftp_USER(line)
    def ftp_EPSV(self, line):
        if getattr(self, 'bez_datiem', False):
            self.respond('229 Entering extended passive mode (|||1|).')
            return
        return super().ftp_EPSV(line)
    def ftp_PASV(self, line):
        if getattr(self, 'bez_datiem', False):
            self.respond('227 Entering passive mode (127,0,0,1,0,1).')
            return
        return super().ftp_PASV(line)

class ProtectedData(TLS_DTPHandler):
    # The library's protected data channel closes itself when polled before its transfer command
    # arrives, which is how a client that opens the data connection right after EPSV (curl) meets it:
    # it waits for its command instead, and reads while its handshake is under way.
    def readable(self):
        if self._ssl_accepting:
            return True
        if not self.receive and not self._initialized:
            return False
        return super().readable()

H.authorizer = a
H.passive_ports = None
if kind == 'tls':
    H.certfile = pem
    H.tls_control_required = False
    H.tls_data_required = False
    H.dtp_handler = ProtectedData
import logging
logging.disable(logging.CRITICAL)
s = FTPServer(('127.0.0.1', 0), H)
print(s.address[1], flush=True)
s.serve_forever()
)PY";
    }
    QString m_mape;
    QProcess m_proc;
    int m_port = 0;
};

} // namespace testlib
