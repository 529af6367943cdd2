#pragma once
#include <QString>
#include <QStringList>
#include <utility>

namespace net {

// How a mail connection is encrypted.
enum class SmtpTls {
    None,      // plain all the way
    Implicit,  // TLS from the first byte (smtps)
    Require,   // STARTTLS, giving up when the server does not offer it
    IfOffered, // STARTTLS when the server offers it, else plain
};

struct SmtpSettings {
    QString host;
    int port = 25;
    // Logs in (AUTH LOGIN) only when a password is given.
    QString user;
    QString password;
    SmtpTls tls = SmtpTls::None;
    // A password goes only over TLS: "if offered" then means required, and no TLS at all is refused
    // before connecting, unless this is set.
    bool allowPlainLogin = false;
    // TLS 1.2 at least, always; with it set, exactly 1.2 (for a server that refuses the rest).
    bool tls12Only = false;
    // Trusted roots beside the system's (a file of PEM certificates); empty: the system's.
    QString caFile;
    int connectTimeoutSeconds = 30;
    int totalTimeoutSeconds = 300;
};

struct SmtpMessage {
    QString from;
    QString fromName;
    QStringList to;
    QString subject;
    // Plain text; its lines become the body's lines.
    QString body;
    // Files attached under their own names, in this order.
    QStringList attachments;
};

// Why a send failed: the connection (resolving, connecting, TLS, STARTTLS refused, no greeting) or
// the transfer (login, a refused sender or recipient, the data, a broken-off exchange). `cause` names
// the two failures a caller words itself: a password refused for a plain connection (nothing was
// connected) and a server that went silent past its time-out (`seconds`).
class SmtpError {
public:
    enum Stage { Connect, Send };
    // RecipientRefused: the server answered a recipient's address with an error code; nothing was sent
    enum Cause { Other, PlainLogin, TimedOut, RecipientRefused };
    SmtpError(Stage s, QString reason, Cause c = Other, int seconds = 0)
        : stage(s), cause(c), seconds(seconds), reason(std::move(reason)) {}
    Stage stage;
    Cause cause;
    int seconds;
    QString reason;    // the library's words; never holds the password
    QString recipient; // the address refused (RecipientRefused)
    int replyCode = 0; // the server's reply code to it
};

// The message as it travels (RFC 5322 with MIME, UTF-8, base64 parts, CR LF line ends).
// core::Error when an attachment cannot be read, or a header value holds CR or LF.
QByteArray smtpMime(const SmtpMessage& m);

// Sends one message over libcurl; certificates and host names are verified whenever TLS is used.
// Throws SmtpError; core::Error for a message that cannot be built.
void smtpSend(const SmtpSettings& s, const SmtpMessage& m);

} // namespace net
