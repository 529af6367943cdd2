/*
 * Gives schema tests a database of their own and short helpers that write stock documents with
 * plain SQL and read results back. A document helper inserts the header first, because the line
 * needs its returned key; acts get their lines separately through actLine. Flags and dates go in
 * exactly as given, so a test can store NULL or any odd flag. None of the helpers commits, so a
 * test that brings in a second connection has to commit through c().shared() itself.
 */
#pragma once
#include "platform/db/Sql.h"
#include "tests/testlib/TestDatabase.h"
#include <gtest/gtest.h>

// A fresh database built from schema/ and small helpers to write documents.
class SchemaDb : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so documents and stock rows never
    // carry over from one test to the next.
    testlib::TestDatabase tdb;
    db::Connection& c() { return tdb.conn(); }

    // The statement must end in RETURNING with the key, since that is the value handed back.
    qint64 insert(const QString& sql, const db::Params& p = {}) { return db::insertReturning(c(), sql, p); }
    void exec(const QString& sql, const db::Params& p = {}) {
        db::Query q(c(), sql);
        q.setParams(p);
        q.exec();
    }
    double num(const QString& sql, const db::Params& p = {}) { return db::scalar<double>(c(), sql, p); }
    qint64 key(const QString& sql, const db::Params& p = {}) { return db::scalar<qint64>(c(), sql, p); }

    // Document header and one line; the header key is returned.
    qint64 receipt(int dept, const QDateTime& d, const db::Value& flag, int goods, double qty, int cert = 1) {
        // Price 1 and tax 21 are fixed because these tests compare quantities only.
        qint64 h =
            insert("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (:N, :D, :F) RETURNING ISN",
                   {{"N", dept}, {"D", d}, {"F", flag}});
        exec("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, ISSERTIF) VALUES (:H, :P, "
             ":Q, 1, 21, :S)",
             {{"H", h}, {"P", goods}, {"Q", qty}, {"S", cert}});
        return h;
    }
    qint64 sale(int dept, const QDateTime& d, const db::Value& flag, int goods, double qty, int cert = 1) {
        qint64 h =
            insert("INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NELEGALIZ) VALUES (:N, :D, :F) RETURNING ISN",
                   {{"N", dept}, {"D", d}, {"F", flag}});
        exec("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, ISSERTIF) VALUES (:H, :P, "
             ":Q, 1, 21, :S)",
             {{"H", h}, {"P", goods}, {"Q", qty}, {"S", cert}});
        return h;
    }
    // One document moves stock at both ends: qty leaves from and arrives in to.
    qint64 transfer(int from, int to, const QDateTime& d, const db::Value& flag, int goods, double qty) {
        qint64 h = insert("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NELEGALIZ) "
                          "VALUES (:A, :B, :D, :F) RETURNING ISN",
                          {{"A", from}, {"B", to}, {"D", d}, {"F", flag}});
        exec("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS) VALUES (:H, :P, :Q)",
             {{"H", h}, {"P", goods}, {"Q", qty}});
        return h;
    }
    // fromWhat sets the direction: 1 sends goods back to the supplier and lowers stock, 2 takes
    // them back from a buyer and raises it.
    qint64 ret(int dept, const QDateTime& d, const db::Value& flag, int fromWhat, int goods, double qty) {
        qint64 h = insert("INSERT INTO O_ATGPAV (ISNODALA, DATUMS, NELEGALIZ, FROM_WHAT) "
                          "VALUES (:N, :D, :F, :W) RETURNING ISN",
                          {{"N", dept}, {"D", d}, {"F", flag}, {"W", fromWhat}});
        exec("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS) VALUES (:H, :P, :Q)",
             {{"H", h}, {"P", goods}, {"Q", qty}});
        return h;
    }
    // The flag goes to NEAPSTIPR here, not NELEGALIZ, with the same 'T' for unapproved. Without an
    // actLine call the act counts nothing.
    qint64 act(int dept, const QDateTime& d, const db::Value& flag) {
        return insert(
            "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR) VALUES (:N, :D, :F) RETURNING ISN",
            {{"N", dept}, {"D", d}, {"F", flag}});
    }
    void actLine(qint64 a, int goods, double qty, int cert = 1) {
        exec("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF) VALUES (:A, :P, :Q, :S)",
             {{"A", a}, {"P", goods}, {"Q", qty}, {"S", cert}});
    }

    double proc(const QString& name, const db::Params& in, const QString& out) {
        return db::execProcedure(c(), name, in).value(out).toDouble();
    }
};

// Day comes before month, so day(5, 3) is 5 March 2024 at midnight.
inline QDateTime day(int d, int m, int y = 2024, int h = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}
