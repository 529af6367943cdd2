#include "tests/testlib/TestDatabase.h"
#include "schema/tool/Schema.h"
#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace testlib {

QString templateDatabase() {
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        QString p = dir.filePath(QStringLiteral("template.fdb"));
        db::ConnectParams cp;
        cp.database = p;
        schema::createDatabase(cp); // closed again before any copy is made
        path = p;
    }
    return path;
}

TestDatabase::TestDatabase() {
    m_path = m_dir.filePath(QStringLiteral("test.fdb"));
    if (!QFile::copy(templateDatabase(), m_path))
        throw core::Error(QStringLiteral("Cannot copy the template database"));
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

TestDatabase::~TestDatabase() {
    m_conn.reset();
}

db::ConnectParams TestDatabase::params() const {
    db::ConnectParams p;
    p.database = m_path;
    p.charset = QStringLiteral("UTF8");
    return p;
}

db::Connection& TestDatabase::conn() {
    if (!m_conn) m_conn = db::Connection::attach(params());
    return *m_conn;
}

ServerDatabase::ServerDatabase(const QString& name) {
    const QString server = qEnvironmentVariable("ZOVADE_TEST_SERVER");
    if (server.isEmpty()) return;
    m_file = qEnvironmentVariable("ZOVADE_TEST_SERVER_DIR") +
             QStringLiteral("/%1-%2.fdb").arg(name).arg(QCoreApplication::applicationPid());
    QFile::remove(m_file);
    if (!QFile::copy(templateDatabase(), m_file))
        throw core::Error(QStringLiteral("Cannot copy the template database to the server's folder"));
    // the server process reads and writes it under its own user
    QFile::setPermissions(m_file,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    m_params.database = server + QLatin1Char(':') + m_file;
    m_params.password = qEnvironmentVariable("ZOVADE_TEST_SERVER_PASSWORD");
    m_params.charset = QStringLiteral("UTF8");
}

ServerDatabase::~ServerDatabase() {
    if (!m_file.isEmpty()) QFile::remove(m_file);
}

std::unique_ptr<db::Connection> TestDatabase::connect() const {
    return db::Connection::attach(params());
}

} // namespace testlib
