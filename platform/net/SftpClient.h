#pragma once
#include <QString>
#include <utility>

namespace net {

// Where and as whom an SFTP client logs in, and the server's host key it must show.
struct SftpSettings {
    QString host;
    int port = 22;
    QString user;
    // Sent to the server only: never part of a URL, a command line, a file or an error text.
    QString password;
    // The SHA-256 fingerprint of the server's host key in base64, as ssh tools print it after "SHA256:"
    // (the prefix may stay). A session to a server showing another key, or with no key set, is refused.
    QString hostKeySha256;
    int connectTimeoutSeconds = 15;
    int totalTimeoutSeconds = 300;
};

// A host setting as an installation writes it: "host", or "host:port" for a server off the default.
void setHostAndPort(SftpSettings& s, const QString& text, int defaultPort);

// A blocking SFTP client on libcurl with password log-in. Folders are from the account's root; each
// call is one session. Failures throw core::Error with the transport's reason, naming the host and the
// file, never the password.
class SftpClient {
public:
    explicit SftpClient(SftpSettings s) : m_s(std::move(s)) {}

    // Uploads `localPath` as `folder`/`name`, replacing a file of that name; a missing folder fails.
    void put(const QString& localPath, const QString& folder, const QString& name) const;

private:
    SftpSettings m_s;
};

} // namespace net
