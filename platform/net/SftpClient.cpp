/*
 * Uploads one local file over SFTP in a single blocking libcurl session and reports failure by
 * throwing. put() checks that a host key is set, then loads the whole file into memory, and only
 * after both opens the connection. When the transfer fails, reasonInWords() gives the sentence for
 * the clerk, while libcurl's own text travels beside it as the detail.
 */
#include "platform/net/SftpClient.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/core/Texts.h"
#include "platform/net/Curl.h"
#include "platform/net/TransferError.h"
#include <QFile>
#include <QUrl>
#include <curl/curl.h>
#include <memory>

namespace net {

namespace {

// What went wrong in the clerk's own words; the library's text follows it as the detail.
QString reasonInWords(CURLcode rc) {
    const auto t = [](const char* key, const char* latvian) {
        return core::tl(QStringLiteral("SftpClient"), QLatin1String(key), QString::fromUtf8(latvian));
    };
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return t("NavNosaukuma", "servera nosaukums nav atrodams");
    case CURLE_COULDNT_CONNECT:
        return t("NavSavienojuma", "serveris nav sasniedzams");
    case CURLE_OPERATION_TIMEDOUT:
        return t("NeAtbild", "serveris laikā neatbildēja");
    case CURLE_PEER_FAILED_VERIFICATION:
        return t("CitaAtslega", "servera atslēga neatbilst saglabātajai");
    case CURLE_LOGIN_DENIED:
        return t("NavPieteiksanas", "lietotājvārds vai parole nav pieņemti");
    case CURLE_REMOTE_FILE_NOT_FOUND:
    // Both codes share one text, which therefore names both causes: a missing folder and one
    // without the right to write.
    case CURLE_REMOTE_ACCESS_DENIED:
        return t("NavMapes", "mape serverī nav atrodama vai tajā nedrīkst rakstīt");
    case CURLE_REMOTE_DISK_FULL:
        return t("NavVietas", "serverī nav vietas");
    default:
        return t("Neizdevas", "faila nosūtīšana neizdevās");
    }
}

} // namespace

// The part after the last colon counts as a port only when it is a number from 1 to 65535.
// "srv:2222" gives host "srv" and port 2222; "srv:abc" or "srv:70000" stays whole as the host,
// with the default port.
void setHostAndPort(SftpSettings& s, const QString& text, int defaultPort) {
    s.host = text.trimmed();
    s.port = defaultPort;
    const qsizetype kols = s.host.lastIndexOf(QLatin1Char(':'));
    bool skaitlis = false;
    const int port = kols > 0 ? s.host.mid(kols + 1).toInt(&skaitlis) : 0;
    if (skaitlis && port > 0 && port < 65536) {
        s.port = port;
        s.host.truncate(kols);
    }
}

void SftpClient::put(const QString& localPath, const QString& folder, const QString& name) const {
    QString key = m_s.hostKeySha256.trimmed();
    // Cuts the seven characters of the prefix. A setting of nothing but "SHA256:" ends up empty
    // and is refused below like a missing key.
    if (key.startsWith(QLatin1String("SHA256:"))) key = key.mid(7);
    if (key.isEmpty())
        throw core::Error(
            QStringLiteral("SFTP %1: servera atslēga nav zināma, savienojums netiek veidots").arg(m_s.host));
    QFile f(localPath);
    if (!f.open(QIODevice::ReadOnly))
        throw core::Error(QStringLiteral("Nevar nolasīt failu %1: %2").arg(localPath, f.errorString()));
    const QByteArray data = f.readAll();
    curl::initOnce();
    std::unique_ptr<CURL, void (*)(CURL*)> h(curl_easy_init(), curl_easy_cleanup);
    if (!h) throw core::Error(QStringLiteral("libcurl"));
    // each path segment encoded on its own, so a name cannot leave its folder through the URL
    QByteArray url = "sftp://" + QUrl::toAce(m_s.host) + ':' + QByteArray::number(m_s.port) + '/';
    // Empty parts are skipped, so "/out//new/" and "out/new" give the same path, and an empty
    // folder puts the file at the root.
    for (const QString& seg : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        url += QUrl::toPercentEncoding(seg) + '/';
    url += QUrl::toPercentEncoding(name);
    const QByteArray user = m_s.user.toUtf8(), password = m_s.password.toUtf8(), fingerprint = key.toLatin1();
    char error[CURL_ERROR_SIZE] = {};
    // libcurl reads through `u`, which points at `data`; both must outlive curl_easy_perform.
    curl::Upload u{&data};
    curl_easy_setopt(h.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(h.get(), CURLOPT_PROTOCOLS_STR, "sftp");
    curl_easy_setopt(h.get(), CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h.get(), CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(h.get(), CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD));
    // libcurl compares the server's key with this during the handshake, before it logs in, so a
    // server with another key never gets the password. The mismatch comes back as
    // CURLE_PEER_FAILED_VERIFICATION.
    curl_easy_setopt(h.get(), CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, fingerprint.constData());
    curl_easy_setopt(h.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(h.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h.get(), CURLOPT_CONNECTTIMEOUT, long(m_s.connectTimeoutSeconds));
    curl_easy_setopt(h.get(), CURLOPT_TIMEOUT, long(m_s.totalTimeoutSeconds));
    curl_easy_setopt(h.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h.get(), CURLOPT_READFUNCTION, curl::readFrom);
    curl_easy_setopt(h.get(), CURLOPT_READDATA, &u);
    curl_easy_setopt(h.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(data.size()));
    const CURLcode rc = curl_easy_perform(h.get());
    if (rc != CURLE_OK) {
        // The error buffer may stay empty for some codes; the general text for the code is used
        // then.
        QString reason = QString::fromUtf8(error).trimmed();
        if (reason.isEmpty()) reason = QString::fromUtf8(curl_easy_strerror(rc));
        reason = core::hideSecrets(reason, {m_s.password});
        throw TransferError(QStringLiteral("SFTP %1 (%2): %3").arg(name, m_s.host, reasonInWords(rc)), reason,
                            curl::connectionFailed(rc));
    }
}

} // namespace net
