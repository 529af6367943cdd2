/*
 * Sends each GET, POST, PUT or DELETE as one blocking libcurl transfer and reports failures in the
 * returned HttpResponse. GET and DELETE go straight to perform(), while POST and PUT pass through
 * send(), which adds the content type; on either way an address that is invalid or has no scheme
 * is turned down first. perform() makes a fresh handle for each call and takes its time-outs, size
 * limit and TLS choices from the client's fields, so a change to them counts from the next call.
 * libcurl's callbacks fill in headers and body while the transfer runs, and afterwards either the
 * HTTP status or an error text is set.
 */
#include "platform/net/HttpClient.h"
#include "platform/core/Texts.h"
#include "platform/net/Curl.h"
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

namespace net {

namespace {

// Called by libcurl once per header line, with `target` being the HttpResponse under construction.
// Status lines and the blank line that ends the headers hold no colon and add nothing;
// "Content-Type: text/xml" becomes the pair "Content-Type", "text/xml".
size_t appendHeader(char* data, size_t size, size_t n, void* target) {
    const QByteArray line = QByteArray(data, qsizetype(size * n)).trimmed();
    // a followed redirect starts a new response: keep only the headers of the last one
    if (line.startsWith("HTTP/")) static_cast<HttpResponse*>(target)->headers.clear();
    const qsizetype colon = line.indexOf(':');
    if (colon > 0)
        static_cast<HttpResponse*>(target)->headers.append(
            {line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    // libcurl takes a count other than the one it passed in as a failure and ends the transfer.
    return size * n;
}

} // namespace

// A transport or address error goes first, because status is then still 0 and "HTTP 0" would tell
// nothing. A 404 leaves `error` empty and gives "HTTP 404".
QString HttpResponse::reason() const {
    if (!error.isEmpty()) return error;
    return QStringLiteral("HTTP %1").arg(status);
}

HttpResponse HttpClient::get(const QString& url, const Pairs& query, const Pairs& headers) const {
    curl::initOnce();
    HttpResponse r;
    QUrl u(url);
    if (!query.isEmpty()) {
        // Work on the encoded form: decoding a query already in the address would turn an escaped
        // "&" inside a value into a separator. With "?a=1" in the address and the pair b, "x&y"
        // the result is "a=1&b=x%26y".
        QByteArray q = u.query(QUrl::FullyEncoded).toLatin1();
        for (const auto& [k, v] : query) {
            if (!q.isEmpty()) q += '&';
            q += QUrl::toPercentEncoding(k) + '=' + QUrl::toPercentEncoding(v);
        }
        u.setQuery(QString::fromLatin1(q), QUrl::StrictMode);
    }
    if (!u.isValid() || u.scheme().isEmpty()) {
        r.error = QStringLiteral("Nederīga adrese: %1").arg(url);
        return r;
    }
    return perform(u, nullptr, headers);
}

HttpResponse HttpClient::post(const QString& url, const QByteArray& body, const QString& contentType,
                              const Pairs& headers) const {
    return send(url, body, contentType, headers, nullptr);
}

HttpResponse HttpClient::put(const QString& url, const QByteArray& body, const QString& contentType,
                             const Pairs& headers) const {
    // Same route as post(); the method name only replaces the verb on the request line.
    return send(url, body, contentType, headers, "PUT");
}

HttpResponse HttpClient::del(const QString& url, const Pairs& headers) const {
    curl::initOnce();
    const QUrl u(url);
    if (!u.isValid() || u.scheme().isEmpty()) {
        HttpResponse r;
        r.error = QStringLiteral("Nederīga adrese: %1").arg(url);
        return r;
    }
    return perform(u, nullptr, headers, "DELETE");
}

HttpResponse HttpClient::send(const QString& url, const QByteArray& body, const QString& contentType,
                              const Pairs& headers, const char* method) const {
    curl::initOnce();
    const QUrl u(url);
    if (!u.isValid() || u.scheme().isEmpty()) {
        HttpResponse r;
        r.error = QStringLiteral("Nederīga adrese: %1").arg(url);
        return r;
    }
    Pairs h = headers;
    // The content type goes last, after the caller's own headers, and on a copy, so the caller's
    // list stays unchanged.
    h.append({QStringLiteral("Content-Type"), contentType});
    // The body goes by address: a non-null pointer marks a request with a body, so even an empty
    // one is still sent as POST or PUT.
    return perform(u, &body, h, method);
}

namespace {
QString tekstsTl(const char* key, const char* latvian) {
    return core::tl(QStringLiteral("HttpClient"), QLatin1String(key), QString::fromUtf8(latvian));
}

// A transport failure as the clerk is told it: what happened to the connection, never the library's
// English.
QString klerkaVardi(CURLcode rc, const QUrl& u, bool httpsOnly) {
    // This is the host of the address first asked for, also when a redirect led elsewhere.
    const QString host = u.host();
    switch (rc) {
    case CURLE_UNSUPPORTED_PROTOCOL:
        // libcurl gives one code for any scheme it was told not to speak, so the wording depends
        // on which schemes were allowed.
        return httpsOnly ? tekstsTl("TikaiHttps", "adresei jāsākas ar https://")
                         : tekstsTl("NavWebAdrese2", "adresei jāsākas ar http:// vai https://");
    case CURLE_URL_MALFORMAT:
        return tekstsTl("NederigaAdrese", "adrese nav pareiza");
    case CURLE_COULDNT_RESOLVE_HOST:
        return tekstsTl("NavServera", "servera nosaukums %1 nav atrasts").arg(host);
    case CURLE_COULDNT_CONNECT:
        return tekstsTl("NavSavienojuma", "serveris %1 nepieņem savienojumu").arg(host);
    case CURLE_OPERATION_TIMEDOUT:
        return tekstsTl("Laiks", "serveris %1 neatbildēja paredzētajā laikā").arg(host);
    case CURLE_GOT_NOTHING:
        return tekstsTl("TuksaAtbilde", "serveris %1 aizvēra savienojumu, neko neatbildējis").arg(host);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return tekstsTl("Partruka", "savienojums ar serveri %1 pārtrūka").arg(host);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return tekstsTl("Sertifikats", "servera %1 sertifikāts netika atzīts").arg(host);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
        return tekstsTl("Tls", "drošs savienojums ar serveri %1 neizdevās").arg(host);
    case CURLE_TOO_MANY_REDIRECTS:
        return tekstsTl("Parsutisanas", "serveris %1 pāradresē pārāk daudz reižu").arg(host);
    default:
        return tekstsTl("CitaKluda", "savienojums ar serveri %1 neizdevās").arg(host);
    }
}

// Whole megabytes are shown as such and anything else in exact bytes, so the limit told is never a
// rounded one: 67108864 gives "64 MB", 1500000 gives "1500000 baitiem".
QString sizeText(qint64 bytes) {
    return bytes >= (qint64(1) << 20) && bytes % (qint64(1) << 20) == 0
               ? QStringLiteral("%1 MB").arg(bytes >> 20)
               : QStringLiteral("%1 baitiem").arg(bytes);
}
} // namespace

// One request: GET (or the method given) without a body, POST (or the method given) with one.
HttpResponse HttpClient::perform(const QUrl& u, const QByteArray* body, const Pairs& headers,
                                 const char* method) const {
    HttpResponse r;
    // an address from a file or an answer never makes the client read a local file or speak another
    // protocol: libcurl would take file://, ftp://, smb:// and the like as readily as http
    const QString scheme = u.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        // User info, query and fragment are cut from the address shown, since a password or a key
        // may stand there.
        r.error = core::tl(QStringLiteral("HttpClient"), QStringLiteral("NavWebAdrese"),
                           QStringLiteral("Adrese nav http vai https: %1"))
                      .arg(u.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
        return r;
    }
    CURL* h = curl_easy_init();
    if (!h) {
        r.error = QStringLiteral("libcurl");
        return r;
    }
    const QByteArray full = u.toEncoded();
    curl_slist* list = nullptr;
    for (const auto& [k, v] : headers)
        list = curl_slist_append(list, (k + QStringLiteral(": ") + v).toUtf8().constData());
    char err[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_URL, full.constData());
    if (body) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // libcurl keeps this pointer and does not copy the bytes, so the caller's body has to live
        // until curl_easy_perform returns.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body->constData());
        // The explicit size lets a body with zero bytes in it go out whole; without it libcurl
        // would measure the body as a C string.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, long(body->size()));
        if (method) curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method);
    } else if (method) {
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method);
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, list);
    // Keeps libcurl from using signals for its time-outs, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes libcurl demand that the certificate names the host; VERIFYPEER alone
    // checks only who signed it.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = caFile.toLocal8Bit();
    if (!ca.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, ca.constData());
    const char* protocols = httpsOnly ? "https" : "http,https";
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, protocols);
    // Redirects have a protocol list of their own; without this line a redirect could lead an
    // httpsOnly client to plain http.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(connectTimeoutSeconds));
    // Covers the whole transfer, connecting included, so a slow but steady answer is cut off too.
    curl_easy_setopt(h, CURLOPT_TIMEOUT, long(totalTimeoutSeconds));
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, err);
    // `cap` points into `r`, and libcurl holds the address of `cap`; both must stay in place until
    // the transfer ends.
    curl::CappedBody cap{&r.body, maxBodyBytes};
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, curl::appendCapped);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &cap);
    // a peer that says beforehand its answer is too long is stopped before a byte of it arrives
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &r);
    const CURLcode rc = curl_easy_perform(h);
    // Looked at before the general failure branch, so that a too long answer is told with its
    // limit and not as a broken connection. The part already received is dropped, so no caller
    // takes it for the whole answer.
    if (cap.over || rc == CURLE_FILESIZE_EXCEEDED) {
        r.body.clear();
        r.error = QStringLiteral("atbilde ir lielāka par %1").arg(sizeText(maxBodyBytes));
    } else if (rc != CURLE_OK) {
        // libcurl does not fill the error buffer for every code; the general text for the code
        // stands in then.
        r.detail = QString::fromUtf8(err[0] ? err : curl_easy_strerror(rc));
        r.error = klerkaVardi(rc, u, httpsOnly);
    } else {
        // Any HTTP status counts as a finished transfer here: a 500 leaves `error` empty, and ok()
        // turns false through the status alone.
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        r.status = int(status);
    }
    // The header list is not copied by libcurl, so it may be freed only after the transfer.
    curl_slist_free_all(list);
    curl_easy_cleanup(h);
    return r;
}

} // namespace net
