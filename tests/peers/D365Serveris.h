#pragma once
// A local stand-in of the Dynamics 365 service on 127.0.0.1 over HTTPS with a certificate of its own:
// the token endpoint /tenant/oauth2/token gives a token for the one client id and secret it knows
// (form fields of the client-credentials grant); the service address /api/services/PostDataV3 takes
// every operation by the name inside the envelope's "Request" string, and without "Bearer <token>"
// answers 401. Each operation answers from its fixture file (status and text set by the test, a
// queue of answers taken one by one, the last one kept); an operation may be set to stall. Every
// request is logged: path, headers, body, the operation and its inner request.
#include "tests/peers/HttpsPeer.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace testlib {

class D365Serveris : public HttpsPeer {
public:
    D365Serveris(const QString& klients = QStringLiteral("zovade-app"),
                 const QString& noslepums = QStringLiteral("Sl3p&en=s+1")) {
        gatavotSertifikatu();
        m_stavoklis = QJsonObject{{QStringLiteral("client"), klients},
                                  {QStringLiteral("secret"), noslepums},
                                  {QStringLiteral("token"), QStringLiteral("tok-7Qx2")},
                                  {QStringLiteral("token_answer"), QJsonValue()},
                                  {QStringLiteral("ops"), QJsonObject{}}};
        rakstit();
        sakt("d365.py", R"PY(
import http.server, json, sys, os, time, ssl, urllib.parse
folder = sys.argv[1]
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
    def do_POST(self):
        n = int(self.headers.get('Content-Length') or 0)
        text = (self.rfile.read(n) if n else b'').decode('utf-8', 'replace')
        entry = {'path': self.path, 'headers': [[k, v] for k, v in self.headers.items()], 'body': text}
        s = state()
        result = None
        if self.path == '/tenant/oauth2/token':
            entry['op'] = '#token'
            form = urllib.parse.parse_qs(text)
            ta = s.get('token_answer')
            if ta:
                result = (ta[0], ta[1])
            elif form.get('client_id') == [s['client']] and form.get('client_secret') == [s['secret']] \
                    and form.get('grant_type') == ['client_credentials']:
                result = (200, json.dumps({'token_type': 'Bearer', 'expires_in': '3599', 'access_token': s['token']},
                                          separators=(',', ':')))
            else:
                result = (401, '{"error":"invalid_client"}')
        elif self.path == '/api/services/PostDataV3':
            try:
                inner = json.loads(json.loads(text)['_requestBody']['Request'])
                op = list(inner.keys())[0]
                entry['op'] = op
                entry['inner'] = json.dumps(inner)
            except Exception:
                op = None
                entry['op'] = '#bad'
            if self.headers.get('Authorization') != 'Bearer ' + s['token']:
                result = (401, '{"error":"unauthorized"}')
            elif op is None:
                result = (400, '{"error":"bad request"}')
            else:
                q = s['ops'].get(op)
                if not q:
                    result = (200, '{"data":[{}]}')
                else:
                    a = q[0]
                    if len(q) > 1:
                        s['ops'][op] = q[1:]
                        save(s)
                    if a[2] > 0:
                        time.sleep(a[2])
                    with open(os.path.join(folder, a[1]), encoding='utf-8') as f:
                        result = (a[0], f.read())
        else:
            result = (404, '{"error":"not found"}')
        with open(os.path.join(folder, 'log.jsonl'), 'a') as f:
            f.write(json.dumps(entry) + '\n')
        self.answer(*result)
    def log_message(self, *a): pass
)PY");
    }

    QString tokenaAdrese() const {
        return QStringLiteral("https://127.0.0.1:%1/tenant/oauth2/token").arg(port());
    }
    QString adrese() const {
        return QStringLiteral("https://127.0.0.1:%1/api/services/PostDataV3").arg(port());
    }
    QString tokens() const { return m_stavoklis.value(QStringLiteral("token")).toString(); }

    // The operation's answers in turn (the last one kept): each a status and a text, after a stall.
    struct Atbilde {
        int statuss = 200;
        QString teksts;
        double gaidit = 0;
    };
    void atbildes(const QString& operacija, const std::vector<Atbilde>& atbildes) {
        QJsonArray q;
        for (const Atbilde& a : atbildes) {
            const QString fails = QStringLiteral("%1-%2.json").arg(operacija).arg(++m_faili);
            QFile f(cels(fails));
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(a.teksts.toUtf8());
            q.append(QJsonArray{a.statuss, fails, a.gaidit});
        }
        QJsonObject ops = m_stavoklis.value(QStringLiteral("ops")).toObject();
        ops[operacija] = q;
        m_stavoklis[QStringLiteral("ops")] = ops;
        rakstit();
    }
    void atbilde(const QString& operacija, int statuss, const QString& teksts, double gaidit = 0) {
        atbildes(operacija, {{statuss, teksts, gaidit}});
    }
    // A GET operation's list: {"data":[{"<saraksts>":[...]}]}.
    void saraksts(const QString& operacija, const QString& vards, const QJsonArray& ieraksti) {
        atbilde(operacija, 200,
                QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("data"),
                                                             QJsonArray{QJsonObject{{vards, ieraksti}}}}})
                                      .toJson(QJsonDocument::Compact)));
    }
    // The token endpoint answers this instead of a token (an empty text: tokens again).
    void tokenaAtbilde(int statuss, const QString& teksts) {
        m_stavoklis[QStringLiteral("token_answer")] =
            teksts.isEmpty() ? QJsonValue() : QJsonValue(QJsonArray{statuss, teksts});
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
    // The operations asked, in order ("#token" for a token request).
    QStringList operacijas() const {
        QStringList r;
        for (const QJsonObject& p : pieprasijumi())
            r << p.value(QStringLiteral("op")).toString();
        return r;
    }
    static QString galvene(const QJsonObject& pieprasijums, const QString& vards) {
        for (const QJsonValue& v : pieprasijums.value(QStringLiteral("headers")).toArray())
            if (v.toArray().at(0).toString().compare(vards, Qt::CaseInsensitive) == 0)
                return v.toArray().at(1).toString();
        return {};
    }
    void notirit() { QFile::remove(cels(QStringLiteral("log.jsonl"))); }

private:
    void rakstit() {
        QFile f(cels(QStringLiteral("state.tmp")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(m_stavoklis).toJson());
        f.close();
        QFile::remove(cels(QStringLiteral("state.json")));
        QFile::rename(cels(QStringLiteral("state.tmp")), cels(QStringLiteral("state.json")));
    }
    QJsonObject m_stavoklis;
    int m_faili = 0;
};

} // namespace testlib
