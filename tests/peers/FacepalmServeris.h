#pragma once
// A local stand-in of a Facepalm shop's order list on 127.0.0.1 over HTTPS: GET
// /api/tolvern/orders?apiKey=<key> answers the orders set by pasutijumi() (a JSON array) or the text
// set by atbildet(); a request without that key answers 401. Every request is logged.
#include "tests/peers/PostServeris.h"

namespace testlib {

class FacepalmServeris {
public:
    explicit FacepalmServeris(const QString& atslega) : m_atslega(atslega) {
        m_srv.atbilde(QStringLiteral("GET /api/tolvern/orders"), 401, QStringLiteral(R"({"error":"Invalid apiKey"})"),
                      QStringLiteral("application/json"));
        pasutijumi({});
    }
    QString adrese() const { return m_srv.adrese(); }
    QString sertifikats() const { return m_srv.sertifikats(); }
    void pasutijumi(const QJsonArray& p) {
        atbildet(200, QString::fromUtf8(QJsonDocument(p).toJson(QJsonDocument::Compact)));
    }
    void atbildet(int statuss, const QString& teksts) {
        m_srv.atbilde(QStringLiteral("GET /api/tolvern/orders?apiKey=") + m_atslega, statuss, teksts,
                      QStringLiteral("application/json"));
    }
    QList<QJsonObject> pieprasijumi() const { return m_srv.pieprasijumi(); }

private:
    PostServeris m_srv;
    QString m_atslega;
};

} // namespace testlib
