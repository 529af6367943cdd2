#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class QUrl;

namespace net {

// One answer of a peer. A transport failure (no connection, a time-out, a refused
// certificate) leaves status 0 and says why in `error`, in the user's language, for the clerk;
// the library's own words stand in `detail`, for the error log only.
struct HttpResponse {
    int status = 0;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    QString error;
    QString detail;
    bool ok() const { return error.isEmpty() && status >= 200 && status < 300; }
    // The reason in words, for a message: the transport's text or "HTTP <status>".
    QString reason() const;
};

// A blocking HTTP(S) client on libcurl: certificates and host names are always verified, and only
// http and https are spoken, redirects too (any other address is refused in `error` before connecting).
class HttpClient {
public:
    using Pairs = QList<QPair<QString, QString>>;

    int connectTimeoutSeconds = 15;
    int totalTimeoutSeconds = 60;
    // Only https, redirects too: for peers that take a secret in the body.
    bool httpsOnly = false;
    // The largest answer body taken, in bytes: a longer one ends the transfer with an error. Each caller
    // sets it from what its peer really sends; the default bounds the rest.
    qint64 maxBodyBytes = qint64(64) << 20;
    // A certificate file trusted instead of the system's store (a peer with its own authority).
    QString caFile;

    // GET `url` with the query parameters appended (encoded) and the given request headers.
    HttpResponse get(const QString& url, const Pairs& query = {}, const Pairs& headers = {}) const;
    // POST `body` to `url` as `contentType`, with the given request headers (sent as they are).
    HttpResponse post(const QString& url, const QByteArray& body, const QString& contentType,
                      const Pairs& headers = {}) const;
    // PUT `body` to `url` as `contentType`, with the given request headers.
    HttpResponse put(const QString& url, const QByteArray& body, const QString& contentType,
                     const Pairs& headers = {}) const;
    // DELETE `url` with the given request headers, no body.
    HttpResponse del(const QString& url, const Pairs& headers = {}) const;

private:
    HttpResponse send(const QString& url, const QByteArray& body, const QString& contentType,
                      const Pairs& headers, const char* method) const;
    HttpResponse perform(const QUrl& u, const QByteArray* body, const Pairs& headers,
                         const char* method = nullptr) const;
};

} // namespace net
