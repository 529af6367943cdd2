/*
 * Runs a Python script as a child process for as long as the object lives and deals with it
 * through files in one folder. The account goes in before the start, extra list names can be
 * changed while it runs, and the command log is read back from it. Clients reach the script over
 * the port kept here; the files under root are shared directly, so a test can place or inspect
 * them without FTP.
 */
#pragma once
// A small FTP server on 127.0.0.1 speaking the real protocol (USER, PASS, PWD, CWD, TYPE, EPSV, PASV,
// NLST, RETR, STOR, SIZE, QUIT), one account, files under <folder>/root. Names written into
// <folder>/nlst_papildus.txt are added to every name list (to play a hostile server); every command is
// written to <folder>/komandas.txt (the password as "PASS ***").
#include "tests/peers/PythonPeer.h"
#include <QFile>
#include <QProcess>

namespace testlib {

class FtpServeris {
public:
    // The root folder and konts.txt have to be there before the script starts, because it reads
    // the account once, at its start. Login and password are told apart by line, so neither may
    // contain a line break: a login "a\nb" would be read as login "a" with password "b".
    FtpServeris(const QString& mape, const QString& lietotajs, const QString& parole) : m_mape(mape) {
        QDir(mape).mkpath(QStringLiteral("root"));
        QFile k(QDir(mape).filePath(QStringLiteral("konts.txt")));
        k.open(QIODevice::WriteOnly);
        k.write((lietotajs + QLatin1Char('\n') + parole + QLatin1Char('\n')).toUtf8());
        // Closing flushes the buffer; otherwise the script could find the account file still
        // empty.
        k.close();
        m_port = startPythonPeer(m_proc, mape, "ftp_serveris.py", skripts());
    }
    // The script serves until it is killed, as it has no command to shut down. The wait, at most
    // five seconds, lets the process end before m_proc is destroyed.
    ~FtpServeris() {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    int port() const { return m_port; }
    // The script looks into this folder anew for each request, so a file put here shows in the
    // next NLST, and an upload is written before its 226 reply goes out.
    QString sakne() const { return QDir(m_mape).filePath(QStringLiteral("root")); }
    // Each command is logged before it is answered, so a client that has its reply can rely on
    // finding the command here. The script only appends: a second server on the same folder
    // continues the old log. Before the first command there is no file and the result is empty.
    QString komandas() const {
        QFile f(QDir(m_mape).filePath(QStringLiteral("komandas.txt")));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    // The script reads this file at every NLST, so a call takes effect from the next list without
    // a restart and replaces the names set before; an empty list adds none. The names follow the
    // sorted real ones and are sent unchecked, so "../x" reaches the client as it stands.
    void papildusVardi(const QStringList& vardi) const {
        QFile f(QDir(m_mape).filePath(QStringLiteral("nlst_papildus.txt")));
        f.open(QIODevice::WriteOnly);
        f.write(vardi.join(QLatin1Char('\n')).toUtf8());
    }

private:
    static QByteArray skripts() {
        // The raw literal leaves "\r\n" for Python to interpret. The script binds port 0 and
        // prints the number it was given. Each EPSV or PASV opens a new listener that takes one
        // connection, so every transfer needs its own; PASV splits the port into two bytes, 50000
        // becoming 195,80. Paths are resolved first and must equal root or begin with root plus a
        // separator, which keeps a neighbour such as "root2" out.
        return R"PY(
import os, socket, socketserver, sys, threading
base = sys.argv[1]
root = os.path.realpath(os.path.join(base, 'root'))
user, password = open(os.path.join(base, 'konts.txt'), encoding='utf-8').read().split('\n')[:2]
lock = threading.Lock()

def log(line):
    with lock:
        with open(os.path.join(base, 'komandas.txt'), 'a', encoding='utf-8') as f:
            f.write(line + '\n')

class H(socketserver.StreamRequestHandler):
    def reply(self, text):
        self.wfile.write((text + '\r\n').encode('utf-8'))
    def inside(self, path):
        p = os.path.realpath(os.path.join(root, self.cwd.lstrip('/'), path))
        return p if p == root or p.startswith(root + os.sep) else None
    def data(self):
        c, _ = self.pasv.accept()
        self.pasv.close()
        self.pasv = None
        return c
    def handle(self):
        self.cwd, self.pasv, self.logged, self.user = '/', None, False, None
        self.reply('220 zovade ftp')
        while True:
            raw = self.rfile.readline()
            if not raw:
                return
            line = raw.decode('utf-8', 'replace').rstrip('\r\n')
            cmd, _, arg = line.partition(' ')
            cmd = cmd.upper()
            log('PASS ***' if cmd == 'PASS' else line)
            if cmd == 'USER':
                self.user = arg
                self.reply('331 password')
            elif cmd == 'PASS':
                self.logged = self.user == user and arg == password
                self.reply('230 logged in' if self.logged else '530 Login incorrect')
            elif cmd == 'QUIT':
                self.reply('221 bye')
                return
            elif not self.logged:
                self.reply('530 Not logged in')
            elif cmd == 'PWD':
                self.reply('257 "%s"' % self.cwd)
            elif cmd == 'CWD':
                p = self.inside(arg)
                if p and os.path.isdir(p):
                    self.cwd = '/' + os.path.relpath(p, root).replace(os.sep, '/').lstrip('.')
                    self.reply('250 ok')
                else:
                    self.reply('550 No such folder')
            elif cmd == 'TYPE':
                self.reply('200 type set')
            elif cmd in ('EPSV', 'PASV'):
                self.pasv = socket.socket()
                self.pasv.bind(('127.0.0.1', 0))
                self.pasv.listen(1)
                port = self.pasv.getsockname()[1]
                if cmd == 'EPSV':
                    self.reply('229 Entering Extended Passive Mode (|||%d|)' % port)
                else:
                    self.reply('227 Entering Passive Mode (127,0,0,1,%d,%d)' % (port >> 8, port & 255))
            elif cmd == 'NLST':
                d = self.inside(arg) if arg and not arg.startswith('-') else self.inside('')
                names = sorted(os.listdir(d)) if d and os.path.isdir(d) else []
                extra = os.path.join(base, 'nlst_papildus.txt')
                if os.path.exists(extra):
                    names += [n for n in open(extra, encoding='utf-8').read().split('\n') if n]
                self.reply('150 list')
                c = self.data()
                c.sendall(''.join(n + '\r\n' for n in names).encode('utf-8'))
                c.close()
                self.reply('226 done')
            elif cmd == 'SIZE':
                p = self.inside(arg)
                self.reply('213 %d' % os.path.getsize(p) if p and os.path.isfile(p) else '550 No such file')
            elif cmd == 'RETR':
                p = self.inside(arg)
                if not p or not os.path.isfile(p):
                    self.reply('550 No such file')
                    continue
                self.reply('150 sending')
                c = self.data()
                c.sendall(open(p, 'rb').read())
                c.close()
                self.reply('226 done')
            elif cmd == 'STOR':
                p = self.inside(arg)
                if not p:
                    self.reply('553 Not allowed')
                    continue
                self.reply('150 receiving')
                c = self.data()
                chunks = []
                while True:
                    b = c.recv(65536)
                    if not b:
                        break
                    chunks.append(b)
                c.close()
                open(p, 'wb').write(b''.join(chunks))
                self.reply('226 done')
            else:
                self.reply('502 Not implemented')

class S(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True

s = S(('127.0.0.1', 0), H)
print(s.server_address[1], flush=True)
s.serve_forever()
)PY";
    }
    QString m_mape;
    // QProcess cannot be copied, so neither can this class: one object owns one server process.
    QProcess m_proc;
    int m_port = 0;
};

} // namespace testlib
