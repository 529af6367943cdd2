/*
 * Carries out FTP operations, optionally over TLS, through libcurl. Every operation builds a URL
 * and passes it to one shared routine, which opens a fresh handle, sets the common options, lets
 * the caller add its own, runs the session and turns a failure into an exception. No connection is
 * kept between calls, so the settings are the only state they share. Renaming and deleting send
 * raw commands inside such a session instead of transferring a file.
 */
#include "platform/net/FtpClient.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/core/Texts.h"
#include "platform/net/Curl.h"
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <cstring>
#include <curl/curl.h>
#include <functional>
#include <memory>
#include <mutex>

namespace net {

namespace {

// Path segments percent-encoded one by one, so a name cannot leave its folder through the URL.
QByteArray ftpPath(const QString& path) {
    QByteArray r;
    // Empty parts are skipped, so "/in//new" becomes "in/new/" and an empty path stays empty. The
    // leading slash goes too, which leaves the path relative to the log-in folder.
    for (const QString& s : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        r += QUrl::toPercentEncoding(s);
        r += '/';
    }
    return r;
}

} // namespace

// With an empty name the URL ends in a slash, which libcurl takes as a folder; with a name it
// points to a file. The name is encoded whole, so a slash inside it becomes %2F. A host with
// national letters is turned into its ASCII form.
QByteArray FtpClient::url(const QString& folder, const QString& name) const {
    QByteArray u =
        "ftp://" + QUrl::toAce(m_s.host) + ':' + QByteArray::number(m_s.port) + '/' + ftpPath(folder);
    if (!name.isEmpty()) u += QUrl::toPercentEncoding(name);
    return u;
}

namespace {

// What went wrong, in the clerk's words; libcurl's English goes to the error log only.
QString ftpWords(CURLcode rc) {
    const auto t = [](const char* key, const char* latvian) {
        return core::tl(QStringLiteral("FtpClient"), QLatin1String(key), QString::fromUtf8(latvian));
    };
    // Codes a clerk would act on in the same way share one text; anything not listed, such as a
    // refused raw command, gets the general one.
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return t("NavNosaukuma", "servera nosaukums nav atrodams");
    case CURLE_COULDNT_CONNECT:
        return t("NavSavienojuma", "serveris nepieņem savienojumu");
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return t("NeAtbild", "serveris laikā neatbildēja");
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return t("Partruka", "savienojums ar serveri pārtrūka");
    case CURLE_LOGIN_DENIED:
        return t("NavPieteiksanas", "lietotājvārds vai parole nav pieņemti");
    case CURLE_REMOTE_ACCESS_DENIED:
        return t("NavPiekluves", "serveris atteica piekļuvi");
    case CURLE_UPLOAD_FAILED:
        return t("NepienemaFailu", "serveris nepieņēma failu");
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return t("NavFaila", "fails serverī nav atrodams");
    case CURLE_REMOTE_DISK_FULL:
        return t("NavVietas", "serverī nav vietas");
    case CURLE_USE_SSL_FAILED:
        return t("NavTls", "serveris nepieņem drošu (TLS) savienojumu");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return t("Sertifikats", "servera sertifikāts netika atzīts");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
        return t("Tls", "drošs savienojums ar serveri neizdevās");
    default:
        return t("Neizdevas", "FTP darbība neizdevās");
    }
}

// One session: the common options, the call, an error in words without the password.
void ftpPerform(const FtpSettings& s, const QByteArray& url, const QString& what,
                const std::function<void(CURL*)>& options, const std::function<void(CURL*)>& after = {}) {
    curl::initOnce();
    std::unique_ptr<CURL, void (*)(CURL*)> h(curl_easy_init(), curl_easy_cleanup);
    if (!h) throw core::Error(QStringLiteral("libcurl"));
    // libcurl writes its detailed message here during the call, so the buffer has to live as long
    // as the handle is in use. It starts zeroed so that an empty text means no detail was given.
    char error[CURL_ERROR_SIZE] = {};
    const QByteArray user = s.user.toUtf8(), password = s.password.toUtf8(),
                     caFile = QFile::encodeName(s.caFile);
    curl_easy_setopt(h.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(h.get(), CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h.get(), CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(h.get(), CURLOPT_ERRORBUFFER, error);
    // Keeps libcurl from using signals for its timeouts, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(h.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h.get(), CURLOPT_CONNECTTIMEOUT, long(s.connectTimeoutSeconds));
    // This limits the whole session, transfer included, while the option above limits only the
    // connection phase. A large file therefore needs a total long enough for all its bytes.
    curl_easy_setopt(h.get(), CURLOPT_TIMEOUT, long(s.totalTimeoutSeconds));
    curl_easy_setopt(h.get(), CURLOPT_FTP_USE_EPSV, 1L);
    // "-": the address of the control connection's own end
    if (s.active) curl_easy_setopt(h.get(), CURLOPT_FTPPORT, "-");
    curl_easy_setopt(h.get(), CURLOPT_PROTOCOLS_STR, "ftp");
    if (s.tls) {
        // Demands TLS for both the control and the data connection. A server that will not switch
        // to it ends the session with CURLE_USE_SSL_FAILED instead of going on in plain text, and
        // checkTlsFirst depends on that.
        curl_easy_setopt(h.get(), CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(h.get(), CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h.get(), CURLOPT_SSL_VERIFYHOST, 2L);
        // libcurl before 8.9 closes an uploaded TLS 1.3 data connection before the server has read
        // its end, and vsftpd then answers 426 at random for a file sent whole: such a libcurl keeps
        // the data and control connections at TLS 1.2, which every FTPS server speaks.
        static const bool tls13UploadRace = curl_version_info(CURLVERSION_NOW)->version_num < 0x080900;
        curl_easy_setopt(h.get(), CURLOPT_SSLVERSION,
                         long(CURL_SSLVERSION_TLSv1_2) |
                             (tls13UploadRace ? long(CURL_SSLVERSION_MAX_TLSv1_2) : long(CURL_SSLVERSION_MAX_DEFAULT)));
        if (!s.caFile.isEmpty()) curl_easy_setopt(h.get(), CURLOPT_CAINFO, caFile.constData());
    }
    // Runs after the common options, so a caller's setting wins where both set the same one.
    options(h.get());
    const CURLcode rc = curl_easy_perform(h.get());
    if (rc != CURLE_OK) {
        QString reason = QString::fromUtf8(error).trimmed();
        if (reason.isEmpty()) reason = QString::fromUtf8(curl_easy_strerror(rc));
        // The detail may quote the session, so the password is taken out before the text goes into
        // an exception.
        reason = core::hideSecrets(reason, {s.password});
        // the server's own reply code (550, 553, …) is no library text: the clerk's support reads it
        long reply = 0;
        curl_easy_getinfo(h.get(), CURLINFO_RESPONSE_CODE, &reply);
        QString words = ftpWords(rc);
        // Replies from 400 up are FTP refusals, so a 550 adds " (550)"; a lower code is the last
        // successful step and says nothing about the failure.
        if (reply >= 400) words += QStringLiteral(" (%1)").arg(reply);
        // All three texts are put in by one call, so a file name that itself contains "%2" is not
        // filled in a second time.
        const QString message = QStringLiteral("FTP %1 (%2): %3").arg(what, s.host, words);
        // Refused TLS has its own exception type so that a caller can tell it from other failures
        // and decide about a plain session.
        if (rc == CURLE_USE_SSL_FAILED) throw FtpTlsRefused(message, reason, false);
        throw TransferError(message, reason, curl::connectionFailed(rc));
    }
    // Reached only after success and while the handle still exists, because results such as a file
    // size must be read before it is freed.
    if (after) after(h.get());
}

} // namespace

QStringList FtpClient::list(const QString& folder, const QString& pattern) const {
    QByteArray body;
    ftpPerform(m_s, url(folder, {}), QStringLiteral("saraksts ") + folder, [&](CURL* h) {
        // Asks for bare names, one to a line, instead of the server's own long listing format.
        curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, curl::appendTo);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    });
    // The converted pattern must match the whole name, in either case: "*.xml" takes "A.XML" but
    // not "a.xml.bak".
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    for (const QByteArray& l : body.split('\n')) {
        // FTP lines end in CR LF; splitting at LF leaves the CR, which would make the pattern
        // fail. The empty piece after the last line is dropped below.
        const QString n = QString::fromUtf8(l).remove(QLatin1Char('\r'));
        if (!n.isEmpty() && re.match(n).hasMatch()) r << n;
    }
    return r;
}

void FtpClient::get(const QString& folder, const QString& name, const QString& localPath,
                    qint64 maxBytes) const {
    // Data goes to a temporary file that replaces localPath at commit, so a broken transfer leaves
    // an earlier file there untouched.
    QSaveFile f(localPath);
    if (!f.open(QIODevice::WriteOnly))
        throw core::Error(QStringLiteral("Nevar ierakstīt failu %1: %2").arg(localPath, f.errorString()));
    // written as it arrives, so a long file never sits in memory
    struct Target {
        QSaveFile* f;
        qint64 limit;
        qint64 written = 0;
        bool over = false, failed = false;
    } t{&f, maxBytes};
    // The plus turns the lambda into a plain function pointer, which the variadic curl_easy_setopt
    // needs.
    const auto write = +[](char* data, size_t size, size_t n, void* target) -> size_t {
        auto* t = static_cast<Target*>(target);
        const qint64 k = qint64(size * n);
        // Tested before writing, so a file of exactly maxBytes passes and one byte more stops the
        // transfer. Returning 0 for a block makes libcurl fail with a write error, and the flag
        // keeps the real reason for the handler below.
        if (t->written + k > t->limit) {
            t->over = true;
            return 0;
        }
        if (t->f->write(data, k) != k) {
            t->failed = true;
            return 0;
        }
        t->written += k;
        return size * n;
    };
    try {
        ftpPerform(m_s, url(folder, name), name, [&](CURL* h) {
            curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L);
            curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, write);
            curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
        });
    } catch (const core::Error& e) {
        f.cancelWriting();
        // libcurl knows only that the callback stopped it, so the size limit is reported here in
        // its own words. Other errors go on unchanged with their own type.
        if (t.over)
            throw core::Error(QStringLiteral("FTP %1 (%2): fails ir lielāks par %3 baitiem")
                                  .arg(name, m_s.host)
                                  .arg(maxBytes));
        throw;
    }
    if (t.failed || !f.commit())
        throw core::Error(QStringLiteral("Nevar ierakstīt failu %1: %2").arg(localPath, f.errorString()));
}

void FtpClient::put(const QString& localPath, const QString& folder, const QString& name) const {
    QFile f(localPath);
    if (!f.open(QIODevice::ReadOnly))
        throw core::Error(QStringLiteral("Nevar nolasīt failu %1: %2").arg(localPath, f.errorString()));
    // The whole file is held in memory until the upload ends; the upload state points to this
    // array and does not copy it.
    const QByteArray data = f.readAll();
    curl::Upload u{&data};
    ftpPerform(m_s, url(folder, name), name, [&](CURL* h) {
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, curl::readFrom);
        curl_easy_setopt(h, CURLOPT_READDATA, &u);
        // Announces the length in advance, so libcurl can tell an upload that stopped short from a
        // complete one.
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(data.size()));
    });
}

// Logs in at the root URL without transferring anything; returning normally means the server
// accepted the connection and the log-in.
void FtpClient::check() const {
    ftpPerform(m_s, url({}, {}), QStringLiteral("pieslēgšanās"),
               [](CURL* h) { curl_easy_setopt(h, CURLOPT_NOBODY, 1L); });
}

// Returns true when the session worked with TLS and false when it worked without. Only a refusal
// of TLS leads to the plain attempt, and only if allowPlain is set; a wrong password or a bad
// certificate is thrown at once. The settings are a copy, so the caller stores the outcome itself.
bool FtpClient::checkTlsFirst(FtpSettings s, bool allowPlain) {
    s.tls = true;
    try {
        FtpClient(s).check();
        return true;
    } catch (const FtpTlsRefused&) {
        if (!allowPlain) throw;
    }
    s.tls = false;
    FtpClient(s).check();
    return false;
}

namespace {

// Commands sent after the log-in, with no transfer; their replies decide the outcome.
void ftpCommands(const FtpSettings& s, const QByteArray& url, const QString& what,
                 const QList<QByteArray>& commands) {
    curl_slist* list = nullptr;
    for (const QByteArray& c : commands)
        list = curl_slist_append(list, c.constData());
    // libcurl does not copy the list, so it must live until the session ends; the guard then frees
    // it, also when ftpPerform throws.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> guard(list, curl_slist_free_all);
    ftpPerform(s, url, what, [&](CURL* h) {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        // These commands go out after libcurl has entered the folder of the URL, so names in them
        // are relative to that folder. A refusing reply fails the session and reaches the caller
        // as an exception.
        curl_easy_setopt(h, CURLOPT_POSTQUOTE, list);
    });
}

// A name inside a command line: no line break may start a second command.
QByteArray ftpArgument(const QString& name) {
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
        throw core::Error(QStringLiteral("Nederīgs faila vārds: ") + name);
    return name.toUtf8();
}

} // namespace

qint64 FtpClient::size(const QString& folder, const QString& name) const {
    // curl asks SIZE itself, after TYPE I: servers refuse a size in text mode
    curl_off_t n = -1;
    ftpPerform(
        m_s, url(folder, name), name,
        [](CURL* h) {
            curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
            curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L);
            // curl reports the size as header lines: they go nowhere, not to the program's output
            curl_easy_setopt(
                h, CURLOPT_WRITEFUNCTION,
                +[](char*, size_t size, size_t n, void*) -> size_t { return size * n; });
        },
        [&n](CURL* h) { curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &n); });
    // libcurl gives -1 when the server told no size. An empty file gives 0 and is a valid answer.
    if (n < 0) throw core::Error(QStringLiteral("FTP %1 (%2): nav izmēra").arg(name, m_s.host));
    return qint64(n);
}

void FtpClient::rename(const QString& folder, const QString& from, const QString& to) const {
    for (const QString& n : {from, to})
        if (n.isEmpty()) throw core::Error(QStringLiteral("FTP %1 (%2): nederīgs faila vārds").arg(from, m_s.host));
    // RNTO must follow RNFR directly, as the server remembers the old name only for the next
    // command. Both names are relative to the folder in the URL.
    ftpCommands(m_s, url(folder, {}), from, {"RNFR " + ftpArgument(from), "RNTO " + ftpArgument(to)});
}

// The path goes into the command as it is, not percent-encoded, since this is no URL. The session
// stays in the log-in folder, so a relative path such as "in/a.xml" starts there.
void FtpClient::remove(const QString& path) const {
    ftpCommands(m_s, url({}, {}), path, {"DELE " + ftpArgument(path)});
}

// Splits "server:2121" into host and port 2121. Without a usable port it stays 21 and the text is
// kept whole as the host, as with "server:99999" or "server:abc".
void setHostAndPort(FtpSettings& s, const QString& text) {
    s.host = text.trimmed();
    s.port = 21;
    const qsizetype kols = s.host.lastIndexOf(QLatin1Char(':'));
    bool skaitlis = false;
    // A colon in first place does not count, because cutting there would leave an empty host.
    const int port = kols > 0 ? s.host.mid(kols + 1).toInt(&skaitlis) : 0;
    if (skaitlis && port > 0 && port < 65536) {
        s.port = port;
        s.host.truncate(kols);
    }
}

} // namespace net
