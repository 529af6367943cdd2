#pragma once
// A local stand-in of the E-Top platform's PublicApi on 127.0.0.1 over HTTPS: POST connect/token
// answers a client-credentials token, GET v1/PublicApi/GetClients and GetOrders the lists set by
// klienti() and pasutijumi(), and POST UpdateOrder, WaybillOrder and ChangeOrderStatus 200 unless
// atbilde() sets another answer. Every request (headers, body) is logged.
#include "tests/peers/PostServeris.h"

namespace testlib {

class ETopServeris {
public:
    ETopServeris() {
        tokens(200, QStringLiteral(R"({"access_token":"eyJ-etop-tokens","expires_in":3600,"token_type":"Bearer"})"));
        klienti({});
        pasutijumi({});
        for (const char* c : {"UpdateOrder", "WaybillOrder", "ChangeOrderStatus"})
            atbilde(QLatin1String(c), 200, QStringLiteral("{}"));
    }
    // The base address, ending in "/" as the window keeps it.
    QString adrese() const { return m_srv.adrese() + QLatin1Char('/'); }
    QString sertifikats() const { return m_srv.sertifikats(); }
    void tokens(int statuss, const QString& teksts) {
        m_srv.atbilde(QStringLiteral("POST /connect/token"), statuss, teksts, QStringLiteral("application/json"));
    }
    void klienti(const QJsonArray& k) { klientuAtbilde(200, QString::fromUtf8(QJsonDocument(k).toJson(QJsonDocument::Compact))); }
    void klientuAtbilde(int statuss, const QString& teksts) {
        m_srv.atbilde(QStringLiteral("GET /v1/PublicApi/GetClients"), statuss, teksts, QStringLiteral("application/json"));
    }
    void pasutijumi(const QJsonArray& p) { pasutijumuAtbilde(200, QString::fromUtf8(QJsonDocument(p).toJson(QJsonDocument::Compact))); }
    void pasutijumuAtbilde(int statuss, const QString& teksts) {
        m_srv.atbilde(QStringLiteral("GET /v1/PublicApi/GetOrders"), statuss, teksts, QStringLiteral("application/json"));
    }
    // One of UpdateOrder, WaybillOrder, ChangeOrderStatus answers so from now on.
    void atbilde(const QString& metode, int statuss, const QString& teksts) {
        m_srv.atbilde(QStringLiteral("POST /v1/PublicApi/") + metode, statuss, teksts, QStringLiteral("application/json"));
    }
    QList<QJsonObject> pieprasijumi() const { return m_srv.pieprasijumi(); }
    static QString galvene(const QJsonObject& p, const QString& vards) { return PostServeris::galvene(p, vards); }

private:
    PostServeris m_srv;
};

} // namespace testlib
