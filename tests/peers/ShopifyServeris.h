#pragma once
// A local stand-in of a Shopify shop's Admin REST interface (/admin/api/2024-01/) on 127.0.0.1 over
// HTTPS with a certificate of its own. Every request must carry HTTP basic authentication with the
// key pair set by atslegas(), else 401. GET orders.json answers the pages set by lapa(), linked
// with `Link: <…orders.json?page_info=N>; rel="next"` as the shop pages; locations.json gives one
// location; inventory_levels/set.json and variants/<id>.json take stock and prices (an unknown
// variant 404); smart_collections and products are created (201, new ids, variants with id, sku and
// inventory_item_id in the shop's key order) and updated with PUT (200; unknown id 404). atbilde()
// overrides a route ("METHOD /admin/api/2024-01/path"), for good or for its next requests; partraukt() makes
// a route's next requests end with the connection closed, before any answer or half-way through one, as a cut
// line does. Every request is logged (method, path with its query, body, whether its authentication was
// right).
#include "tests/peers/HttpsPeer.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace testlib {

class ShopifyServeris : public HttpsPeer {
public:
    ShopifyServeris() {
        gatavotSertifikatu();
        rakstit();
        sakt("shopifyserveris.py", R"PY(
import http.server, json, sys, os, ssl, base64, urllib.parse, threading
folder = sys.argv[1]
base = '/admin/api/2024-01/'
lock = threading.Lock()
state = {'next': 1000, 'collections': {}, 'products': {}, 'variants': set(), 'cut': {}}
def load():
    with open(os.path.join(folder, 'shop.json')) as f:
        return json.load(f)
def new_id():
    state['next'] += 1
    return state['next']
def product_answer(pid, p):
    # the shop's key order: the product's id first, its variants (id first, image_id last), then options
    vs = []
    for v in p.get('variants', []):
        vs.append({'id': v['id'], 'product_id': pid, 'title': 'Default', 'price': v.get('price'),
                   'sku': v.get('sku'), 'inventory_item_id': v['inventory_item_id'], 'image_id': None})
    return {'product': {'id': pid, 'title': p.get('title'), 'variants': vs, 'options': p.get('options', [])}}
class H(http.server.BaseHTTPRequestHandler):
    def cut(self, kind):
        # 'closed': no answer at all; 'half': the status and a length, then part of the body only
        if kind == 'half':
            part = b'{"orders":[{"id":1,"order_number":'
            self.send_response(200)
            self.send_header('Content-Type', 'application/json')
            self.send_header('Content-Length', str(len(part) * 4))
            self.end_headers()
            self.wfile.write(part)
            self.wfile.flush()
        self.close_connection = True
    def handle_any(self, method):
        n = int(self.headers.get('Content-Length') or 0)
        raw = self.rfile.read(n) if n else b''
        shop = load()
        want = 'Basic ' + base64.b64encode((shop['key'] + ':' + shop['password']).encode()).decode()
        auth = self.headers.get('Authorization') == want
        with open(os.path.join(folder, 'log.jsonl'), 'a') as f:
            f.write(json.dumps({'method': method, 'path': self.path, 'body': raw.decode('utf-8', 'replace'),
                                'auth': auth}) + '\n')
        u = urllib.parse.urlsplit(self.path)
        q = urllib.parse.parse_qs(u.query)
        status, body, ctype, headers = 200, '{}', 'application/json', {}
        route = shop['routes'].get(method + ' ' + u.path)
        if route and route[2] >= 0:
            with lock:
                # counted anew each time the route is set
                key = 'route ' + method + ' ' + u.path + ' ' + str(route[3])
                done = state['cut'].get(key, 0)
                state['cut'][key] = done + 1
            if done >= route[2]:
                route = None
        if route:
            route = route[:2]
        cut = shop['cuts'].get(method + ' ' + u.path)
        if cut:
            with lock:
                # counted anew each time the route is set
                key = method + ' ' + u.path + ' ' + str(cut[2])
                done = state['cut'].get(key, 0)
                hit = cut[1] < 0 or done < cut[1]
                state['cut'][key] = done + 1
            if hit:
                return self.cut(cut[0])
        if u.path == base + 'orders.json':
            how = shop['how'].get(q.get('page_info', ['1'])[0])
            if how and how[0] in ('closed', 'half'):
                return self.cut(how[0])
        with lock:
            if not auth:
                status, body = 401, '{"errors":"[API] Invalid API key or access token (unrecognized login or wrong password)"}'
            elif route:
                status, body = route
            elif not u.path.startswith(base):
                status, body = 404, '{"errors":"Not Found"}'
            else:
                res = u.path[len(base):]
                if method == 'GET' and res == 'orders.json':
                    page = q.get('page_info', ['1'])[0]
                    p = shop['pages'].get(page)
                    how = shop['how'].get(page)
                    body = json.dumps({'orders': p if p is not None else []})
                    nxt = str(int(page) + 1) if page.isdigit() else None
                    if nxt and nxt in shop['pages']:
                        host = shop.get('linkhost') or ('https://127.0.0.1:%d' % self.server.server_address[1])
                        headers['Link'] = '<%s%sorders.json?limit=50&page_info=%s>; rel="next"' % (host, base, nxt)
                    if how:
                        kind, value = how
                        if kind == 'status':
                            status, body = value, '{"errors":"Internal Server Error"}'
                        elif kind == 'text':
                            body, ctype = value, 'text/html'
                elif method == 'GET' and res == 'locations.json':
                    body = json.dumps({'locations': [{'id': 655441491, 'name': 'Noliktava'}, {'id': 655441492, 'name': 'Veikals'}]})
                elif method == 'POST' and res == 'inventory_levels/set.json':
                    b = json.loads(raw)
                    body = json.dumps({'inventory_level': b})
                elif method == 'PUT' and res.startswith('variants/'):
                    vid = res[len('variants/'):-len('.json')]
                    if vid.isdigit() and int(vid) in state['variants']:
                        body = raw.decode()
                    else:
                        status, body = 404, '{"errors":"Not Found"}'
                elif res == 'smart_collections.json' and method == 'POST':
                    b = json.loads(raw)['smart_collection']
                    cid = new_id()
                    state['collections'][cid] = b
                    status, body = 201, json.dumps({'smart_collection': {'id': cid, 'handle': b.get('handle'), 'title': b.get('title')}})
                elif res.startswith('smart_collections/') and method == 'PUT':
                    cid = res[len('smart_collections/'):-len('.json')]
                    if cid.isdigit() and int(cid) in state['collections']:
                        b = json.loads(raw)['smart_collection']
                        state['collections'][int(cid)] = b
                        body = json.dumps({'smart_collection': {'id': int(cid), 'title': b.get('title')}})
                    else:
                        status, body = 404, '{"errors":"Not Found"}'
                elif res == 'products.json' and method == 'POST':
                    p = json.loads(raw)['product']
                    pid = new_id()
                    for v in p.get('variants', []):
                        v['id'] = new_id()
                        v['inventory_item_id'] = new_id()
                        state['variants'].add(v['id'])
                    state['products'][pid] = p
                    status, body = 201, json.dumps(product_answer(pid, p))
                elif res.startswith('products/') and method == 'PUT':
                    pid = res[len('products/'):-len('.json')]
                    if pid.isdigit() and int(pid) in state['products']:
                        p = json.loads(raw)['product']
                        for v in p.get('variants', []):
                            if 'id' not in v:
                                v['id'] = new_id()
                                state['variants'].add(v['id'])
                            v.setdefault('inventory_item_id', v['id'] + 500000)
                        state['products'][int(pid)] = p
                        body = json.dumps(product_answer(int(pid), p))
                    else:
                        status, body = 404, '{"errors":"Not Found"}'
                else:
                    status, body = 404, '{"errors":"Not Found"}'
        data = body.encode('utf-8')
        self.send_response(status)
        self.send_header('Content-Type', ctype)
        for k, v in headers.items():
            self.send_header(k, v)
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        self.wfile.write(data)
    def do_GET(self): self.handle_any('GET')
    def do_POST(self): self.handle_any('POST')
    def do_PUT(self): self.handle_any('PUT')
    def log_message(self, *a): pass
)PY");
    }

    // The shop's Admin REST base address, ending in "/".
    QString adrese() const { return QStringLiteral("https://127.0.0.1:%1/admin/api/2024-01/").arg(port()); }
    void atslegas(const QString& atslega, const QString& parole) {
        m_atslega = atslega;
        m_parole = parole;
        rakstit();
    }
    // The orders of page `nr` (from 1).
    void lapa(int nr, const QJsonArray& pasutijumi) {
        m_lapas[QString::number(nr)] = pasutijumi;
        rakstit();
    }
    // Page `nr` answers the status ("status") or the text ("text"), or its connection is closed before
    // an answer ("closed") or half-way through one ("half"); an empty kind clears it.
    void ka(int nr, const QString& veids, const QJsonValue& vertiba) {
        if (veids.isEmpty())
            m_ka.remove(QString::number(nr));
        else
            m_ka[QString::number(nr)] = QJsonArray{veids, vertiba};
        rakstit();
    }
    // The host the next-page links name (another shop's, to see it refused); empty: this one.
    void saisuHosts(const QString& hosts) {
        m_hosts = hosts;
        rakstit();
    }
    // The route's next `reizes` requests (all of them when negative) get this answer; after them the
    // shop answers as it would.
    void atbilde(const QString& metodeUnCels, int statuss, const QString& saturs, int reizes = -1) {
        m_celi[metodeUnCels] = QJsonArray{statuss, saturs, reizes, ++m_partraukumi};
        rakstit();
    }
    // The next `reizes` requests of the route (all of them when negative) end with the connection
    // closed: "closed" before any answer, "half" half-way through one; an empty kind clears it.
    void partraukt(const QString& metodeUnCels, const QString& veids, int reizes = -1) {
        if (veids.isEmpty())
            m_partraukti.remove(metodeUnCels);
        else
            m_partraukti[metodeUnCels] = QJsonArray{veids, reizes, ++m_partraukumi};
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
    void aizmirstPieprasijumus() { QFile::remove(cels(QStringLiteral("log.jsonl"))); }

private:
    void rakstit() {
        QFile f(cels(QStringLiteral("shop.json")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("pages"), m_lapas},
                                          {QStringLiteral("how"), m_ka},
                                          {QStringLiteral("routes"), m_celi},
                                          {QStringLiteral("cuts"), m_partraukti},
                                          {QStringLiteral("linkhost"), m_hosts},
                                          {QStringLiteral("key"), m_atslega},
                                          {QStringLiteral("password"), m_parole}})
                    .toJson());
    }
    QJsonObject m_lapas, m_ka, m_celi, m_partraukti;
    int m_partraukumi = 0;
    QString m_hosts, m_atslega = QStringLiteral("shpka_1"), m_parole = QStringLiteral("shppa_Sl3pena");
};

} // namespace testlib
