#pragma once
// The tyre suppliers' stand-ins on 127.0.0.1 over HTTPS (PostServeris): Latakko's REST interface
// (POST /Token with the password grant, GET /api/Articles with a Bearer token, the pictures under
// /api/articleImageBig/), RiepuZona's partner feed GET /partnerproducts.xml, Egzotika's offer feed
// GET /egzotika.xml and the customer's status file GET /tarvik-product-statuses.json. Each answer can
// be replaced (an error status) and every request is logged.
#include "tests/peers/PostServeris.h"

namespace testlib {

class RiepuPiegadataji : public PostServeris {
public:
    static inline const char* kZetons = "tok-7Qx";
    RiepuPiegadataji() {
        atbilde(QStringLiteral("POST /Token"), 200,
                QStringLiteral(R"({"access_token":"%1","token_type":"bearer","expires_in":86399})")
                    .arg(QLatin1String(kZetons)),
                QStringLiteral("application/json"));
    }
    void latakko(const QString& json) {
        atbilde(QStringLiteral("GET /api/Articles"), 200, json, QStringLiteral("application/json"));
    }
    void riepuZona(const QString& xml) {
        atbilde(QStringLiteral("GET /partnerproducts.xml"), 200, xml, QStringLiteral("application/xml"));
    }
    void egzotika(const QString& xml) {
        atbilde(QStringLiteral("GET /egzotika.xml"), 200, xml, QStringLiteral("application/xml"));
    }
    void statusi(const QString& json) {
        atbilde(QStringLiteral("GET /tarvik-product-statuses.json"), 200, json,
                QStringLiteral("application/json"));
    }
    // the requests of one method and path (query left out)
    QList<QJsonObject> uz(const QString& metodeUnCels) const {
        QList<QJsonObject> r;
        for (const QJsonObject& p : pieprasijumi())
            if (p.value(QStringLiteral("method")).toString() + QLatin1Char(' ') +
                    p.value(QStringLiteral("path")).toString().section(QLatin1Char('?'), 0, 0) ==
                metodeUnCels)
                r << p;
        return r;
    }
};

} // namespace testlib
