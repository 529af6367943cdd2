#pragma once
// What the local HTTP stand-ins in python3 share: a folder of their own for their state files, a
// certificate for 127.0.0.1 made by openssl (cert.pem, the one a client must trust), and the serving of
// the script's request handler class `H` by a threading HTTP server on 127.0.0.1, over TLS when the
// certificate is there. A stand-in writes its first state files and then starts its script.
#include "tests/peers/PythonPeer.h"
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace testlib {

class HttpsPeer {
public:
    HttpsPeer(const HttpsPeer&) = delete;
    HttpsPeer& operator=(const HttpsPeer&) = delete;
    ~HttpsPeer() {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    int port() const { return m_port; }
    QString sertifikats() const { return cels(QStringLiteral("cert.pem")); }

protected:
    HttpsPeer() = default;
    // Makes the certificate; false when openssl could not (the stand-in then serves plain HTTP).
    bool gatavotSertifikatu() {
        QProcess o;
        o.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                 QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                 QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                 QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                 QStringLiteral("-keyout"), cels(QStringLiteral("key.pem")), QStringLiteral("-out"),
                 sertifikats()});
        o.waitForFinished(60000);
        return QFile::exists(sertifikats());
    }
    // Starts the script, which defines `folder` (its one argument) and the handler class `H`.
    void sakt(const char* vards, const QByteArray& skripts) {
        m_port = startPythonPeer(m_proc, m_dir.path(), vards, skripts + R"PY(
import http.server, os, ssl
srv = http.server.ThreadingHTTPServer(('127.0.0.1', 0), H)
cert = os.path.join(folder, 'cert.pem')
if os.path.exists(cert):
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(cert, os.path.join(folder, 'key.pem'))
    srv.socket = ctx.wrap_socket(srv.socket, server_side=True)
print(srv.server_address[1], flush=True)
srv.serve_forever()
)PY");
    }
    QString cels(const QString& fails) const { return m_dir.filePath(fails); }

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
};

} // namespace testlib
