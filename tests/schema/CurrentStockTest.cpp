#include "SchemaFixture.h"
#include "schema/tool/Schema.h"

namespace {
double current(db::Connection& c, int goods, int dept, const QString& flag) {
    return db::scalar<double>(
        c, "SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N AND NELEGALIZ = :F",
        {{"P", goods}, {"N", dept}, {"F", flag}});
}
} // namespace

TEST_F(SchemaDb, UpdateTekAtlikAddsToTheRowOfGoodsDepartmentAndFlag) {
    auto move = [&](double q, const db::Value& flag, int mode) {
        db::execProcedure(
            c(), "UPDATETEKATLIK",
            {{"ISPRECE", 7}, {"ISNODALA", 3}, {"DAUDZUMS", q}, {"NELEGALIZ", flag}, {"FLAG", mode}});
    };
    move(5, "F", 1); // creates the row
    move(-2, "F", 0);
    move(1.5, "", 1);    // empty flag is approved stock
    move(1, nullptr, 1); // so is NULL
    move(4, "T", 1);
    move(2, "TX", 1); // only the first character counts
    move(3, "t", 1);  // only 'T' marks unapproved stock
    EXPECT_DOUBLE_EQ(current(c(), 7, 3, "F"), 8.5);
    EXPECT_DOUBLE_EQ(current(c(), 7, 3, "T"), 6);
    EXPECT_EQ(key("SELECT COUNT(*) FROM O_TEKATLIK"), 2);
    EXPECT_EQ(key("SELECT COUNT(*) FROM O_TEKATLIK WHERE NELEGALIZ IS NULL OR NELEGALIZ NOT IN ('T', 'F')"),
              0);
}

// A goods item, department and approval has one stock row: a second one is refused whatever its flag
// is written as (NULL or any other value is approved stock), and the writers still save over the key.
TEST_F(SchemaDb, TheCurrentStockHoldsAKeyOnceAndItsWritersStillSave) {
    exec("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (7, 3, 'F', 1)");
    exec("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (7, 3, 'T', 1)");
    for (const char* otra : {"'F'", "NULL", "'x'"}) {
        try {
            exec(QStringLiteral(
                     "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (7, 3, %1, 2)")
                     .arg(QLatin1String(otra)));
            ADD_FAILURE() << "a second row of flag " << otra;
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.isDuplicateKey()) << otra << ": " << e.message().toStdString();
        }
    }
    EXPECT_THROW(exec("UPDATE O_TEKATLIK SET NELEGALIZ = NULL WHERE NELEGALIZ = 'T'"), db::Error);
    db::execProcedure(
        c(), "UPDATETEKATLIK",
        {{"ISPRECE", 7}, {"ISNODALA", 3}, {"DAUDZUMS", 4.0}, {"NELEGALIZ", nullptr}, {"FLAG", 1}});
    db::execProcedure(c(), "UPDATETEKATLIK",
                      {{"ISPRECE", 7}, {"ISNODALA", 4}, {"DAUDZUMS", 1.0}, {"NELEGALIZ", "F"}, {"FLAG", 1}});
    db::execProcedure(c(), "ZV_TEKATLIK_IESTATIT", {{"ISPRECE", 7}, {"ISNODALA", 3}, {"F", "T"}, {"Q", 6.0}});
    db::execProcedure(c(), "ZV_TEKATLIK_IESTATIT", {{"ISPRECE", 8}, {"ISNODALA", 3}, {"F", "F"}, {"Q", 2.0}});
    EXPECT_DOUBLE_EQ(current(c(), 7, 3, "F"), 5);
    EXPECT_DOUBLE_EQ(current(c(), 7, 3, "T"), 6);
    EXPECT_DOUBLE_EQ(current(c(), 7, 4, "F"), 1);
    EXPECT_DOUBLE_EQ(current(c(), 8, 3, "F"), 2);
    EXPECT_EQ(key("SELECT COUNT(*) FROM O_TEKATLIK"), 4);
}

// Two workstations making the first stock row of one key: the second meets the first's uncommitted row
// as a lock conflict (the conflict its save's retry takes), and once the first has committed, its save
// adds to that row instead of failing on the key.
TEST_F(SchemaDb, ASecondWorkstationsFirstStockOfAKeyAddsToTheFirstsRow) {
    exec("INSERT INTO N_KLPREC (ISN, NODOKLIS) VALUES (9, 21)");
    c().shared().commit();
    auto otra = tdb.connect();
    const auto kustiba = [](db::Connection& k, double q) {
        db::execProcedure(
            k, "UPDATETEKATLIK",
            {{"ISPRECE", 9}, {"ISNODALA", 3}, {"DAUDZUMS", q}, {"NELEGALIZ", "F"}, {"FLAG", 1}});
    };
    kustiba(c(), 2);
    try {
        kustiba(*otra, 5);
        ADD_FAILURE() << "the second workstation wrote past the first's uncommitted row";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    otra->shared().rollback();
    c().shared().commit();
    kustiba(*otra, 5);
    otra->shared().commit();
    EXPECT_DOUBLE_EQ(current(c(), 9, 3, "F"), 7);
    EXPECT_EQ(key("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISPRECE = 9"), 1);
}

// A firm upgraded while it holds a key twice (what a recount through a short index left) keeps one row of
// it, its stock recounted from the ledger, and its flags made 'T' or 'F'; a lone row whose flag the
// upgrade changes is recounted from the ledger too, so NULL or 'X' never turns into approved stock the
// ledger does not hold; rows of 'T' or 'F' alone keep their stock. A firm that took the key before the
// recount of changed flags came upgrades without a change, its flags being 'T' or 'F' already.
TEST_F(SchemaDb, TheKeysUpgradeRecountsEveryRowWhoseFlagItChangesFromTheLedger) {
    receipt(20, day(1, 3), "F", 100, 10);
    sale(20, day(3, 3), "F", 100, 3);
    receipt(20, day(1, 3), "T", 103, 4);
    receipt(20, day(1, 3), "F", 104, 6);
    qint64 a = act(20, day(4, 3), "F");
    actLine(a, 104, 2);
    receipt(20, day(5, 3), "F", 104, 1);
    // as the files stood before the key
    exec("ALTER TABLE O_TEKATLIK DROP CONSTRAINT O_TEKATLIK_ATSLEGA");
    exec("DROP TRIGGER O_TEKATLIK_PAZIME");
    exec("DELETE FROM SCHEMA_VERSION WHERE FILE_NAME STARTING WITH '523_' OR FILE_NAME STARTING WITH '524_'");
    c().shared().commit();
    exec("DELETE FROM O_TEKATLIK");
    struct Rinda {
        int prece;
        const char* karogs;
        double atlikums;
    };
    const Rinda pirms[] = {
        {100, "'F'", 50}, {100, "NULL", 5}, // doubled once its flag is read
        {102, "'X'", 7},                    // lone, no ledger: the fault's (5, 4, 'X', 7)
        {103, "'T'", 9},                    // 'T' untouched, even off its ledger
        {104, "''", 8},                     // lone, the act's count and a receipt after it
        {105, "'F'", 3},                    // 'F' untouched, even off its ledger
    };
    for (const Rinda& r : pirms)
        exec(QStringLiteral(
                 "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, 20, %2, %3)")
                 .arg(r.prece)
                 .arg(QLatin1String(r.karogs))
                 .arg(r.atlikums));
    c().shared().commit();
    schema::upgrade(c());
    c().shared().commit();
    struct Pec {
        int prece;
        const char* karogs;
        double atlikums;
    };
    const Pec pec[] = {{100, "F", 7}, {102, "F", 0}, {103, "T", 9}, {104, "F", 3}, {105, "F", 3}};
    for (const Pec& r : pec) {
        EXPECT_DOUBLE_EQ(current(c(), r.prece, 20, r.karogs), r.atlikums) << r.prece;
        EXPECT_EQ(key(QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISPRECE = %1").arg(r.prece)), 1)
            << r.prece;
    }
    EXPECT_EQ(key("SELECT COUNT(*) FROM O_TEKATLIK WHERE NELEGALIZ IS NULL OR NELEGALIZ NOT IN ('T', 'F')"),
              0);
    EXPECT_THROW(
        exec("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (100, 20, 'F', 1)"),
        db::Error);
    c().shared().rollback();

    // upgraded to the key already: the recount finds no flag to change and leaves the stock alone
    exec("DELETE FROM SCHEMA_VERSION WHERE FILE_NAME STARTING WITH '523_'");
    exec("UPDATE O_TEKATLIK SET ATLIKUMS = 11 WHERE ISPRECE = 102");
    c().shared().commit();
    EXPECT_EQ(schema::upgrade(c()), QStringList{QStringLiteral("523_current_stock_flags_recounted.sql")});
    c().shared().commit();
    EXPECT_DOUBLE_EQ(current(c(), 102, 20, "F"), 11);
    EXPECT_DOUBLE_EQ(current(c(), 105, 20, "F"), 3);
}

TEST_F(SchemaDb, OptimisationBringsOneDepartmentInLineWithItsDocuments) {
    receipt(20, day(1, 3), "F", 100, 10);
    receipt(20, day(2, 3), "T", 100, 4);
    sale(20, day(3, 3), "F", 100, 3);
    receipt(20, day(4, 3), "F", 101, 6);
    qint64 a = act(20, day(5, 3), "F");
    actLine(a, 101, 5);
    receipt(21, day(1, 3), "F", 100, 9);
    // drifted rows: wrong amount, a NULL flag, goods without stock, another department
    exec("UPDATE O_TEKATLIK SET ATLIKUMS = 1 WHERE ISPRECE = 100 AND ISNODALA = 20 AND NELEGALIZ = 'F'");
    exec("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (101, 20, NULL, 2)");
    exec("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (555, 20, 'F', 3)");
    exec("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (100, 21, 'F', 42)");

    db::execProcedure(c(), "TEKATLPROCOPTIMIZ", {{"ISNODALA", 20}});

    EXPECT_DOUBLE_EQ(current(c(), 100, 20, "F"), 7);
    EXPECT_DOUBLE_EQ(current(c(), 100, 20, "T"), 4);  // inserted
    EXPECT_DOUBLE_EQ(current(c(), 101, 20, "F"), 5);  // the act's count
    EXPECT_DOUBLE_EQ(current(c(), 555, 20, "F"), 0);  // kept at zero, not deleted
    EXPECT_DOUBLE_EQ(current(c(), 100, 21, "F"), 42); // another department is left alone
    EXPECT_EQ(key("SELECT COUNT(*) FROM O_TEKATLIK WHERE NELEGALIZ IS NULL"), 0);
    EXPECT_EQ(key("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISNODALA = 20"), 4);

    // a second run changes nothing
    db::execProcedure(c(), "TEKATLPROCOPTIMIZ", {{"ISNODALA", 20}});
    EXPECT_DOUBLE_EQ(current(c(), 100, 20, "F"), 7);
    EXPECT_EQ(key("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISNODALA = 20"), 4);
}
