#pragma once
// A local stand-in of a PrestaShop shop's XML web service on 127.0.0.1 over HTTPS: every request must
// carry HTTP basic authentication with the key as user name and an empty password, else 401.
// GET /api/orders lists the orders set by pasutijums() as <order id="N" xlink:href="…/api/orders/N"/>
// lines; /api/orders/N, /api/customers/N and /api/addresses/N answer the order (state, customer and
// delivery-address links, delivery date, order rows in CDATA), its customer and its address in the
// shop's shapes. An order may answer a status instead, or list an href of another host; the list may
// answer a status, or close its connection before its answer or half-way through it. Every request is
// logged.
#include "tests/peers/HttpsPeer.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace testlib {

struct PrestaShopRinda {
    QString atsauce, nosaukums, cena, daudzums;
};

class PrestaShopServeris : public HttpsPeer {
public:
    explicit PrestaShopServeris(const QString& atslega) : m_atslega(atslega) {
        gatavotSertifikatu();
        rakstit();
        sakt("prestashopserveris.py", R"PY(
import http.server, json, sys, os, ssl, base64
from xml.sax.saxutils import escape
folder = sys.argv[1]
HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n<prestashop xmlns:xlink="http://www.w3.org/1999/xlink">\n'
def cd(v):
    return '<![CDATA[' + v + ']]>'
class H(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(os.path.join(folder, 'shop.json')) as f:
            shop = json.load(f)
        want = 'Basic ' + base64.b64encode((shop['key'] + ':').encode()).decode()
        auth = self.headers.get('Authorization') == want
        with open(os.path.join(folder, 'log.jsonl'), 'a') as f:
            f.write(json.dumps({'path': self.path, 'auth': auth}) + '\n')
        base = 'https://127.0.0.1:%d' % self.server.server_address[1]
        status, body = 200, ''
        parts = self.path.strip('/').split('/')
        orders = shop['orders']
        if not auth:
            status, body = 401, HEAD + '<errors><error><code><![CDATA[17]]></code><message><![CDATA[Authentication key is empty]]></message></error></errors>\n</prestashop>'
        elif parts == ['api', 'orders'] and shop.get('liststatus') in (-2, -3):
            if shop['liststatus'] == -3:
                part = (HEAD + '<orders>\n<order id="1"').encode('utf-8')
                self.send_response(200)
                self.send_header('Content-Type', 'text/xml;charset=utf-8')
                self.send_header('Content-Length', str(len(part) * 3))
                self.end_headers()
                self.wfile.write(part)
                self.wfile.flush()
            self.close_connection = True
            return
        elif parts == ['api', 'orders'] and shop.get('liststatus'):
            status, body = shop['liststatus'], HEAD + '<errors/></prestashop>'
        elif parts == ['api', 'orders'] and shop.get('list'):
            body = shop['list']
        elif parts == ['api', 'orders']:
            body = HEAD + '<orders>\n'
            for oid in sorted(orders, key=int):
                href = orders[oid].get('href') or (base + '/api/orders/' + oid)
                body += '<order id="%s" xlink:href="%s"/>\n' % (oid, href)
            body += '</orders>\n</prestashop>\n'
        elif len(parts) == 3 and parts[:2] == ['api', 'orders'] and parts[2] in orders:
            o = orders[parts[2]]
            if o.get('status'):
                status, body = o['status'], HEAD + '<errors/></prestashop>'
            elif o.get('raw'):
                body = o['raw']
            else:
                rows = ''.join('<order_row><id>%d</id><product_id>%d</product_id><product_quantity>%s</product_quantity>'
                               '<product_name>%s</product_name><product_reference>%s</product_reference>'
                               '<unit_price_tax_excl>%s</unit_price_tax_excl></order_row>' % (
                                   i + 1, i + 100, cd(r['daudzums']), cd(r['nosaukums']), cd(r['atsauce']), cd(r['cena']))
                               for i, r in enumerate(o['rows']))
                body = (HEAD + '<order>\n<id>%s</id>\n<id_address_delivery xlink:href="%s/api/addresses/%s">%s</id_address_delivery>\n'
                        '<id_customer xlink:href="%s/api/customers/%s">%s</id_customer>\n<current_state xlink:href="%s/api/order_states/%s">%s</current_state>\n'
                        '<delivery_date>%s</delivery_date>\n<date_add>%s</date_add>\n<associations><order_rows nodeType="order_row" virtualEntity="true">%s</order_rows></associations>\n</order>\n</prestashop>\n') % (
                    cd(parts[2]), base, o['customer'], cd(o['customer']), base, o['customer'], cd(o['customer']),
                    base, o['state'], cd(o['state']), cd(o['delivery']), cd(o['added']), rows)
        elif len(parts) == 3 and parts[:2] == ['api', 'customers'] and parts[2] in shop['customers']:
            c = shop['customers'][parts[2]]
            body = c.get('raw') or HEAD + '<customer><id>%s</id><lastname>%s</lastname><firstname>%s</firstname><email>%s</email></customer>\n</prestashop>\n' % (
                cd(parts[2]), cd(c['lastname']), cd(c['firstname']), cd(c['email']))
        elif len(parts) == 3 and parts[:2] == ['api', 'addresses'] and parts[2] in shop['customers']:
            c = shop['customers'][parts[2]]
            body = HEAD + '<address><id>%s</id><address1>%s</address1><city>%s</city><phone>%s</phone><phone_mobile>%s</phone_mobile><vat_number>%s</vat_number></address>\n</prestashop>\n' % (
                cd(parts[2]), cd(c['address1']), cd(c['city']), cd(c['phone']), cd(c['mobile']), cd(c['vat']))
        else:
            status, body = 404, HEAD + '<errors/></prestashop>'
        data = body.encode('utf-8')
        self.send_response(status)
        self.send_header('Content-Type', 'text/xml;charset=utf-8')
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        self.wfile.write(data)
    def log_message(self, *a): pass
)PY");
    }

    QString adrese() const { return QStringLiteral("https://127.0.0.1:%1").arg(port()); }
    void klients(int id, const QString& uzvards, const QString& vards, const QString& epasts) {
        m_klienti[QString::number(id)] =
            QJsonObject{{QStringLiteral("lastname"), uzvards},
                        {QStringLiteral("firstname"), vards},
                        {QStringLiteral("email"), epasts},
                        {QStringLiteral("address1"), QStringLiteral("Lazdu iela 9")},
                        {QStringLiteral("city"), QStringLiteral("Jelgava")},
                        {QStringLiteral("phone"), QStringLiteral("63000000")},
                        {QStringLiteral("mobile"), QStringLiteral("26000000")},
                        {QStringLiteral("vat"), QStringLiteral("LV90000000001")}};
        rakstit();
    }
    // An order in `stavoklis` ("5" paid) of the customer; `statuss` answers it with that status
    // instead, `href` lists it at another address.
    void pasutijums(int id, const QString& stavoklis, int klients, const QString& piegade,
                    const QList<PrestaShopRinda>& rindas, int statuss = 0, const QString& href = {}) {
        QJsonArray r;
        for (const PrestaShopRinda& x : rindas)
            r << QJsonObject{{QStringLiteral("atsauce"), x.atsauce},
                             {QStringLiteral("nosaukums"), x.nosaukums},
                             {QStringLiteral("cena"), x.cena},
                             {QStringLiteral("daudzums"), x.daudzums}};
        m_pasutijumi[QString::number(id)] =
            QJsonObject{{QStringLiteral("state"), stavoklis},
                        {QStringLiteral("customer"), QString::number(klients)},
                        {QStringLiteral("delivery"), piegade},
                        {QStringLiteral("added"), QStringLiteral("2024-06-01 09:00:00")},
                        {QStringLiteral("rows"), r},
                        {QStringLiteral("status"), statuss},
                        {QStringLiteral("href"), href}};
        rakstit();
    }
    // The order (set before) or the customer answers `teksts` as it stands, with status 200; an empty
    // text gives the shop's shape back.
    void pasutijumaTeksts(int id, const QString& teksts) {
        QJsonObject o = m_pasutijumi.value(QString::number(id)).toObject();
        o[QStringLiteral("raw")] = teksts;
        m_pasutijumi[QString::number(id)] = o;
        rakstit();
    }
    // The order list answers `teksts` as it stands; empty: the list of the orders set.
    void sarakstaTeksts(const QString& teksts) {
        m_saraksts = teksts;
        rakstit();
    }
    // The order list answers this status; -2 closes the connection before an answer, -3 half-way
    // through one; 0: the list as set.
    void sarakstaStatuss(int statuss) {
        m_sarakstaStatuss = statuss;
        rakstit();
    }
    void klientaTeksts(int id, const QString& teksts) {
        QJsonObject o = m_klienti.value(QString::number(id)).toObject();
        o[QStringLiteral("raw")] = teksts;
        m_klienti[QString::number(id)] = o;
        rakstit();
    }
    // The paths asked, in order, and whether each carried the key.
    QStringList celi() const {
        QStringList r;
        QFile f(cels(QStringLiteral("log.jsonl")));
        if (!f.open(QIODevice::ReadOnly)) return r;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty()) {
                const QJsonObject o = QJsonDocument::fromJson(l).object();
                r << o.value(QStringLiteral("path")).toString() + (o.value(QStringLiteral("auth")).toBool()
                                                                       ? QString()
                                                                       : QStringLiteral(" (bez atslēgas)"));
            }
        return r;
    }
    void aizmirst() { QFile::remove(cels(QStringLiteral("log.jsonl"))); }

private:
    void rakstit() {
        QFile f(cels(QStringLiteral("shop.json")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("key"), m_atslega},
                                          {QStringLiteral("orders"), m_pasutijumi},
                                          {QStringLiteral("customers"), m_klienti},
                                          {QStringLiteral("list"), m_saraksts},
                                          {QStringLiteral("liststatus"), m_sarakstaStatuss}})
                    .toJson());
    }
    QString m_atslega;
    QJsonObject m_pasutijumi, m_klienti;
    QString m_saraksts;
    int m_sarakstaStatuss = 0;
};

} // namespace testlib
