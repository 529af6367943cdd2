#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "tests/testlib/QtPrint.h"
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testlib {

// The template database: built once per test process from schema/, then copied.
QString templateDatabase();

// A fresh copy of the template database for one test, deleted afterwards.
// conn() is a UTF8 connection made on first use.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    const QString& path() const { return m_path; }
    db::ConnectParams params() const;
    db::Connection& conn();
    // Another, independent connection to the same file (a second workstation).
    std::unique_ptr<db::Connection> connect() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<db::Connection> m_conn;
};

} // namespace testlib
