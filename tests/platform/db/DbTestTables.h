/*
 * Gives each test a fresh database file in a temporary folder, with a table T, a key generator and
 * an open connection; params() serves to open further connections to the same file.
 */
#pragma once
#include "tests/testlib/TestDatabase.h"
#include <gtest/gtest.h>

// A database of its own for the data layer's tests, independent of the schema files.
class DbLayer : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath(QStringLiteral("layer.fdb"));
        db::ConnectParams p;
        p.database = path;
        p.charset = QStringLiteral("UTF8");
        conn = db::Connection::create(p);
        conn->executeImmediate(QStringLiteral(
            "CREATE TABLE T (ISN INTEGER NOT NULL PRIMARY KEY, GNOS VARCHAR(60), CENA DOUBLE PRECISION, "
            "SUMMA NUMERIC(15,2), DATUMS DATE, FLAG CHAR(1), PIEZ BLOB SUB_TYPE 1, BILDE BLOB SUB_TYPE 0)"));
        conn->executeImmediate(QStringLiteral("CREATE GENERATOR TGEN"));
        conn->shared().commit();
        // A row inserted without ISN gets the next generator value; one that brings its own ISN
        // keeps it.
        conn->executeImmediate(QStringLiteral("CREATE TRIGGER T_BI FOR T BEFORE INSERT AS BEGIN IF (NEW.ISN "
                                              "IS NULL) THEN NEW.ISN = GEN_ID(TGEN, 1); END"));
        conn->shared().commit();
    }
    db::ConnectParams params() const {
        db::ConnectParams p;
        p.database = path;
        p.charset = QStringLiteral("UTF8");
        return p;
    }
    // The text is appended as it stands, so it has to include the word WHERE.
    int count(db::Connection& c, const QString& where = {}) {
        return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM T ") + where);
    }
    // Declared before conn, so the connection is destroyed first and the file is closed before its
    // folder is removed.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Connection> conn;
};
