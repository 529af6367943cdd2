#pragma once
#include "platform/core/Error.h"

namespace db {

// A database failure: the Firebird status text plus its primary error code,
// so callers can tell a lock or update conflict from other failures. A row refused by a key,
// reference or required column carries a Latvian message for the clerk; the statement and the
// engine's own text stay in `detail()` for the error log.
class Error : public core::Error {
public:
    explicit Error(const QString& message, long gdsCode = 0, const QString& detail = {})
        : core::Error(message), m_gdsCode(gdsCode), m_detail(detail.isEmpty() ? message : detail) {}
    long gdsCode() const { return m_gdsCode; }
    const QString& detail() const override { return m_detail; }
    // Another transaction holds the row or wrote it first ("nowait" conflicts).
    bool isLockConflict() const;
    // A unique index or key refused the row: another transaction stored it first.
    bool isDuplicateKey() const;
    // The database user lacks a right; the message names it in Latvian, without the statement.
    bool isNoPermission() const;
    // One of our own procedures or triggers refused the work with an EXCEPTION: its text is for the clerk.
    bool isOwnException() const;
    // The file is open through the other engine: the embedded one and a server cannot share it.
    bool isOpenInOtherMode() const;
    // The server refused the user name and password given.
    bool isLoginRefused() const;
    // The server was not reached (refused, unreachable or timed out).
    bool isNetworkError() const;
    // An open attachment's connection to its server was lost; the message says so for the clerk.
    bool isConnectionLost() const;

private:
    long m_gdsCode;
    QString m_detail;
};

} // namespace db
