#pragma once
// A local stand-in of a WooCommerce shop's REST interface (version 3) on 127.0.0.1 over HTTPS with a
// certificate of its own, grown from PostServeris: GET /wp-json/wc/v3/orders answers page `page=` of
// the orders set by lapa() (a page not set answers []), products, variations and batch writes answer
// what atbilde() set ("METHOD /path name" for a body whose member `name` is that text, else
// "METHOD /path", else as the shop does: 200 with the item a write names by its id ({"id":N}), a batch's
// changes each by its id ({"update":[{"id":N},…]}), else 200 {}). Every request is logged (method, path with
// its query, body, its Authorization header as `auth`). A page may be set to fail (a status), to stall
// (seconds) or to answer text that is no JSON.
#include "tests/peers/HttpsPeer.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace testlib {

class WooServeris : public HttpsPeer {
public:
    // Without `tls`, plain HTTP: what a shop reached without TLS sees.
    explicit WooServeris(bool tls = true) {
        if (tls) gatavotSertifikatu();
        rakstit();
        sakt("wooserveris.py", R"PY(
import http.server, json, re, sys, os, time, ssl, urllib.parse
folder = sys.argv[1]
def load():
    with open(os.path.join(folder, 'shop.json')) as f:
        return json.load(f)
class H(http.server.BaseHTTPRequestHandler):
    def handle_any(self, method):
        n = int(self.headers.get('Content-Length') or 0)
        raw = self.rfile.read(n) if n else b''
        with open(os.path.join(folder, 'log.jsonl'), 'a') as f:
            f.write(json.dumps({'method': method, 'path': self.path, 'body': raw.decode('utf-8', 'replace'),
                                'auth': self.headers.get('Authorization') or ''}) + '\n')
        shop = load()
        u = urllib.parse.urlsplit(self.path)
        q = urllib.parse.parse_qs(u.query)
        status, body, ctype = 200, '{}', 'application/json'
        if method == 'GET' and u.path == '/wp-json/wc/v3/orders':
            page = q.get('page', ['1'])[0]
            p = shop['pages'].get(page)
            body = json.dumps(p) if p is not None else '[]'
            how = shop['how'].get(page)
            if how:
                kind, value = how
                if kind == 'status':
                    status, body = value, '{"code":"woocommerce_rest_error"}'
                elif kind == 'stall':
                    time.sleep(value)
                elif kind == 'text':
                    body, ctype = value, 'text/html'
        else:
            try:
                name = json.loads(raw).get('name') if raw else None
            except Exception:
                name = None
            r = None
            if isinstance(name, str):
                r = shop['routes'].get(method + ' ' + u.path + ' ' + name)
            if not r:
                r = shop['routes'].get(method + ' ' + u.path)
            if r:
                status, body = r
            elif method in ('POST', 'PUT'):
                # the shop's own answer to a write not set: the item it changed, by its id
                m = re.search(r'/([0-9]+)$', u.path)
                if u.path.endswith('/batch'):
                    try:
                        items = json.loads(raw).get('update') or []
                    except Exception:
                        items = []
                    body = json.dumps({'update': [{'id': i.get('id')} for i in items if isinstance(i, dict)]})
                elif m:
                    body = json.dumps({'id': int(m.group(1))})
        data = body.encode('utf-8')
        self.send_response(status)
        self.send_header('Content-Type', ctype)
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        self.wfile.write(data)
    def do_GET(self): self.handle_any('GET')
    def do_POST(self): self.handle_any('POST')
    def do_PUT(self): self.handle_any('PUT')
    def do_DELETE(self): self.handle_any('DELETE')
    def log_message(self, *a): pass
)PY");
    }

    QString adrese() const {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(QFile::exists(sertifikats()) ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(port());
    }
    // The orders of page `nr` (from 1).
    void lapa(int nr, const QJsonArray& pasutijumi) {
        m_lapas[QString::number(nr)] = pasutijumi;
        rakstit();
    }
    // Page `nr` answers the status, stalls the seconds or answers the text; an empty kind clears it.
    void ka(int nr, const QString& veids, const QJsonValue& vertiba) {
        if (veids.isEmpty())
            m_ka.remove(QString::number(nr));
        else
            m_ka[QString::number(nr)] = QJsonArray{veids, vertiba};
        rakstit();
    }
    void atbilde(const QString& metodeUnCels, int statuss, const QString& saturs) {
        m_celi[metodeUnCels] = QJsonArray{statuss, saturs};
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
    // The value of a query parameter of a logged request's path.
    static QString parametrs(const QJsonObject& pieprasijums, const QString& vards) {
        const QString cels = pieprasijums.value(QStringLiteral("path")).toString();
        return QUrlQuery(cels.mid(cels.indexOf(QLatin1Char('?')) + 1))
            .queryItemValue(vards, QUrl::FullyDecoded);
    }

private:
    void rakstit() {
        QFile f(cels(QStringLiteral("shop.json")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("pages"), m_lapas},
                                          {QStringLiteral("how"), m_ka},
                                          {QStringLiteral("routes"), m_celi}})
                    .toJson());
    }
    QJsonObject m_lapas, m_ka, m_celi;
};

} // namespace testlib
