#pragma once
#include "platform/net/HttpClient.h"
#include <QString>

namespace net {

// The client-credentials grant of OAuth 2.0 (RFC 6749, 4.4): the form body with its fields in a fixed
// order, posted to the token endpoint. The token lives only in this object's memory: it is never
// written anywhere and never put into a message.
class OAuth2ClientCredentials {
public:
    QString tokenUrl;
    QString clientId;
    QString clientSecret;
    QString resource; // sent as the last field when not empty

    // grant_type, client_id, client_secret and resource, each form-encoded, joined by "&".
    QByteArray body() const;
    // Posts the body; the answer as it came (the caller reads the token by its peer's rules).
    HttpResponse request(const HttpClient& http) const;

    void setToken(const QString& t) { m_token = t; }
    const QString& token() const { return m_token; }
    void clearToken() { m_token.clear(); }
    // "Bearer <token>", for the Authorization header.
    QString bearer() const { return QStringLiteral("Bearer ") + m_token; }

private:
    QString m_token;
};

} // namespace net
