#pragma once
// A local stand-in on 127.0.0.1 for peers that take form or JSON posts: a python3 child, over HTTPS
// with a certificate of its own (made by openssl for 127.0.0.1) or over plain HTTP. Every request
// (method, path, headers, body) is logged. Answers come from a table "METHOD /path" -> status, body
// and content type ("METHOD /path?query", the query percent-decoded, answers before the bare path);
// status -1 waits the body's seconds first, -2 drops the connection with no answer at all, -3 answers 200
// with the body's length and drops the connection after half of it; an answer may
// carry a pattern whose first group, found in the request body, replaces "{1}" in the answer, and "{n}" takes
// the request's number (1 for the first request the stand-in got). Other paths answer 404. Optionally every
// request must carry one basic authentication (401 otherwise).
#include "tests/peers/HttpsPeer.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace testlib {

class PostServeris : public HttpsPeer {
public:
    explicit PostServeris(bool tls = true) {
        m_tls = tls && gatavotSertifikatu();
        sakt("postserveris.py", R"PY(
import http.server, json, sys, os, time, ssl, re, urllib.parse
folder = sys.argv[1]
def load(name, default):
    try:
        with open(os.path.join(folder, name)) as f:
            return json.load(f)
    except Exception:
        return default
class H(http.server.BaseHTTPRequestHandler):
    def handle_any(self, method):
        n = int(self.headers.get('Content-Length') or 0)
        raw = self.rfile.read(n) if n else b''
        text = raw.decode('utf-8', 'replace')
        with open(os.path.join(folder, 'log.jsonl'), 'a') as f:
            f.write(json.dumps({'method': method, 'path': self.path,
                                'headers': [[k, v] for k, v in self.headers.items()], 'body': text}) + '\n')
        with open(os.path.join(folder, 'log.jsonl')) as f:
            count = sum(1 for _ in f)
        routes = load('routes.json', {})
        route = (routes.get(method + ' ' + urllib.parse.unquote(self.path)) or
                 routes.get(method + ' ' + self.path.split('?')[0]))
        status, body, ctype, pattern = route if route else [404, 'not found', 'text/plain', '']
        auth = load('auth.json', None)
        if auth is not None and self.headers.get('Authorization') != auth:
            status, body, ctype, pattern = 401, 'unauthorized', 'text/plain', ''
        if status == -2:
            self.close_connection = True
            return
        if status == -3:
            data = body.encode('utf-8')
            self.send_response(200)
            self.send_header('Content-Type', ctype)
            self.send_header('Content-Length', str(len(data)))
            self.end_headers()
            self.wfile.write(data[:len(data) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        if status == -1:
            time.sleep(float(body))
            status, body = 200, ''
        if pattern:
            m = re.search(pattern, text)
            body = body.replace('{1}', m.group(1) if m else '')
        body = body.replace('{n}', str(count))
        data = body.encode('latin-1') if ctype == 'application/pdf' else body.encode('utf-8')
        self.send_response(status)
        self.send_header('Content-Type', ctype)
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        self.wfile.write(data)
    def do_GET(self):
        self.handle_any('GET')
    def do_POST(self):
        self.handle_any('POST')
    def do_PUT(self):
        self.handle_any('PUT')
    def do_DELETE(self):
        self.handle_any('DELETE')
    def log_message(self, *a):
        pass
)PY");
    }

    bool tls() const { return m_tls; }
    QString adrese() const {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(port());
    }
    // the certificate a client must trust to reach this stand-in
    // "METHOD /path" answered so from now on; "{1}" in the body takes the pattern's first group
    void atbilde(const QString& metodeUnCels, int statuss, const QString& saturs,
                 const QString& tips = QStringLiteral("text/html"), const QString& paraugs = {}) {
        m_routes[metodeUnCels] = QJsonArray{statuss, saturs, tips, paraugs};
        QFile f(cels(QStringLiteral("routes.json")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(m_routes).toJson());
    }
    // From now on every request must carry this basic authentication.
    void prasitPieeju(const QString& lietotajs, const QString& parole) {
        QFile f(cels(QStringLiteral("auth.json")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(QJsonArray{QStringLiteral("Basic ") +
                                         QString::fromLatin1(
                                             (lietotajs + QLatin1Char(':') + parole).toUtf8().toBase64())})
                    .toJson(QJsonDocument::Compact)
                    .mid(1)
                    .chopped(1));
    }
    QList<QJsonObject> pieprasijumi() const {
        QList<QJsonObject> r;
        QFile f(cels(QStringLiteral("log.jsonl")));
        if (!f.open(QIODevice::ReadOnly)) return r;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty()) r << QJsonDocument::fromJson(l).object();
        return r;
    }
    // a request header's value ("" when missing)
    static QString galvene(const QJsonObject& pieprasijums, const QString& vards) {
        for (const QJsonValue& v : pieprasijums.value(QStringLiteral("headers")).toArray())
            if (v.toArray().at(0).toString().compare(vards, Qt::CaseInsensitive) == 0)
                return v.toArray().at(1).toString();
        return {};
    }

private:
    QJsonObject m_routes;
    bool m_tls = false;
};

} // namespace testlib
