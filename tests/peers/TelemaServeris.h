#pragma once
// The EDI operator's REST interface on 127.0.0.1, grown from PostServeris: HTTPS with its own
// certificate, the base path /edi/api/v1/. "auth/accessToken" gives a token for the one client id and
// secret it knows; every other request without "Bearer <that token>" gets 401. GET "data" serves the
// documents still waiting (each until its received feedback names its id); POST "data/feedback"
// answers "... with 1 documents" for a waiting id (or 500 while told to fail); POST "data" takes a document
// with the answer set by the test. Modes make "data" answer badly: no JSON, 401, or a stall. Every request
// (method, path, headers, body) is logged.
#include "tests/peers/HttpsPeer.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace testlib {

class TelemaServeris : public HttpsPeer {
public:
    TelemaServeris(const QString& klients = QStringLiteral("zovade"),
                   const QString& noslepums = QStringLiteral("s3cr\"et&1")) {
        gatavotSertifikatu();
        m_stavoklis =
            QJsonObject{{QStringLiteral("client"), klients},
                        {QStringLiteral("secret"), noslepums},
                        {QStringLiteral("token"), QStringLiteral("tok-9f3a")},
                        {QStringLiteral("documents"), QJsonArray{}},
                        {QStringLiteral("data_mode"), QStringLiteral("ok")},
                        {QStringLiteral("send"), QJsonArray{200, QStringLiteral("{\"statusCode\":1}")}}};
        rakstit();
        sakt("telema.py", R"PY(
import http.server, json, sys, os, time, ssl
folder = sys.argv[1]
base = '/edi/api/v1/'
def state():
    with open(os.path.join(folder, 'state.json')) as f:
        return json.load(f)
def save(s):
    tmp = os.path.join(folder, 'state.tmp')
    with open(tmp, 'w') as f:
        json.dump(s, f)
    os.replace(tmp, os.path.join(folder, 'state.json'))
class H(http.server.BaseHTTPRequestHandler):
    def answer(self, status, body, ctype='application/json'):
        data = body.encode('utf-8')
        self.send_response(status)
        self.send_header('Content-Type', ctype)
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        self.wfile.write(data)
    def handle_any(self, method):
        n = int(self.headers.get('Content-Length') or 0)
        text = (self.rfile.read(n) if n else b'').decode('utf-8', 'replace')
        with open(os.path.join(folder, 'log.jsonl'), 'a') as f:
            f.write(json.dumps({'method': method, 'path': self.path,
                                'headers': [[k, v] for k, v in self.headers.items()], 'body': text}) + '\n')
        s = state()
        path = self.path.split('?')[0]
        if not path.startswith(base):
            return self.answer(404, '{"error":"not found"}')
        res = path[len(base):]
        if method == 'POST' and res == 'auth/accessToken':
            try:
                b = json.loads(text)
            except Exception:
                return self.answer(400, '{"error":"bad json"}')
            if b.get('clientId') == s['client'] and b.get('clientSecret') == s['secret']:
                return self.answer(200, json.dumps({'accessToken': s['token'], 'expiresIn': 3600}))
            return self.answer(401, '{"error":"invalid client"}')
        if self.headers.get('Authorization') != 'Bearer ' + s['token']:
            return self.answer(401, '{"error":"unauthorized"}')
        if method == 'GET' and res == 'data':
            mode = s['data_mode']
            if mode == 'stall':
                time.sleep(5)
            if mode == 'notjson':
                return self.answer(200, '<html>maintenance</html>', 'text/html')
            if mode == '401':
                return self.answer(401, '{"error":"expired"}')
            return self.answer(200, json.dumps({'data': {'documents': s['documents']}}))
        if method == 'POST' and res == 'data/feedback':
            try:
                ids = [d['id'] for d in json.loads(text)['sessions'][0]['documents']]
            except Exception:
                return self.answer(400, '{"error":"bad feedback"}')
            if s.get('feedback_fails'):
                return self.answer(500, 'Feedback not saved', 'text/plain')
            waiting = [d for d in s['documents'] if d['id'] in ids]
            if not waiting:
                return self.answer(404, '{"error":"no such document"}')
            s['documents'] = [d for d in s['documents'] if d['id'] not in ids]
            save(s)
            return self.answer(200, 'Feedback saved with %d documents' % len(waiting), 'text/plain')
        if method == 'POST' and res == 'data':
            status, body = s['send']
            if status == -1:
                time.sleep(float(body))
                status, body = 200, '{"statusCode":1}'
            return self.answer(status, body)
        return self.answer(404, '{"error":"not found"}')
    def do_GET(self):
        self.handle_any('GET')
    def do_POST(self):
        self.handle_any('POST')
    def log_message(self, *a):
        pass
)PY");
    }

    QString adrese() const { return QStringLiteral("https://127.0.0.1:%1/edi/api/v1/").arg(port()); }
    QString zetons() const { return m_stavoklis.value(QStringLiteral("token")).toString(); }

    // A document waiting for the firm: `id` as the JSON value to send (a number or a string).
    void pievienot(const QJsonValue& id, const QString& xml) {
        QJsonArray d = lasit().value(QStringLiteral("documents")).toArray();
        d.append(QJsonObject{{QStringLiteral("id"), id},
                             {QStringLiteral("document"), QString::fromLatin1(xml.toUtf8().toBase64())}});
        m_stavoklis = lasit();
        m_stavoklis[QStringLiteral("documents")] = d;
        rakstit();
    }
    // The ids still waiting.
    QJsonArray gaida() const {
        QJsonArray r;
        for (const QJsonValue& v : lasit().value(QStringLiteral("documents")).toArray())
            r.append(v.toObject().value(QStringLiteral("id")));
        return r;
    }
    // "ok", "notjson", "401" or "stall" (5 seconds).
    void datuRezims(const QString& r) {
        m_stavoklis = lasit();
        m_stavoklis[QStringLiteral("data_mode")] = r;
        rakstit();
    }
    // While set, every received feedback is answered 500 and the documents stay waiting.
    void atbildesKluda(bool ir) {
        m_stavoklis = lasit();
        m_stavoklis[QStringLiteral("feedback_fails")] = ir;
        rakstit();
    }
    // The answer to a posted document; status -1 waits `saturs` seconds.
    void sutisanasAtbilde(int statuss, const QString& saturs) {
        m_stavoklis = lasit();
        m_stavoklis[QStringLiteral("send")] = QJsonArray{statuss, saturs};
        rakstit();
    }
    QList<QJsonObject> pieprasijumi() const {
        QList<QJsonObject> r;
        QFile f(cels(QStringLiteral("log.jsonl")));
        if (!f.open(QIODevice::ReadOnly)) return r;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty()) r << QJsonDocument::fromJson(l).object();
        return r;
    }
    // The requests to one resource ("POST data").
    QList<QJsonObject> pieprasijumi(const QString& metodeUnResurss) const {
        QList<QJsonObject> r;
        for (const QJsonObject& o : pieprasijumi())
            if (o.value(QStringLiteral("method")).toString() + QLatin1Char(' ') +
                    o.value(QStringLiteral("path")).toString().mid(QStringLiteral("/edi/api/v1/").size()) ==
                metodeUnResurss)
                r << o;
        return r;
    }
    // The XML documents posted, decoded from their envelopes, in order.
    QStringList nosutitie() const {
        QStringList r;
        for (const QJsonObject& o : pieprasijumi(QStringLiteral("POST data")))
            r << QString::fromUtf8(QByteArray::fromBase64(
                QJsonDocument::fromJson(o.value(QStringLiteral("body")).toString().toUtf8())
                    .object()
                    .value(QStringLiteral("document"))
                    .toString()
                    .toLatin1()));
        return r;
    }
    void notirit() { QFile::remove(cels(QStringLiteral("log.jsonl"))); }

private:
    QJsonObject lasit() const {
        QFile f(cels(QStringLiteral("state.json")));
        f.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    void rakstit() {
        const QString tmp = cels(QStringLiteral("state.new"));
        QFile f(tmp);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(m_stavoklis).toJson());
        f.close();
        QFile::remove(cels(QStringLiteral("state.json")));
        QFile::rename(tmp, cels(QStringLiteral("state.json")));
    }
    QJsonObject m_stavoklis;
};

} // namespace testlib
