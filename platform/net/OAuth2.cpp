/*
 * Builds the form body of a client-credentials token request and posts it through the caller's
 * HttpClient, whose limits and TLS settings apply.
 */
#include "platform/net/OAuth2.h"
#include <QUrl>

namespace net {

namespace {
// application/x-www-form-urlencoded: unreserved characters stay, a blank becomes "+", the rest %XX.
QByteArray lauks(const char* vards, const QString& vertiba) {
    // The blank is left out of the encoding so the next line can turn it into "+"; a real plus is
    // already "%2B" by then: "a+b c" gives "a%2Bb+c".
    QByteArray v = QUrl::toPercentEncoding(vertiba, " ");
    v.replace(' ', '+');
    return QByteArray(vards) + '=' + v;
}
} // namespace

QByteArray OAuth2ClientCredentials::body() const {
    QByteArray b = lauks("grant_type", QStringLiteral("client_credentials")) + '&' + lauks("client_id", clientId) +
                   '&' + lauks("client_secret", clientSecret);
    if (!resource.isEmpty()) b += '&' + lauks("resource", resource);
    return b;
}

HttpResponse OAuth2ClientCredentials::request(const HttpClient& http) const {
    return http.post(tokenUrl, body(), QStringLiteral("application/x-www-form-urlencoded"));
}

} // namespace net
