#pragma once
// A local stand-in of the Tiki-Taka PAY management interface on 127.0.0.1: a python3 child answering
// as the service's documented API does. POST /clients/token takes a form-encoded user name and
// password and answers {"access_token": ...}; GET /data/units and the sold-products query need
// "Authorization: Bearer <token>"; POST /data/online_orders/insert turns down a second order of one
// short_number with "unique.violation". The goods export's paths keep their state in files: units and
// products inserted and updated, groups, the products of a group and the groups of a section, a
// synchronisation version marked and handed to the bot. Every request (method, path, headers, body) is logged; an
// answer can be replaced per path ("METHOD path" -> status and body; status -1 waits body seconds).
#include "tests/peers/HttpsPeer.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace testlib {

class TikiTakaPay : public HttpsPeer {
public:
    TikiTakaPay(const QString& lietotajs, const QString& parole) {
        QJsonObject k{{QStringLiteral("username"), lietotajs}, {QStringLiteral("password"), parole}};
        rakstit("creds.json", QJsonDocument(k).toJson());
        pardotas(QJsonArray());
        sakt("tikitaka.py", R"PY(
import http.server, json, sys, os, time, urllib.parse
folder = sys.argv[1]
TOKEN = 'tt-9f2c'
def load(name, default):
    try:
        with open(os.path.join(folder, name)) as f:
            return json.load(f)
    except Exception:
        return default
class H(http.server.BaseHTTPRequestHandler):
    def answer(self, status, body):
        data = body.encode('utf-8')
        self.send_response(status)
        self.send_header('Content-Type', 'application/json')
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        self.wfile.write(data)
    def handle_any(self, method):
        n = int(self.headers.get('Content-Length') or 0)
        body = self.rfile.read(n).decode('utf-8') if n else ''
        with open(os.path.join(folder, 'log.jsonl'), 'a') as f:
            f.write(json.dumps({'method': method, 'path': self.path, 'headers': [[k, v] for k, v in self.headers.items()], 'body': body}) + '\n')
        over = load('override.json', {}).get(method + ' ' + self.path.split('?')[0])
        if over:
            if over[0] == -1:
                time.sleep(float(over[1]))
                return self.answer(200, '{}')
            return self.answer(over[0], over[1])
        path = self.path.split('?')[0]
        if method == 'POST' and path == '/clients/token':
            form = urllib.parse.parse_qs(body, keep_blank_values=True)
            creds = load('creds.json', {})
            if form.get('username') == [creds.get('username')] and form.get('password') == [creds.get('password')]:
                return self.answer(200, json.dumps({'access_token': TOKEN, 'token_type': 'bearer'}))
            return self.answer(401, json.dumps({'detail': 'Incorrect username or password'}))
        if self.headers.get('Authorization') != 'Bearer ' + TOKEN:
            return self.answer(401, json.dumps({'detail': 'Not authenticated'}))
        if method == 'GET' and path == '/data/units':
            return self.answer(200, json.dumps({'results': load('units.json', [])}))
        if method == 'POST' and path == '/data/online_orders/insert':
            order = json.loads(body)
            done = load('orders.json', [])
            if order['short_number'] in done:
                return self.answer(409, json.dumps({'code': 'unique.violation', 'detail': 'short_number exists'}))
            done.append(order['short_number'])
            with open(os.path.join(folder, 'orders.json'), 'w') as f:
                json.dump(done, f)
            return self.answer(200, json.dumps({'id': len(done)}))
        def save(name, value):
            with open(os.path.join(folder, name), 'w') as f:
                json.dump(value, f)
        def next_id(kind, start):
            ids = load('ids.json', {})
            ids[kind] = ids.get(kind, start) + 1
            save('ids.json', ids)
            return ids[kind]
        parts = path.strip('/').split('/')
        if method == 'POST' and path == '/data/units/insert':
            unit = json.loads(body)
            units = load('units.json', [])
            unit['id'] = next_id('unit', 10)
            units.append(unit)
            save('units.json', units)
            return self.answer(200, json.dumps(unit))
        if method == 'POST' and path in ('/data/products/insert', '/data/products/update'):
            product = json.loads(body)
            products = load('products.json', {})
            if path.endswith('insert'):
                product['id'] = next_id('product', 1000)
            elif str(product.get('id')) not in products:
                return self.answer(404, json.dumps({'detail': 'product not found'}))
            products[str(product['id'])] = product
            save('products.json', products)
            return self.answer(200, json.dumps(product))
        if method == 'POST' and path == '/data/groups/insert':
            group = json.loads(body)
            group['id'] = next_id('group', 500)
            groups = load('groups.json', {})
            groups[str(group['id'])] = group
            save('groups.json', groups)
            return self.answer(200, json.dumps(group))
        if len(parts) == 4 and parts[0] == 'data' and parts[1] in ('groups', 'sections'):
            name = 'group_products.json' if parts[1] == 'groups' else 'section_groups.json'
            members = load(name, {})
            if method == 'GET' and parts[3] in ('products_id_list', 'groups_id_list'):
                return self.answer(200, json.dumps({'results': members.get(parts[2], [])}))
        if len(parts) == 5 and parts[0] == 'data' and parts[1] in ('groups', 'sections') and parts[4] == 'update':
            name = 'group_products.json' if parts[1] == 'groups' else 'section_groups.json'
            members = load(name, {})
            have = members.get(parts[2], [])
            have += [int(k) for k in json.loads(body)['selection']]
            members[parts[2]] = have
            save(name, members)
            return self.answer(200, '{}')
        if method == 'GET' and path == '/synchronization/groups':
            return self.answer(200, json.dumps({'results': [{'id': 3, 'title': 'Galvena'}]}))
        if method == 'GET' and path == '/data/countries':
            return self.answer(200, json.dumps({'results': [{'id': 117, 'title': 'Latvija'}]}))
        if method == 'POST' and path == '/synchronization/versions/insert':
            version = json.loads(body)
            version['id'] = next_id('version', 54)
            save('version.json', version)
            return self.answer(200, json.dumps(version))
        if len(parts) == 4 and parts[0] == 'synchronization' and parts[1] == 'versions':
            if str(load('version.json', {}).get('id')) != parts[2]:
                return self.answer(404, json.dumps({'detail': 'version not found'}))
            if method == 'GET' and parts[3] == 'mark-all':
                return self.answer(200, '{}')
            if method == 'POST' and parts[3] == 'actualize_with_bot':
                return self.answer(200, '{}')
        if method == 'GET' and path == '/clients/analytic/my/company_sold_products':
            sold = load('sold.json', {'results': [], 'total': 0})
            return self.answer(200, json.dumps(sold))
        return self.answer(404, json.dumps({'detail': 'Not Found'}))
    def do_GET(self):
        self.handle_any('GET')
    def do_POST(self):
        self.handle_any('POST')
    def log_message(self, *a):
        pass
)PY");
    }

    QString adrese() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }
    void vienibas(const QJsonArray& v) { rakstit("units.json", QJsonDocument(v).toJson()); }
    // the sold-products answer: its records and the declared count
    void pardotas(const QJsonArray& r, qint64 kopa = -1) {
        rakstit("sold.json", QJsonDocument(QJsonObject{{QStringLiteral("results"), r},
                                                       {QStringLiteral("total"), kopa < 0 ? r.size() : kopa}})
                                 .toJson());
    }
    // the state the export keeps there: "products.json", "groups.json", "group_products.json" (group ->
    // product ids), "section_groups.json" (section -> group ids), read and set whole
    QJsonDocument stavoklis(const char* vards) const {
        QFile f(cels(QString::fromLatin1(vards)));
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()) : QJsonDocument();
    }
    void iestatit(const char* vards, const QJsonDocument& d) { rakstit(vards, d.toJson()); }
    // "METHOD /path" answered with this status and body from now on (status -1: a wait of body seconds)
    void aizstat(const QString& metodeUnCels, int statuss, const QString& saturs) {
        m_aizst[metodeUnCels] = QJsonArray{statuss, saturs};
        rakstit("override.json", QJsonDocument(m_aizst).toJson());
    }
    void atjaunot() {
        m_aizst = {};
        rakstit("override.json", "{}");
    }
    // the requests received so far
    QList<QJsonObject> pieprasijumi() const {
        QList<QJsonObject> r;
        QFile f(cels(QStringLiteral("log.jsonl")));
        if (!f.open(QIODevice::ReadOnly)) return r;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty()) r << QJsonDocument::fromJson(l).object();
        return r;
    }
    // the whole text of what was received: headers and bodies, to look for what must never leave
    QByteArray viss() const {
        QFile f(cels(QStringLiteral("log.jsonl")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    void rakstit(const char* vards, const QByteArray& saturs) {
        QFile f(cels(QString::fromLatin1(vards)));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(saturs);
    }
    QJsonObject m_aizst;
};

} // namespace testlib
