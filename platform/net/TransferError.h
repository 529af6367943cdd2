#pragma once
#include "platform/core/Error.h"
#include <QString>

namespace net {

// A file transfer (FTP, SFTP) that failed. message() is the clerk's: what happened, in his language,
// naming the server and the file; detail() adds libcurl's own words for the error log; a caller decides
// on connectionFailed(), never on the words: only a connection refused, timed out or cut is worth a new
// connection and a second try.
class TransferError : public core::Error {
public:
    TransferError(const QString& message, const QString& libraryWords, bool connectionFailed)
        : core::Error(message),
          m_detail(libraryWords.isEmpty() ? message : message + QStringLiteral("\n") + libraryWords),
          m_connection(connectionFailed) {}
    const QString& detail() const override { return m_detail; }
    bool connectionFailed() const { return m_connection; }

private:
    QString m_detail;
    bool m_connection;
};

} // namespace net
