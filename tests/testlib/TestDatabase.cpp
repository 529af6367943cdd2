#include "tests/testlib/TestDatabase.h"
#include "schema/tool/Schema.h"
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

std::unique_ptr<db::Connection> TestDatabase::connect() const {
    return db::Connection::attach(params());
}

} // namespace testlib
