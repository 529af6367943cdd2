#pragma once
#include "platform/core/Error.h"
#include "platform/net/TransferError.h"
#include <QString>
#include <QStringList>
#include <utility>

namespace net {

// Where and as whom an FTP client logs in. The password goes to the server only: it is never part of
// a URL or of an error text.
struct FtpSettings {
    QString host;
    int port = 21;
    QString user;
    QString password;
    // FTPS (explicit TLS on the control and data connections), certificates and host names verified.
    bool tls = false;
    // Active mode: the server connects back to us for each transfer (PORT/EPRT), for servers that
    // take no passive transfers.
    bool active = false;
    // The authorities that sign the server's certificate (a PEM file); empty: the system's own.
    QString caFile;
    int connectTimeoutSeconds = 15;
    int totalTimeoutSeconds = 300;
};

// A host setting as an installation writes it: "host", or "host:port" for a server off port 21.
void setHostAndPort(FtpSettings& s, const QString& text);

// The server would not take up TLS (no AUTH TLS): the one failure after which a caller may choose a
// plain session. A certificate that fails verification is a plain core::Error, never this.
class FtpTlsRefused : public TransferError {
public:
    using TransferError::TransferError;
};

// A blocking FTP client on libcurl, in passive mode unless set active, every transfer binary. Folders and
// file names are relative to the account's home folder; each call is one session. A failed transfer throws
// TransferError, in the clerk's words naming the host and the path (with the server's reply code), libcurl's
// words in its detail, never the password.
class FtpClient {
public:
    explicit FtpClient(FtpSettings s) : m_s(std::move(s)) {}

    // The names the server lists in `folder` (a plain name list) that match the wildcard `pattern`
    // ("Z*.DBF"), letter case ignored, in the server's order.
    QStringList list(const QString& folder, const QString& pattern) const;
    // Downloads `folder`/`name` into `localPath`, replacing it; written whole or not at all. A file longer
    // than `maxBytes` (the caller's, from what that peer really keeps there) ends the transfer with an
    // error and leaves `localPath` as it was.
    void get(const QString& folder, const QString& name, const QString& localPath,
             qint64 maxBytes = qint64(64) << 20) const;
    // Uploads `localPath` as `folder`/`name`, replacing a file of that name.
    void put(const QString& localPath, const QString& folder, const QString& name) const;
    // Logs in and out again: whether the server and the account answer.
    void check() const;
    // Logs in and out over TLS (whatever `s.tls` says) and, only where the server will not take up
    // TLS and `allowPlain`, in the clear; returns whether the session was over TLS. Otherwise throws
    // core::Error with the last reason: a certificate that fails never falls back to a plain session.
    static bool checkTlsFirst(FtpSettings s, bool allowPlain);
    // The size in bytes of `folder`/`name` (SIZE); throws when the server has no such file.
    qint64 size(const QString& folder, const QString& name) const;
    // Renames `folder`/`from` to `folder`/`to` (RNFR, RNTO), replacing nothing the server keeps. An empty
    // name, or one holding CR or LF, is refused before connecting: it would start a command of its own.
    void rename(const QString& folder, const QString& from, const QString& to) const;
    // Deletes `path` (DELE), a path from the server's root taken as it is: a server may read wildcards.
    void remove(const QString& path) const;

private:
    QByteArray url(const QString& folder, const QString& name) const;
    FtpSettings m_s;
};

} // namespace net
