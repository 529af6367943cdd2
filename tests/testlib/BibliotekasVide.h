/*
 * Lets a test run part of its work as a second workstation in a child process, and gives the tests
 * a connected database to fill. The parent passes the database path, and a password if there is
 * one, in environment variables, and the child reads them back to open its own session. Both sides
 * lend their data module to the window registry while connected and take it back after
 * disconnecting. The document writers insert a head row, then one line carrying its key, and
 * return the head's key. They issue no commit, so a test calls commit() before another process
 * must see the rows.
 */
#pragma once
#include "common/data/Klasifikatori.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/PieslegtaVeidne.h"
#include <gtest/gtest.h>

// Registers a test that runs only in a child process the parent test starts with `mainigais` set.
template <class T> bool RegistretBernu(const char* mainigais, const char* komplekts, const char* nosaukums) {
    // An unset and an empty variable count the same, so in the parent's own run the test is not
    // registered at all. The call must come before RUN_ALL_TESTS. The factory returns the base
    // ::testing::Test*, which lets different T share one suite name, but a static SetUpTestSuite
    // in T is not run.
    if (qEnvironmentVariableIsEmpty(mainigais)) return false;
    ::testing::RegisterTest(komplekts, nosaukums, nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new T; });
    return true;
}

// A workstation in a child process: the data module connected as ADMIN to the database that the
// variable names (with the password the second one names, if any), running darbs().
class BernaDarbstacija : public ::testing::Test {
public:
    BernaDarbstacija(const char* dbMainigais, const char* paroleMainigais = nullptr)
        : m_db(dbMainigais), m_parole(paroleMainigais) {}
    void TestBody() override {
        const QString cels = qEnvironmentVariable(m_db);
        const QString parole = m_parole ? qEnvironmentVariable(m_parole) : QString();
        TMainFormDati d;
        // the registry hands this session to the windows the child makes
        ProgrammasLogi().UzstaditDatus([&d] { return &d; });
        d.KlasifikatoruRindas = &KlasifikatoruTabulas;
        d.PieslegtZOVADE_DB(cels, parole);
        d.PieslegtFdc(cels, parole);
        d.LietotajaVards = QStringLiteral("ADMIN");
        // A failed ASSERT_ inside darbs() returns from darbs() alone, so the disconnect below
        // still runs.
        darbs(d);
        d.Atvienot();
        // The provider set above holds a reference to the local d, so it must be replaced before d
        // goes out of scope.
        ProgrammasLogi().UzstaditDatus({});
    }

protected:
    virtual void darbs(TMainFormDati& d) = 0;

private:
    // The bare pointers are kept, not the text: pass string literals or names that outlive the
    // test object.
    const char* m_db;
    const char* m_parole;
};

// A fresh database with the data module connected as ADMIN, message boxes scripted,
// and small writers for the documents the tests need.
class BibliotekasVide : public ::testing::Test {
protected:
    // A derived fixture with its own SetUp() must call this one before any writer, since c()
    // dereferences the connection.
    void SetUp() override {
        // the registry hands this session to the windows it makes, as the shell hands its own
        m_iepriekssDati = ProgrammasLogi().UzstaditDatus([this] { return &d; });
        d.KlasifikatoruRindas = &KlasifikatoruTabulas;
        d.PieslegtZOVADE_DB(tdb.path(), {});
        d.PieslegtFdc(tdb.path(), {});
        d.LietotajaVards = QStringLiteral("ADMIN");
    }
    void TearDown() override {
        d.Atvienot();
        ProgrammasLogi().UzstaditDatus(std::move(m_iepriekssDati));
    }

    db::Connection& c() { return *d.ZOVADE_DB; }
    void commit() { c().shared().commitRetaining(); }
    // The text is extended with RETURNING ISN, so pass an INSERT without a trailing semicolon or
    // its own RETURNING, into a table that has an ISN column.
    int ievietot(const QString& sql, const db::Params& p = {}) {
        return int(db::insertReturning(c(), sql + QStringLiteral(" RETURNING ISN"), p));
    }
    void izpildit(const QString& sql, const db::Params& p = {}) {
        db::Query q(c(), sql);
        q.setParams(p);
        q.exec();
    }
    double skaitlis(const QString& sql, const db::Params& p = {}) {
        return db::scalar<double>(c(), sql, p, 0.0);
    }

    int prece(const QString& artikuls = {}) {
        return ievietot(
            QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('P', :A, 1)"),
            {{"A", artikuls}});
    }
    int nodala(int cenkods = 0) {
        return ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('N', :C)"),
                        {{"C", cenkods}});
    }
    // Receiving waybill with one line.
    int sanemt(int p, int n, double daudz, const QDate& dat, const QString& nel = "F", double cena = 1,
               double atlaide = 0, int sertif = 0) {
        // The head goes first because the line stores its key: sanemt(p, n, 10, dat, "F", 2) gives
        // one O_PAVADZ row and one O_PRECE row of 10 at CENA 2, ATLAIDE 0.
        const int h = ievietot(
            QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (:N, :D, :F)"),
            {{"N", n}, {"D", dat}, {"F", nel}});
        ievietot(QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                                "ISSERTIF) VALUES (:H, :P, :Q, :C, :A, 21, :S)"),
                 {{"H", h}, {"P", p}, {"Q", daudz}, {"C", cena}, {"A", atlaide}, {"S", sertif}});
        return h;
    }
    int pardot(int p, int n, double daudz, const QDate& dat, const QString& nel = "F", double cena = 1) {
        const int h =
            ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NELEGALIZ) VALUES (:N, :D, :F)"),
                     {{"N", n}, {"D", dat}, {"F", nel}});
        ievietot(
            QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) "
                           "VALUES (:H, :P, :Q, :C, 0, 21)"),
            {{"H", h}, {"P", p}, {"Q", daudz}, {"C", cena}});
        return h;
    }
    // Direction lies in the argument order: parvietot(p, 1, 2, 5, dat) writes ISNODALANO 1 and
    // ISNODALAUZ 2.
    int parvietot(int p, int no, int uz, double daudz, const QDate& dat, const QString& nel = "F",
                  double cena = 1) {
        const int h =
            ievietot(QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NELEGALIZ) "
                                    "VALUES (:A, :B, :D, :F)"),
                     {{"A", no}, {"B", uz}, {"D", dat}, {"F", nel}});
        ievietot(
            QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:H, "
                           ":P, :Q, :C, 21)"),
            {{"H", h}, {"P", p}, {"Q", daudz}, {"C", cena}});
        return h;
    }
    int atgriezt(int p, int n, int noKa, double daudz, const QDate& dat, const QString& nel = "F",
                 double iepCena = 0) {
        const int h =
            ievietot(QStringLiteral("INSERT INTO O_ATGPAV (ISNODALA, FROM_WHAT, DATUMS, NELEGALIZ) VALUES "
                                    "(:N, :W, :D, :F)"),
                     {{"N", n}, {"W", noKa}, {"D", dat}, {"F", nel}});
        ievietot(
            QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, IEP_CENA) VALUES (:H, :P, :Q, "
                           ":C)"),
            {{"H", h}, {"P", p}, {"Q", daudz}, {"C", iepCena}});
        return h;
    }
    // The text argument here sets NEAPSTIPR, not NELEGALIZ as in the writers above.
    int akts(int p, int n, double daudz, const QDate& dat, const QString& neapst = "F", double iepCena = 0) {
        const int h = ievietot(
            QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR) VALUES (:N, :D, :F)"),
            {{"N", n}, {"D", dat}, {"F", neapst}});
        ievietot(QStringLiteral(
                     "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IEP_CENA) VALUES (:H, :P, "
                     ":Q, :C)"),
                 {{"H", h}, {"P", p}, {"Q", daudz}, {"C", iepCena}});
        return h;
    }

    // Declared before d so that it is destroyed after it: the database outlives the module
    // connected to it.
    testlib::TestDatabase tdb{testlib::pieslegtaVeidne()};
    TMainFormDati d;
    ui::ScriptedMessages zinas;

private:
    std::function<TMainFormDati*()> m_iepriekssDati;
};
