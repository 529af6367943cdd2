/*
 * Runs a mail server in a child python process and lets a test read back what that server
 * received. The constructor puts the certificate and the configuration into a temporary folder and
 * then starts the script, which reads them once at startup. From then on the two sides share only
 * that folder: the script's handlers write numbered message files and a command log, and the const
 * methods read them afresh on each call. A test therefore sends its mail to port() first and reads
 * afterwards.
 */
#pragma once
// A real SMTP server on 127.0.0.1 (Debian's python3-aiosmtpd) in one of four ways: plain, STARTTLS
// offered, STARTTLS required, implicit TLS; the certificate is made by openssl for 127.0.0.1. With an
// account it takes AUTH LOGIN and PLAIN, and only over TLS (it answers 538 otherwise). Recipients in
// the refused list get 550. Every message is kept as <folder>/N.eml with N.json beside it (sender,
// recipients, whether the session was encrypted and logged in); every command line goes to
// komandas.txt. Stopped by its pid when the object goes.
#include "tests/peers/PythonPeer.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace testlib {

class SmtpServeris {
public:
    // The order is tied to the veidi table in the constructor, which is indexed by these values; a
    // new value needs its string at the same position there.
    enum Veids { Vienkarss, StartTlsPiedava, StartTlsPrasa, TiesaisTls };
    // An empty `lietotajs` turns the login demand off, since the script sets auth_required from
    // bool(user). With Vienkarss a named account cannot log in at all, because AUTH needs TLS and
    // that mode offers none.
    explicit SmtpServeris(Veids v, const QString& lietotajs = {}, const QString& parole = {},
                          const QStringList& atraidit = {}) {
        if (v != Vienkarss) {
            QProcess o;
            // -nodes leaves the key without a passphrase, so the script can load it unattended.
            // The subjectAltName carries the IP because clients that check the host match an
            // address against that entry.
            o.start(QStringLiteral("openssl"),
                    {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                     QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                     QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                     QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                     QStringLiteral("-keyout"), m_dir.filePath(QStringLiteral("key.pem")),
                     QStringLiteral("-out"), m_dir.filePath(QStringLiteral("cert.pem"))});
            // Both PEM files must be complete before the script starts, as it loads them while
            // starting.
            o.waitForFinished(60000);
        }
        static const char* veidi[] = {"plain", "starttls", "starttls-required", "implicit"};
        // For example StartTlsPrasa is 2 and gives "starttls-required", which makes the script set
        // require_starttls.
        QJsonObject k{{"mode", QString::fromLatin1(veidi[v])},
                      {"user", lietotajs},
                      {"password", parole},
                      {"reject", QJsonArray::fromStringList(atraidit)}};
        QFile f(m_dir.filePath(QStringLiteral("konfig.json")));
        f.open(QIODevice::WriteOnly);
        f.write(QJsonDocument(k).toJson());
        // Closing flushes the buffered JSON to disk; the script started on the next line could
        // otherwise read an empty file.
        f.close();
        m_port = startPythonPeer(m_proc, m_dir.path(), "smtp_serveris.py", skripts());
    }
    // The child is ended here, before the members go, so it no longer uses the folder when m_dir
    // removes it.
    ~SmtpServeris() {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    int port() const { return m_port; }
    // The certificate is self-signed, so a client that verifies must be given this file as its
    // authority. With Vienkarss the file is not created.
    QString sertifikats() const { return m_dir.filePath(QStringLiteral("cert.pem")); }
    QString mape() const { return m_dir.path(); }
    // Counts upwards until the first missing number: with 1.json and 2.json present it returns 2.
    // The script writes N.eml first and renames a finished N.json into place last, so a counted
    // message has both files complete.
    int skaits() const {
        int n = 0;
        while (QFile::exists(m_dir.filePath(QStringLiteral("%1.json").arg(n + 1))))
            ++n;
        return n;
    }
    // The n-th message (from 1): raw text and its envelope.
    QByteArray vestule(int n) const {
        // For a number not yet received the open fails and the result is empty.
        QFile f(m_dir.filePath(QStringLiteral("%1.eml").arg(n)));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Keys are from, to, tls and auth; "to" lists only the accepted recipients, as a refused one
    // is never appended.
    QJsonObject aploksne(int n) const {
        QFile f(m_dir.filePath(QStringLiteral("%1.json").arg(n)));
        f.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    // The message parsed by python's own mail reader: subject, from, to, body text, attachments
    // (name and content in base64), as JSON.
    QJsonObject lasitaVestule(int n) const {
        // Blocks until python exits, for up to 60 seconds. A missing message makes the script fail
        // with nothing on standard output, which gives an empty object. The body is the plain text
        // part with CRLF turned into LF, or "" if there is none; text attachments come back
        // re-encoded as UTF-8.
        QProcess p;
        p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(R"PY(
import sys, json, email, base64
from email import policy
m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=policy.default)
body = m.get_body(preferencelist=('plain',))
att = [{'name': a.get_filename(), 'type': a.get_content_type(), 'data': base64.b64encode(a.get_content() if isinstance(a.get_content(), bytes) else a.get_content().encode('utf-8')).decode()} for a in m.iter_attachments()]
print(json.dumps({'subject': str(m['subject']), 'from': str(m['from']), 'to': str(m['to']),
                  'body': body.get_content().replace('\r\n', '\n') if body else '', 'attachments': att}))
)PY"),
                                            m_dir.filePath(QStringLiteral("%1.eml").arg(n))});
        p.waitForFinished(60000);
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }
    // Lines come from the EHLO, MAIL, RCPT and AUTH handlers, such as "AUTH PLAIN OK". An EHLO on
    // an encrypted session ends in " TLS", which tells the greeting after STARTTLS from the one
    // before.
    QString komandas() const {
        QFile f(m_dir.filePath(QStringLiteral("komandas.txt")));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

private:
    // The raw literal passes '\n' to python untouched. The port is printed only after the
    // controller has started, so whoever reads it can connect at once. The controller serves from
    // its own thread; the closing sleep loop merely keeps the process alive.
    static QByteArray skripts() {
        return R"PY(
import sys, os, json, socket, ssl, time
try:
    import aiosmtpd
except ImportError:
    sys.path.append('/usr/lib/python3/dist-packages')
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword
folder = sys.argv[1]
cfg = json.load(open(os.path.join(folder, 'konfig.json'), encoding='utf-8'))
mode = cfg['mode']

def log(line):
    with open(os.path.join(folder, 'komandas.txt'), 'a', encoding='utf-8') as f:
        f.write(line + '\n')

ctx = None
if mode != 'plain':
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(os.path.join(folder, 'cert.pem'), os.path.join(folder, 'key.pem'))
count = [0]

class Handler:
    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        log('EHLO ' + hostname + (' TLS' if tls(session) else ''))
        session.host_name = hostname
        return responses
    async def handle_MAIL(self, server, session, envelope, address, options):
        log('MAIL ' + address)
        envelope.mail_from = address
        return '250 OK'
    async def handle_RCPT(self, server, session, envelope, address, options):
        log('RCPT ' + address)
        if address in cfg.get('reject', []):
            return '550 no such user'
        envelope.rcpt_tos.append(address)
        return '250 OK'
    async def handle_DATA(self, server, session, envelope):
        count[0] += 1
        n = count[0]
        open(os.path.join(folder, '%d.eml' % n), 'wb').write(envelope.original_content)
        rec = {'from': envelope.mail_from, 'to': envelope.rcpt_tos, 'tls': tls(session),
               'auth': bool(session.authenticated)}
        json.dump(rec, open(os.path.join(folder, '%d.json.tmp' % n), 'w'))
        os.replace(os.path.join(folder, '%d.json.tmp' % n), os.path.join(folder, '%d.json' % n))
        return '250 OK'

def auth(server, session, envelope, mechanism, data):
    ok = isinstance(data, LoginPassword) and data.login.decode() == cfg['user'] and data.password.decode() == cfg['password']
    log('AUTH %s %s' % (mechanism, 'OK' if ok else 'FAIL'))
    return AuthResult(success=ok)

# over implicit TLS the whole session is encrypted, which the server does not see by itself
kw = {'authenticator': auth, 'auth_require_tls': mode != 'implicit', 'auth_required': bool(cfg['user'])}
def tls(session):
    return bool(session.ssl) or mode == 'implicit'
if mode in ('starttls', 'starttls-required'):
    kw['tls_context'] = ctx
    kw['require_starttls'] = mode == 'starttls-required'
s = socket.socket()
s.bind(('127.0.0.1', 0))
port = s.getsockname()[1]
s.close()
c = Controller(Handler(), hostname='127.0.0.1', port=port, ssl_context=ctx if mode == 'implicit' else None,
               server_hostname='127.0.0.1', **kw)
c.start()
print(port, flush=True)
while True:
    time.sleep(3600)
)PY";
    }
    // Declared before m_proc so that it is destroyed after it.
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
};

} // namespace testlib
