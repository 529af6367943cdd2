#include "common/data/Klasifikatori.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "schema/tool/Schema.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/ZovadeDb.h"
#include <gtest/gtest.h>

using testlib::ZovadeDb;

namespace {
int rows(db::Connection& c, const QString& sql) {
    return db::scalar<int>(c, sql);
}
} // namespace

TEST(DatuModulis, EmptySettingsTablesAreFilledOnConnect) {
    testlib::TempDir dir;
    reg::setFile(dir.file("reg.ini"));
    ZovadeDb z(QStringLiteral("ADMIN"), ZovadeDb::PirmaisStarts);
    db::Connection& c = z.conn();
    EXPECT_TRUE(z.dati.DbUTF8);
    EXPECT_EQ(rows(c, "SELECT COUNT(*) FROM N_ISI2 WHERE ISN = 10"), 1);
    EXPECT_EQ(rows(c, "SELECT COUNT(*) FROM N_ISI2"), 1);
    EXPECT_EQ(db::scalar<QString>(c, "SELECT ISIORGNOS || '/' || ISIREGNR FROM N_ISI"), "TOLVERN/TOLVERN");
    EXPECT_EQ(z.dati.ISIORGNOS, "TOLVERN");
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(db::scalar<QString>(c, QStringLiteral("SELECT ISICENA%1NOS FROM N_ISI").arg(i)),
                  QStringLiteral("%1. cena").arg(i));
    EXPECT_EQ(db::scalar<QString>(c, "SELECT ISIIZR2ARTNOS FROM N_ISI"), "2. artikuls");
    // the classifier tables got their not-defined rows, goods pointing at group 1
    EXPECT_EQ(db::scalar<QString>(c, "SELECT GNOS FROM N_PRGRUP WHERE ISN = 1"), "Nav noteikts");
    EXPECT_EQ(db::scalar<int>(c, "SELECT ISPRGRUPA FROM N_KLPREC WHERE ISN = 1"), 1);
    EXPECT_EQ(rows(c, "SELECT COUNT(*) FROM N_TIKLS WHERE ISN = 1"), 1);
    // empty N_ISI2 caches empty, zero and false
    EXPECT_EQ(z.dati.DEF_PVN, 0.0);
    EXPECT_FALSE(z.dati.SERTIF_FIFO);
    EXPECT_EQ(z.dati.PL_ZIMES_PATH, QString());
    // connecting again gives the same rows and values
    z.dati.PieslegtZOVADE_DB(z.tdb.path(), {});
    EXPECT_EQ(rows(*z.dati.ZOVADE_DB, "SELECT COUNT(*) FROM N_ISI"), 1);
    EXPECT_EQ(rows(*z.dati.ZOVADE_DB, "SELECT COUNT(*) FROM N_ISI2"), 1);
    EXPECT_EQ(z.dati.ISIORGNOS, "TOLVERN");
    reg::setFile({});
}

TEST(DatuModulis, CachesFlagsAsTheTablesSay) {
    testlib::TempDir dir;
    reg::setFile(dir.file("reg.ini"));
    ZovadeDb z;
    db::Connection& c = z.conn();
    db::Query u(
        c,
        "UPDATE N_ISI2 SET SERTIF_FIFO = 'T', FILL2IEPCENA = 't', ISISERTARATLIK = 'X', PARDCENASAR = 2, "
        "WB_ATLIK_KONTROLE = 1, DEF_PVN = 21, SANEMCOLOR1 = 255, SANEMCOLOR1FLAG = 'T', PL_ZIMES_TIPS = 3");
    u.exec();
    db::Query n(
        c,
        "UPDATE N_ISI SET ISICENA5NOS = NULL, ISICENA6NOS = 'Vairumtirdzniecība', ISIDAUDZBEZDECIMAL = 'T'");
    n.exec();
    c.shared().commitRetaining();
    z.dati.IeladetIestatijumus();
    EXPECT_TRUE(z.dati.SERTIF_FIFO);
    EXPECT_FALSE(z.dati.FILL2IEPCENA); // lower-case t
    EXPECT_FALSE(z.dati.ISISERTARATLIK);
    EXPECT_FALSE(z.dati.PARDCENASAR); // only 1 counts
    EXPECT_TRUE(z.dati.WB_ATLIK_KONTROLE);
    EXPECT_EQ(z.dati.DEF_PVN, 21.0);
    EXPECT_EQ(z.dati.SANEMCOLOR1, 255);
    EXPECT_TRUE(z.dati.SANEMCOLOR1FLAG);
    EXPECT_EQ(z.dati.PL_ZIMES_TIPS, 3);
    EXPECT_TRUE(z.dati.ISIDAUDZBEZDECIMAL);
    EXPECT_EQ(db::scalar<QString>(c, "SELECT ISICENA5NOS FROM N_ISI"), "5. cena");
    EXPECT_EQ(db::scalar<QString>(c, "SELECT ISICENA6NOS FROM N_ISI"), "Vairumtirdzniecība");
    EXPECT_EQ(NaudasZala(), QColor(0xC0, 0xDC, 0xC0));
    reg::setFile({});
}

TEST(DatuModulis, NotMaximizeFromTheSettingsTree) {
    testlib::TempDir dir;
    reg::setFile(dir.file("reg.ini"));
    {
        reg::RegKey r;
        r.openKey(reg::root() + "\\Setup", true);
        r.writeBool("NotMaximize", true);
    }
    ZovadeDb z;
    EXPECT_TRUE(z.dati.NeMaksimizet);
    {
        reg::RegKey r;
        r.openKey(reg::root() + "\\Setup", true);
        r.writeString("NotMaximize", "jā"); // not a flag: ignored
    }
    z.dati.IeladetIestatijumus();
    EXPECT_TRUE(z.dati.NeMaksimizet);
    reg::setFile({});
}

TEST(DatuModulis, RefusesADatabaseOfANewerProgram) {
    ZovadeDb z;
    db::Query q(z.conn(), "INSERT INTO SCHEMA_VERSION (FILE_NAME) VALUES ('999_no_nakotnes.sql')");
    q.exec();
    z.conn().shared().commit();
    try {
        z.dati.PieslegtZOVADE_DB(z.tdb.path(), {});
        FAIL();
    } catch (const core::Error& e) {
        // the schema number is said as such, never as the program's version ("ver. 1.0.0")
        EXPECT_EQ(e.message(),
                  QStringLiteral("Datu bāzes struktūra (shēmas versija 999) ir jaunāka nekā šī programma (tā "
                                 "zina shēmas versijas līdz %1): vajag programmas jaunāku laidienu, kas zina "
                                 "shēmas versiju 999. Lūdzu, atjaunojiet programmu !!!")
                      .arg(schema::knownVersion()));
    }
}

TEST(DatuModulis, NewDatabaseWithoutTheClassifierStepIsRefusedUntouched) {
    testlib::TestDatabase tdb;
    TMainFormDati dati;
    EXPECT_THROW(dati.PieslegtZOVADE_DB(tdb.path(), {}), core::Error);
    EXPECT_EQ(rows(tdb.conn(), "SELECT COUNT(*) FROM N_ISI"), 0);
    // handed in, the same database connects and gets its not-defined rows
    dati.KlasifikatoruRindas = &KlasifikatoruTabulas;
    dati.PieslegtZOVADE_DB(tdb.path(), {});
    EXPECT_EQ(rows(*dati.ZOVADE_DB, "SELECT COUNT(*) FROM N_TIKLS WHERE ISN = 1"), 1);
    dati.Atvienot();
}

// A database made by the oldest schema step the upgrade starts from is refused at connect, naming
// both versions and the command that upgrades it, and nothing stays connected to work in it.
TEST(DatuModulis, RefusesADatabaseOlderThanTheProgram) {
    testlib::TempDir dir;
    const int pirmais = schema::knownFiles().front().number;
    db::ConnectParams p;
    p.database = dir.file("veca.fdb");
    p.forcedWrites = 0;
    {
        auto c = db::Connection::create(p, QStringLiteral("UTF8"));
        c->executeImmediate(QStringLiteral("CREATE TABLE SCHEMA_VERSION (FILE_NAME VARCHAR(100) NOT NULL "
                                           "PRIMARY KEY, APPLIED TIMESTAMP)"));
        c->shared().commit();
        schema::upgrade(*c, pirmais);
    }
    TMainFormDati dati;
    dati.KlasifikatoruRindas = &KlasifikatoruTabulas;
    try {
        dati.PieslegtZOVADE_DB(p.database, {});
        ADD_FAILURE() << "an old database connected";
    } catch (const core::Error& e) {
        EXPECT_EQ(
            e.message(),
            QStringLiteral("Datu bāzes struktūra (shēmas versija %1) ir vecāka nekā šī programma (shēmas "
                           "versija %2): "
                           "datu bāzes administrators to atjauno ar komandu \"zovade-db upgrade %3\", kad "
                           "visas darbstacijas no tās ir izgājušas. Līdz tam ar šo programmu tajā "
                           "strādāt nevar !!!")
                .arg(pirmais)
                .arg(schema::knownVersion())
                .arg(p.database));
    }
    EXPECT_EQ(dati.ZOVADE_DB, nullptr);
    // nothing was written into it on the way
    auto c = db::Connection::attach(p);
    EXPECT_EQ(schema::appliedVersion(*c), pirmais);
}

// The session's kept transactions that have only read end once idle long enough; one with a save
// open, or with writes its save has yet to take, goes on.
TEST(DatuModulis, IdleReadingTransactionsEnd) {
    ZovadeDb z;
    db::Connection& c = z.conn();
    rows(c, "SELECT COUNT(*) FROM N_ISI");
    db::scalar<int>(c, "SELECT COUNT(*) FROM N_ISI", {}, 0, &z.dati.TRAN_APREKINS());
    z.dati.BeigtDikstavosasTransakcijas(60000);
    EXPECT_TRUE(c.shared().active());
    z.dati.BeigtDikstavosasTransakcijas(0);
    EXPECT_FALSE(c.shared().active());
    EXPECT_FALSE(z.dati.TRAN_APREKINS().active());
    {
        db::SaveScope s(c);
        z.dati.BeigtDikstavosasTransakcijas(0);
        EXPECT_TRUE(c.shared().active());
    }
}

// The self-committing connection (the log rows after a save, the error rows, the texts added) works
// over the main connection's attachment: no statement of the workstation then waits for a page its
// other attachment holds, which the engine never ends. Connected anew, both follow the new attachment.
TEST(DatuModulis, TheSelfCommittingConnectionIsTheMainAttachment) {
    ZovadeDb z;
    const auto attachment = [](db::Connection& c) {
        return db::scalar<qint64>(c, "SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
    };
    ASSERT_NE(z.dati.fdcZOVADE, nullptr);
    EXPECT_EQ(attachment(*z.dati.fdcZOVADE), attachment(*z.dati.ZOVADE_DB));
    const qint64 first = attachment(*z.dati.ZOVADE_DB);
    z.dati.PieslegtZOVADE_DB(z.tdb.path(), {});
    EXPECT_EQ(z.dati.fdcZOVADE, nullptr);
    EXPECT_EQ(&z.dati.AutoSavienojums(), z.dati.ZOVADE_DB);
    z.dati.PieslegtFdc(z.tdb.path(), {});
    EXPECT_EQ(attachment(*z.dati.fdcZOVADE), attachment(*z.dati.ZOVADE_DB));
    EXPECT_NE(attachment(*z.dati.ZOVADE_DB), first);
    auto other = z.tdb.connect();
    EXPECT_EQ(rows(*other,
                   "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                   "AND MON$SYSTEM_FLAG = 0"),
              1);
}
