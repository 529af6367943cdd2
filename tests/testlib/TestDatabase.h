#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "tests/testlib/QtPrint.h"
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace testlib {

// The template database: built from schema/ once for every test program of the build (in its
// folder, or ZOVADE_TEST_TEMPLATES), then copied for each test.
QString templateDatabase();

// A database made by `make` (which returns where it made it) for this test program, kept in the
// template folder under `name` beside the template and reused by every later process of the same
// build of the program (the parts CTest runs side by side, a case per process under the clock): it is
// known by the template's schema and the program's build id, which changes with any change to the
// code that made it. Without a build id it is made again in each process.
QString programTemplate(const QString& name, const std::function<QString()>& make);

// A fresh copy of the template database (or of another file made from it) for one test, deleted
// afterwards. conn() is a UTF8 connection made on first use.
class TestDatabase {
public:
    explicit TestDatabase(const QString& from = templateDatabase());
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

// A copy of the template database in the test server's folder, reached through the server that
// scripts/test starts (as a firm's workstations reach theirs); removed afterwards. `available()`
// is false, and `why()` says so, when the test was not started through scripts/test.
class ServerDatabase {
public:
    explicit ServerDatabase(const QString& name);
    ~ServerDatabase();
    bool available() const { return !m_file.isEmpty(); }
    static const char* why() { return "run through scripts/test, which starts the server"; }
    const db::ConnectParams& params() const { return m_params; }

private:
    QString m_file;
    db::ConnectParams m_params;
};

} // namespace testlib
