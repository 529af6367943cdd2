#pragma once
// A small HTTP server on 127.0.0.1 for tests of peers: a python3 child that answers each GET from a
// table of routes ("path?query" -> status and body; 404 otherwise) and writes every request line it
// got into a log. The table can be changed between requests. Optionally it asks for one basic
// authentication (401 otherwise), and a route of status -1 answers 200 only after its body's seconds.
// A route answers with its length, or without one: in chunks, or up to the connection's end.
#include "tests/peers/PythonPeer.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace testlib {

class VietejaisHttp {
public:
    VietejaisHttp() {
        m_port = startPythonPeer(m_proc, m_dir.path(), "serveris.py", R"PY(
import http.server, json, sys, os, time
folder = sys.argv[1]
class H(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(os.path.join(folder, 'log.txt'), 'a') as f:
            f.write(self.path + '\n')
        try:
            with open(os.path.join(folder, 'routes.json')) as f:
                routes = json.load(f)
        except Exception:
            routes = {}
        status, body, *way = routes.get(self.path, [404, 'not found'])
        way = way[0] if way else 'length'
        try:
            with open(os.path.join(folder, 'auth.txt')) as f:
                auth = f.read()
        except Exception:
            auth = None
        if auth is not None and self.headers.get('Authorization') != auth:
            status, body = 401, 'unauthorized'
        if status == -1:
            time.sleep(float(body))
            status, body = 200, ''
        data = body.encode('utf-8')
        if way == 'chunked':
            self.protocol_version = 'HTTP/1.1'
        self.send_response(status)
        if 300 <= status < 400:
            self.send_header('Location', body)
        self.send_header('Content-Type', 'application/xml')
        if way == 'length':
            self.send_header('Content-Length', str(len(data)))
        elif way == 'chunked':
            self.send_header('Transfer-Encoding', 'chunked')
            self.send_header('Connection', 'close')
        self.end_headers()
        if way == 'chunked':
            for i in range(0, len(data), 1000):
                part = data[i:i + 1000]
                self.wfile.write(b'%x\r\n' % len(part) + part + b'\r\n')
                self.wfile.flush()
            self.wfile.write(b'0\r\n\r\n')
        else:
            self.wfile.write(data)
        self.close_connection = True
    def log_message(self, *a):
        pass
srv = http.server.HTTPServer(('127.0.0.1', 0), H)
print(srv.server_address[1], flush=True)
srv.serve_forever()
)PY");
    }
    ~VietejaisHttp() {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    VietejaisHttp(const VietejaisHttp&) = delete;
    VietejaisHttp& operator=(const VietejaisHttp&) = delete;

    QString adrese() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    int port() const { return m_port; }
    enum class Garums { Zinams, Gabalos, LidzBeigam };
    void marsruts(const QString& celsUnVaicajums, int statuss, const QString& saturs,
                  Garums garums = Garums::Zinams) {
        static const char* const veidi[] = {"length", "chunked", "close"};
        m_routes[celsUnVaicajums] = QJsonArray{statuss, saturs, QString::fromLatin1(veidi[int(garums)])};
        QFile f(m_dir.filePath(QStringLiteral("routes.json")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(m_routes).toJson());
    }
    // From now on every request must carry this basic authentication.
    void prasitPieeju(const QString& lietotajs, const QString& parole) {
        QFile f(m_dir.filePath(QStringLiteral("auth.txt")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("Basic " + (lietotajs + QLatin1Char(':') + parole).toUtf8().toBase64());
    }
    // The request lines received so far ("/path?query").
    QStringList pieprasijumi() const {
        QFile f(m_dir.filePath(QStringLiteral("log.txt")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    QJsonObject m_routes;
    int m_port = 0;
};

} // namespace testlib
