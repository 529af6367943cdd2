#pragma once
// A mail server on 127.0.0.1 that stops talking: Kluss accepts the connection and never says a word
// (no greeting), PecSveiciena greets, answers EHLO, MAIL and RCPT, then stays silent from DATA on. It
// counts the connections it accepted in savienojumi.txt. Stopped by its pid when the object goes.
#include "tests/peers/PythonPeer.h"
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace testlib {

class KlusaisServeris {
public:
    enum Veids { Kluss, PecSveiciena };
    explicit KlusaisServeris(Veids v) {
        QFile f(m_dir.filePath(QStringLiteral("veids.txt")));
        f.open(QIODevice::WriteOnly);
        f.write(v == Kluss ? "silent" : "greet");
        f.close();
        m_port = startPythonPeer(m_proc, m_dir.path(), "klusais_serveris.py", R"PY(
import os, socket, sys, threading, time
folder = sys.argv[1]
mode = open(os.path.join(folder, 'veids.txt')).read()
s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(('127.0.0.1', 0))
s.listen(5)
print(s.getsockname()[1], flush=True)
held = []
def talk(c):
    c.sendall(b'220 klusais ESMTP\r\n')
    for line in c.makefile('rb'):
        cmd = line.strip().upper()
        if cmd.startswith(b'EHLO') or cmd.startswith(b'HELO'):
            c.sendall(b'250 klusais\r\n')
        elif cmd.startswith(b'MAIL') or cmd.startswith(b'RCPT'):
            c.sendall(b'250 OK\r\n')
        else:
            break
    time.sleep(3600)
n = 0
while True:
    c, _ = s.accept()
    held.append(c)
    n += 1
    with open(os.path.join(folder, 'savienojumi.txt'), 'w') as f:
        f.write(str(n))
    if mode == 'greet':
        threading.Thread(target=talk, args=(c,), daemon=True).start()
)PY");
    }
    ~KlusaisServeris() {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    int port() const { return m_port; }
    int savienojumi() const {
        QFile f(m_dir.filePath(QStringLiteral("savienojumi.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() : 0;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
};

} // namespace testlib
