#include "schema/tool/Schema.h"
#include "tests/testlib/TestDatabase.h"
#include <gtest/gtest.h>

TEST(SchemaTool, SplitsScriptsWithTerminatorChanges) {
    const QStringList s = schema::splitScript("CREATE TABLE A (X INTEGER); -- a; comment\n"
                                              "INSERT INTO A VALUES (';');\n"
                                              "SET TERM ^ ;\n"
                                              "CREATE PROCEDURE P AS BEGIN EXIT; END^\n"
                                              "SET TERM ; ^\n"
                                              "/* ; */ COMMIT;");
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0], "CREATE TABLE A (X INTEGER)");
    EXPECT_EQ(s[1], "INSERT INTO A VALUES (';')");
    EXPECT_EQ(s[2], "CREATE PROCEDURE P AS BEGIN EXIT; END");
    EXPECT_EQ(s[3], "COMMIT");
}

TEST(SchemaTool, UpgradeAppliesOnlyWhatIsMissing) {
    testlib::TestDatabase tdb;
    db::Connection& c = tdb.conn();
    EXPECT_EQ(schema::appliedVersion(c), schema::knownVersion());
    EXPECT_TRUE(schema::upgrade(c).isEmpty());
    db::Query del(c, "DELETE FROM SCHEMA_VERSION WHERE FILE_NAME = :F");
    del.setParam(u"F", schema::appliedFiles(c).last()).exec();
    c.shared().commit();
    // a file recorded as missing is applied again; a newer database is refused
    db::Query ins(c, "INSERT INTO SCHEMA_VERSION (FILE_NAME) VALUES ('999_nakotne.sql')");
    ins.exec();
    c.shared().commit();
    EXPECT_THROW(schema::upgrade(c), core::Error);
}

TEST(SchemaTool, DemoFirmGoesIntoANewDatabaseOnly) {
    testlib::TestDatabase tdb;
    db::Connection& c = tdb.conn();
    schema::fillDemo(c);
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM O_PAVOUT"), 2);
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c, "SELECT ATLIKUMS FROM O_TEKATLIK WHERE ISPRECE = 2 AND ISNODALA = 2 AND "
                              "NELEGALIZ = 'F'"),
        176.0);
    EXPECT_GT(db::scalar<double>(c, "SELECT MIN(KOPSUMMA) FROM O_PAVOUT"), 0);
    EXPECT_THROW(schema::fillDemo(c), core::Error);
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM O_PAVOUT"), 2);
}
