/*
 * Turns a message into MIME text and hands it to an SMTP server in one blocking libcurl session.
 * smtpSend() settles the TLS mode first and then has smtpMime() build the whole mail in memory, so
 * a bad header value or an unreadable attachment throws before any connection is made. While the
 * transfer runs, traceRecipient() notes which recipient was named last. On failure connectStage(),
 * the server's last reply code and that address decide which SmtpError is thrown.
 */
#include "platform/net/Smtp.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/net/Curl.h"
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QUuid>
#include <cstring>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace net {

namespace {

bool hasLineBreak(const QString& s) {
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

// A line break inside a value would end its header line and let the rest stand as a header of its
// own, as in a subject "Hi\r\nBcc: ...". The value is refused, not repaired, and `what` names the
// field in the message.
void checkHeader(const QString& what, const QString& value) {
    if (hasLineBreak(value)) throw core::Error(QStringLiteral("%1 satur rindas beigu zīmi").arg(what));
}

// True only for printable characters, codes 32 to 126: a tab counts as not ASCII and gets encoded,
// while an empty string passes.
bool isAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 126 || c.unicode() < 32) return false;
    return true;
}

// An RFC 2047 encoded word per few characters, so no header line grows past the limit and no
// character is split between words.
QByteArray encodedWords(const QString& s) {
    if (isAscii(s)) return s.toUtf8();
    QByteArray r;
    QString chunk;
    auto flush = [&] {
        if (chunk.isEmpty()) return;
        // Words are folded onto lines of their own; the blank after the line break marks a
        // continuation of the header, and mail readers drop the gap between neighbouring encoded
        // words.
        if (!r.isEmpty()) r += "\r\n ";
        r += "=?UTF-8?B?" + chunk.toUtf8().toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        chunk += s.at(i);
        // Both halves of a surrogate pair go into the same chunk, as half a pair has no valid
        // UTF-8 form.
        if (s.at(i).isHighSurrogate() && i + 1 < s.size()) chunk += s.at(++i);
        // A chunk has at most 38 bytes before its last character, which adds up to 4. The largest,
        // 42 bytes, makes 56 base64 characters, 68 with the 12 of the frame, within the 75 that
        // RFC 2047 allows for a word.
        if (chunk.toUtf8().size() >= 39) flush();
    }
    flush();
    return r;
}

QByteArray base64Lines(const QByteArray& data) {
    const QByteArray b = data.toBase64();
    QByteArray r;
    // MIME allows 76 characters on a base64 line: 58 bytes of data make 80 characters, so one line
    // of 76 and one of 4. Empty data gives no line at all.
    for (qsizetype i = 0; i < b.size(); i += 76)
        r += b.mid(i, 76) + "\r\n";
    return r;
}

QByteArray quoted(const QString& s) {
    QByteArray r = s.toUtf8();
    // Backslashes must be doubled first; the other way round, those put before the quotes would be
    // doubled as well.
    r.replace("\\", "\\\\").replace("\"", "\\\"");
    return '"' + r + '"';
}

// The type a mail reader opens the attachment by, from its extension: the kinds this system sends,
// anything else as bytes.
QByteArray attachmentType(const QString& name) {
    static const QHash<QString, QByteArray> types = {
        {QStringLiteral("pdf"), "application/pdf"},
        {QStringLiteral("xml"), "application/xml"},
        {QStringLiteral("xlsx"), "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {QStringLiteral("xls"), "application/vnd.ms-excel"},
        {QStringLiteral("docx"), "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {QStringLiteral("doc"), "application/msword"},
        {QStringLiteral("zip"), "application/zip"},
        {QStringLiteral("csv"), "text/csv"},
        {QStringLiteral("txt"), "text/plain"},
        {QStringLiteral("json"), "application/json"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},
    };
    // Only the part after the last dot counts, in lower case: "A.B.PDF" is looked up as "pdf".
    return types.value(QFileInfo(name).suffix().toLower(), "application/octet-stream");
}

// A server that never greeted (no reply code came) counts as not connected, whatever the socket did.
bool connectStage(CURLcode rc, CURL* h) {
    switch (rc) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return true;
    // A time-out can strike at any point, so the last reply code decides: 0 means the server had
    // not said anything yet.
    case CURLE_OPERATION_TIMEDOUT: {
        long code = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
        return code == 0;
    }
    default:
        return false;
    }
}

// The address of the last recipient command sent, so that a refusal can name the address refused.
int traceRecipient(CURL*, curl_infotype type, char* data, size_t size, void* last) {
    // Only commands sent by the client arrive as this type; the mail itself comes as another, so a
    // line in its text that looks like a command is not picked up.
    if (type == CURLINFO_HEADER_OUT) {
        const QByteArray line(data, qsizetype(size));
        auto* address = static_cast<QByteArray*>(last);
        if (line.startsWith("RCPT TO:<")) {
            // The address starts after the nine characters of "RCPT TO:<" and runs up to ">";
            // should that be absent, the rest of the line is taken.
            const qsizetype end = line.indexOf('>');
            *address = line.mid(9, end < 0 ? -1 : end - 9);
        } else if (line.startsWith("DATA")) {
            address->clear(); // every recipient was taken: a refusal from here on is not theirs
        }
    }
    return 0;
}

} // namespace

QByteArray smtpMime(const SmtpMessage& m) {
    checkHeader(QStringLiteral("Sūtītāja adrese"), m.from);
    checkHeader(QStringLiteral("Sūtītāja vārds"), m.fromName);
    checkHeader(QStringLiteral("Tēma"), m.subject);
    for (const QString& t : m.to)
        checkHeader(QStringLiteral("Saņēmēja adrese"), t);
    const QByteArray lf = "\r\n";
    QByteArray h;
    // A plain name is quoted, so a comma in it does not split the address; other names go as
    // encoded words without quotes. Without a name only the address in angle brackets remains.
    const QByteArray name = m.fromName.isEmpty()  ? QByteArray()
                            : isAscii(m.fromName) ? quoted(m.fromName) + ' '
                                                  : encodedWords(m.fromName) + ' ';
    h += "From: " + name + '<' + m.from.toUtf8() + '>' + lf;
    QByteArrayList to;
    for (const QString& t : m.to)
        to << t.toUtf8();
    h += "To: " + to.join(", ") + lf;
    h += "Subject: " + encodedWords(m.subject) + lf;
    h += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + lf;
    h += "MIME-Version: 1.0" + lf;
    QString body = m.body;
    // Every kind of line break is brought to "\n" first and only then to "\r\n"; replacing "\n"
    // directly would turn an existing "\r\n" into "\r\r\n".
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // This block serves twice: without attachments its two header lines complete the mail's own
    // headers, with attachments it becomes the first part after a boundary.
    const QByteArray text = "Content-Type: text/plain; charset=UTF-8" + lf +
                            "Content-Transfer-Encoding: base64" + lf + lf + base64Lines(body.toUtf8());
    if (m.attachments.isEmpty()) return h + text;
    // Base64 has no "_", so no line of the encoded content can be mistaken for this boundary.
    const QByteArray boundary = "=_zovade_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    h += "Content-Type: multipart/mixed; boundary=\"" + boundary + '"' + lf + lf;
    h += "--" + boundary + lf + text;
    for (const QString& path : m.attachments) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw core::Error(QStringLiteral("Nevar nolasīt failu %1: %2").arg(path, f.errorString()));
        const QString name = QFileInfo(path).fileName();
        // readers of RFC 2231 take filename*; the many that do not read the encoded words of the
        // quoted name instead of showing each letter outside ASCII as "_"
        const QByteArray shown = isAscii(name) ? quoted(name) : '"' + encodedWords(name) + '"';
        QByteArray disposition = "filename=" + shown;
        // The percent-encoded UTF-8 form: "ā.pdf" becomes "%C4%81.pdf".
        if (!isAscii(name)) disposition += "; filename*=UTF-8''" + QUrl::toPercentEncoding(name);
        h += "--" + boundary + lf;
        h += "Content-Type: " + attachmentType(name) + "; name=" + shown + lf;
        h += "Content-Transfer-Encoding: base64" + lf;
        h += "Content-Disposition: attachment; " + disposition + lf + lf;
        h += base64Lines(f.readAll());
    }
    // The two dashes after the boundary mark the end of the last part.
    h += "--" + boundary + "--" + lf;
    return h;
}

void smtpSend(const SmtpSettings& s, const SmtpMessage& m) {
    // The password alone decides whether to log in; a user name without one is not sent.
    const bool login = !s.password.isEmpty();
    SmtpTls tls = s.tls;
    // A password never travels over a connection that may stay plain.
    if (login && !s.allowPlainLogin && tls == SmtpTls::IfOffered) tls = SmtpTls::Require;
    // IfOffered could be raised to Require above, but None is an explicit choice of no encryption,
    // so the call ends here before anything is built or sent.
    if (login && !s.allowPlainLogin && tls == SmtpTls::None)
        throw SmtpError(SmtpError::Connect,
                        QStringLiteral("parole netiek sūtīta nešifrētā savienojumā (nav norādīts TLS)"),
                        SmtpError::PlainLogin);
    if (hasLineBreak(s.host)) throw core::Error(QStringLiteral("Serveris satur rindas beigu zīmi"));
    const QByteArray mime = smtpMime(m);
    // libcurl reads the mail through `u`, which points at `mime`; both must outlive the transfer.
    curl::Upload u{&mime};
    curl::initOnce();
    std::unique_ptr<CURL, void (*)(CURL*)> h(curl_easy_init(), curl_easy_cleanup);
    if (!h) throw SmtpError(SmtpError::Connect, QStringLiteral("libcurl"));
    char error[CURL_ERROR_SIZE] = {};
    const QByteArray url = (tls == SmtpTls::Implicit ? "smtps://" : "smtp://") + QUrl::toAce(s.host) + ':' +
                           QByteArray::number(s.port);
    const QByteArray from = '<' + m.from.toUtf8() + '>';
    const QByteArray user = s.user.toUtf8(), password = s.password.toUtf8(), ca = s.caFile.toLocal8Bit();
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> rcpt(nullptr, curl_slist_free_all);
    // curl_slist_append returns the head of the same list, so ownership is released first;
    // otherwise reset() would free the list it is about to hold.
    for (const QString& t : m.to)
        rcpt.reset(curl_slist_append(rcpt.release(), ('<' + t.toUtf8() + '>').constData()));
    CURL* c = h.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(s.connectTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(s.totalTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, curl::readFrom);
    curl_easy_setopt(c, CURLOPT_READDATA, &u);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(mime.size()));
    if (tls != SmtpTls::None) {
        // CURLUSESSL_TRY carries on unencrypted when the server offers no TLS, whereas
        // CURLUSESSL_ALL makes the transfer fail.
        curl_easy_setopt(c, CURLOPT_USE_SSL,
                         long(tls == SmtpTls::IfOffered ? CURLUSESSL_TRY : CURLUSESSL_ALL));
        // The first constant sets the lowest version, and the MAX flag, in separate bits, caps it
        // at 1.2 too; with 0 there is no upper limit set here.
        curl_easy_setopt(c, CURLOPT_SSLVERSION,
                         long(CURL_SSLVERSION_TLSv1_2 | (s.tls12Only ? CURL_SSLVERSION_MAX_TLSv1_2 : 0)));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!ca.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    }
    if (login) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }
    QByteArray recipient;
    // libcurl calls this function only with CURLOPT_VERBOSE on; as it is set, the trace goes to it
    // and not to stderr.
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, traceRecipient);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &recipient);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    const CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OK) return;
    QString reason = QString::fromUtf8(error).trimmed();
    if (reason.isEmpty()) reason = QString::fromUtf8(curl_easy_strerror(rc));
    if (login) reason = core::hideSecrets(reason, {s.password});
    // Must run while the handle is alive, since connectStage() may ask it for the last reply code.
    const SmtpError::Stage stage = connectStage(rc, c) ? SmtpError::Connect : SmtpError::Send;
    long reply = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
    // Blames a recipient only if one was named, DATA had not followed and the last reply was a
    // refusal: a 550 after RCPT gives RecipientRefused with that address. A connection lost after
    // a 250 fails the last test and falls through to the general errors.
    if (stage == SmtpError::Send && !recipient.isEmpty() && reply >= 400) {
        SmtpError e(stage, reason, SmtpError::RecipientRefused);
        e.recipient = QString::fromUtf8(recipient);
        e.replyCode = int(reply);
        throw e;
    }
    if (rc == CURLE_OPERATION_TIMEDOUT)
        // before the greeting the connect time-out ran, after it the whole exchange's
        throw SmtpError(stage, reason, SmtpError::TimedOut,
                        stage == SmtpError::Connect ? s.connectTimeoutSeconds : s.totalTimeoutSeconds);
    throw SmtpError(stage, reason);
}

} // namespace net
