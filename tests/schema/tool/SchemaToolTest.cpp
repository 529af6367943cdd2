#include "platform/db/Query.h"
#include "schema/tool/Schema.h"
#include "tests/testlib/CitamLietotajam.h"
#include "tests/testlib/IsaisIndekss.h"
#include "tests/testlib/TestDatabase.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct ToolRun {
    int code = -1;
    bool crashed = false;
    QString out;
};

// Runs zovade-db; `killAt` > 0 stops it dead at that step of its work.
ToolRun tool(const QStringList& args, int killAt = 0, const QProcessEnvironment& extra = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(extra);
    if (killAt > 0) env.insert(QStringLiteral("ZOVADE_DB_TEST_KILL_AT"), QString::number(killAt));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZOVADE_DB_TOOL), args);
    p.waitForFinished(300000);
    return {p.exitCode(), p.exitStatus() == QProcess::CrashExit,
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// Steps of a whole create: every statement and every version row.
int createSteps() {
    int n = 0;
    for (const schema::FileInfo& f : schema::knownFiles()) {
        for (const QString& s : schema::splitScript(schema::fileText(f.name)))
            n += s.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) != 0 &&
                 s.compare(QLatin1String("COMMIT WORK"), Qt::CaseInsensitive) != 0;
        ++n;
    }
    return n;
}

QStringList leftovers(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral(".*.creating-*")}, QDir::Files | QDir::Hidden);
}
} // namespace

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
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM O_PAVOUT"), 10);
    // milk in the central warehouse: 150 + 200 received, 70 + 30 sent to the shops, 24 + 20 sold
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c, "SELECT ATLIKUMS FROM O_TEKATLIK WHERE ISPRECE = 2 AND ISNODALA = 2 AND "
                              "NELEGALIZ = 'F'"),
        206.0);
    EXPECT_GT(db::scalar<double>(c, "SELECT MIN(KOPSUMMA) FROM O_PAVOUT"), 0);
    EXPECT_THROW(schema::fillDemo(c), core::Error);
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM O_PAVOUT"), 10);
}

TEST(SchemaTool, KilledCreateAndUpgradeAreFinishedByTheNextRun) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("firma.fdb"));
    const QString latest = QStringLiteral("Versija %1 ").arg(schema::knownVersion());
    const int total = createSteps();
    const QString partial = dir.filePath(QStringLiteral("puse.fdb"));
    // first statement, half way, the last version row before its commit, just before the move into place
    for (int at : {1, total / 2, total, total + 1}) {
        const ToolRun r = tool({QStringLiteral("create"), target}, at);
        ASSERT_TRUE(r.crashed) << at << r.out.toStdString();
        EXPECT_FALSE(QFile::exists(target)) << at;
        const QStringList left = leftovers(dir.path());
        ASSERT_EQ(left.size(), 1) << at;
        if (at == total / 2) {
            ASSERT_TRUE(QFile::copy(dir.filePath(left[0]), partial));
        }
    }
    ToolRun r = tool({QStringLiteral("create"), target});
    ASSERT_EQ(r.code, 0) << r.out.toStdString();
    EXPECT_TRUE(leftovers(dir.path()).isEmpty()); // what the killed runs left is cleared
    {
        // built without waiting for the disk, but the firm's database waits at every commit
        db::ConnectParams p;
        p.database = target;
        auto c = db::Connection::attach(p);
        EXPECT_EQ(db::scalar<int>(*c, "SELECT MON$FORCED_WRITES FROM MON$DATABASE"), 1);
    }
    r = tool({QStringLiteral("check"), target});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(latest)) << r.out.toStdString();

    // a half-built database: an upgrade killed inside a file and at a version row is finished by the next
    r = tool({QStringLiteral("check"), partial});
    EXPECT_EQ(r.code, 1) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(latest));
    for (int at : {3, 40}) {
        r = tool({QStringLiteral("upgrade"), partial}, at);
        ASSERT_TRUE(r.crashed) << at << r.out.toStdString();
    }
    r = tool({QStringLiteral("upgrade"), partial});
    ASSERT_EQ(r.code, 0) << r.out.toStdString();
    r = tool({QStringLiteral("check"), partial});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(latest)) << r.out.toStdString();
}

TEST(SchemaTool, BadArgumentsForeignAndDamagedDatabases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.fdb"));
    const QList<QStringList> bad = {
        {},
        {QStringLiteral("create")},
        {QStringLiteral("drop"), path},
        {QStringLiteral("check"), path, QStringLiteral("lieks")},
        {QStringLiteral("check"), path, QStringLiteral("--user")},
        {QStringLiteral("check"), path, QStringLiteral("--kas"), QStringLiteral("x")},
        {QStringLiteral("check"), QStringLiteral("--user"), QStringLiteral("X")}};
    for (const QStringList& args : bad) {
        const ToolRun r = tool(args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.startsWith("Lietošana: zovade-db")) << r.out.toStdString();
    }

    // a Firebird database of someone else's: no tables of ours added
    db::ConnectParams p;
    p.database = path;
    {
        auto c = db::Connection::create(p);
        c->executeImmediate(QStringLiteral("CREATE TABLE SVESA (A INTEGER)"));
        c->shared().commit();
    }
    ToolRun r = tool({QStringLiteral("upgrade"), path});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains("nav Zovade datu bāze")) << r.out.toStdString();
    r = tool({QStringLiteral("check"), path});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains("nav Zovade datu bāze")) << r.out.toStdString();
    {
        auto c = db::Connection::attach(p);
        EXPECT_EQ(db::scalar<int>(*c, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"), 1);
    }

    // not a database at all, and a database cut short
    QFile junk(dir.filePath(QStringLiteral("junk.fdb")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(70000, 'z'));
    junk.close();
    QFile whole(testlib::templateDatabase());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(dir.filePath(QStringLiteral("cut.fdb")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(whole.size() / 3));
    cut.close();
    for (const QString& f : {junk.fileName(), cut.fileName()}) {
        r = tool({QStringLiteral("check"), f});
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out.contains("ir bojāts")) << r.out.toStdString();
    }
}

// --help says every command and option with what it does, not only the usage line.
TEST(SchemaTool, HelpNamesEachCommandWithWhatItDoes) {
    const ToolRun r = tool({QStringLiteral("--help")});
    EXPECT_EQ(r.code, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.startsWith("Lietošana: zovade-db")) << r.out.toStdString();
    for (const char* k : {"create", "upgrade", "check", "demo", "dictionary", "--user LIETOTĀJS",
                          "--password-env MAINĪGAIS", "--if-empty", "--dates-to-today"}) {
        const QRegularExpression rinda(
            QStringLiteral("^  %1 +\\S.{10,}$").arg(QRegularExpression::escape(QString::fromUtf8(k))),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(rinda.match(r.out).hasMatch()) << "no line for " << k << " in:\n" << r.out.toStdString();
    }
    // dictionary writes into the firm's database as well as making a database of its own
    const QString vardnica = r.out.mid(r.out.indexOf(QStringLiteral("  dictionary ")))
                                 .section(QStringLiteral("\n  -"), 0, 0)
                                 .simplified();
    EXPECT_TRUE(vardnica.contains(QStringLiteral("ieraksta brīvo atskaišu vārdnīcu firmas datu bāzē CEĻŠ")) &&
                vardnica.contains(
                    QStringLiteral("kur CEĻŠ datu bāzes nav, izveido tur atsevišķu vārdnīcas datu bāzi")))
        << vardnica.toStdString();
}

// An engine folder that others could write into is refused with its own message alone.
TEST(SchemaTool, CheckNamesARefusedEngineFolderAlone) {
    QTemporaryDir runtime;
    const QString folder = runtime.filePath(QStringLiteral("zovade-firebird"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const ToolRun r = tool({QStringLiteral("check"), testlib::templateDatabase()}, 0, env);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out,
              QStringLiteral("Datu bāzes dzinēja mape %1 nav droša: tai jābūt šī lietotāja mapei, kurā citi "
                             "nevar rakstīt. Izdzēsiet to vai izlabojiet tās tiesības un palaidiet "
                             "programmu vēlreiz.\n")
                  .arg(folder));
}

// A file a program of another engine folder has open is said to be held, never damaged, and is
// checked once that program has closed it.
TEST(SchemaTool, CheckOfAFileHeldFromAnotherEngineFolderSaysItIsHeld) {
    QTemporaryDir dir, runtime;
    const QString path = dir.filePath(QStringLiteral("firma.fdb"));
    ASSERT_TRUE(QFile::copy(testlib::templateDatabase(), path));
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    db::ConnectParams p;
    p.database = path;
    {
        auto holder = db::Connection::attach(p);
        const ToolRun r = tool({QStringLiteral("check"), path}, 0, env);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, QStringLiteral("Datu bāzes failu %1 šobrīd atvērusi cita šī datora programma, kas "
                                        "strādā ar citu datu bāzes dzinēja mapi (cits datora lietotājs vai "
                                        "programma, kas palaista citā vidē). Tā un šī programma viena otras "
                                        "rakstīto neredzētu un sabojātu failu. Aizveriet otru programmu vai "
                                        "strādājiet ar šo datu bāzi caur Firebird serveri (serveris:ceļš).\n")
                             .arg(path));
    }
    const ToolRun r = tool({QStringLiteral("check"), path}, 0, env);
    EXPECT_EQ(r.code, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Versija "))) << r.out.toStdString();
}

TEST(SchemaTool, DemoRefusesAnyFirmData) {
    struct Case {
        const char* what;
        const char* sql;
        const char* table;
    };
    const Case cases[] = {
        {"client", "INSERT INTO N_KLIENT (ISN, GNOS) VALUES (2, 'SIA Esošā')", "N_KLIENT"},
        {"goods", "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS) VALUES (2, 1, 'Prece')", "N_KLPREC"},
        {"department", "INSERT INTO N_DEPART (ISN, ISPARENT, GNOS) VALUES (2, 0, 'Noliktava')", "N_DEPART"},
        {"transfer", "INSERT INTO O_PARPAV (ISN) VALUES (5)", "O_PARPAV"},
        {"payment", "INSERT INTO O_APMAKS (ISN) VALUES (5)", "O_APMAKS"},
        {"goods group", "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (2, 0, 'Pārtika')", "N_PRGRUP"},
        {"agent", "INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS) VALUES (2, 0, 'Anna')", "N_AGENTS"},
        {"bank", "INSERT INTO N_BANKA (ISN, GNOS, KODS) VALUES (2, 'Banka', 'BANKLV22')", "N_BANKA"},
        {"extra user", "INSERT INTO O_USERS (GNOS) VALUES ('ANNA')", "O_USERS"},
        {"payment order", "INSERT INTO O_MAKSDOK (ISN) VALUES (3)", "O_MAKSDOK"},
        {"currency rate",
         "INSERT INTO N_VALUTA (INOS, GNOS, DATUMS, KURSS) VALUES ('USD', 'ASV dolārs', "
         "'01.01.2026', 1.1)",
         "N_VALUTA"},
        // a table of a later schema file counts without being named anywhere
        {"table of its own", "CREATE TABLE N_JAUNA (ISN INTEGER)^INSERT INTO N_JAUNA (ISN) VALUES (2)",
         "N_JAUNA"},
    };
    for (const Case& k : cases) {
        testlib::TestDatabase tdb;
        db::Connection& c = tdb.conn();
        for (const QString& stmt : QString::fromUtf8(k.sql).split(QLatin1Char('^'))) {
            c.executeImmediate(stmt);
            c.shared().commit();
        }
        try {
            schema::fillDemo(c);
            ADD_FAILURE() << k.what << ": filled";
        } catch (const core::Error& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Datu bāzē jau ir firmas dati (tabulā %1): demonstrācijas datus "
                                     "var ielikt tikai jaunā datu bāzē")
                          .arg(QLatin1String(k.table)))
                << k.what;
        }
        EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM N_DEPART WHERE ISN = 3"), 0)
            << k.what; // nothing written
    }
    // what the program writes by itself at its first start does not count
    testlib::TestDatabase tdb;
    db::Connection& c = tdb.conn();
    for (const char* t : {"N_KLIENT", "N_DEPART", "N_PRGRUP", "N_AGENTS", "N_BANKA", "N_MASINA", "N_SERTIF"})
        c.executeImmediate(
            QStringLiteral("INSERT INTO %1 (ISN, GNOS) VALUES (1, 'Nav noteikts')").arg(QLatin1String(t)));
    c.executeImmediate("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS) VALUES (1, 1, 'Nav noteikts')");
    c.executeImmediate("INSERT INTO N_ISI (ISN, ISIORGNOS, ISIREGNR) VALUES (1, 'TOLVERN', 'TOLVERN')");
    c.executeImmediate("INSERT INTO N_ISI2 (ISN) VALUES (10)");
    c.executeImmediate("INSERT INTO O_USERS (GNOS) VALUES ('ADMIN')");
    c.executeImmediate(
        "INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV) VALUES ('KV', 'MainForm', "
        "'Dati', '&Dati')");
    c.shared().commit();
    EXPECT_FALSE(schema::hasFirmData(c));
    EXPECT_NO_THROW(schema::fillDemo(c));
    EXPECT_EQ(schema::firmDataTable(c), "N_AGENTS");
}

// A run stopped between "create" and "demo" is finished by the next: the demo goes into a database
// without firm data and leaves one with firm data alone, without a word.
TEST(SchemaTool, DemoIfEmptyFillsOnlyAnEmptyDatabase) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo.fdb"));
    ToolRun r = tool({QStringLiteral("create"), db});
    ASSERT_EQ(r.code, 0) << r.out.toStdString();
    const auto waybills = [&] {
        db::ConnectParams p;
        p.database = db;
        auto c = db::Connection::attach(p);
        return db::scalar<int>(*c, "SELECT COUNT(*) FROM O_PAVOUT");
    };
    for (int round = 0; round < 2; ++round) {
        r = tool({QStringLiteral("demo"), db, QStringLiteral("--if-empty")});
        EXPECT_EQ(r.code, 0) << r.out.toStdString();
        EXPECT_EQ(waybills(), 10) << round;
    }
    EXPECT_EQ(r.out, QString());
    r = tool({QStringLiteral("demo"), db});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out.count(QLatin1Char('\n')), 1) << r.out.toStdString(); // one message
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Datu bāzē jau ir firmas dati"))) << r.out.toStdString();
}

namespace {
// A database as a program of schema version 3 left it.
QString version3Database(const QString& dir) {
    db::ConnectParams p;
    p.database = dir + QStringLiteral("/v3.fdb");
    p.forcedWrites = 0; // a test file: its upgrades need not wait for the disk at every commit
    auto c = db::Connection::create(p, QStringLiteral("UTF8"));
    c->executeImmediate(
        QStringLiteral("CREATE TABLE SCHEMA_VERSION (FILE_NAME VARCHAR(100) NOT NULL PRIMARY KEY, "
                       "APPLIED TIMESTAMP)"));
    c->shared().commit();
    schema::upgrade(*c, 3);
    return p.database;
}
} // namespace

// An upgrade from version 3 killed at any point of its run is finished by the next run.
TEST(SchemaTool, UpgradeKilledAnywhereInItsRunIsFinishedByTheNextRun) {
    QTemporaryDir dir;
    const QString v3 = version3Database(dir.path());
    const QString latest = QStringLiteral("Versija %1 ").arg(schema::knownVersion());
    QElapsedTimer whole;
    const QString full = dir.filePath(QStringLiteral("full.fdb"));
    ASSERT_TRUE(QFile::copy(v3, full));
    whole.start();
    ToolRun r = tool({QStringLiteral("upgrade"), full});
    const qint64 runMs = whole.elapsed();
    ASSERT_EQ(r.code, 0) << r.out.toStdString();

    // kill points spread evenly over the whole run, a few killed runs at once, each on its own copy
    const int points = 16;
    const int together = 4;
    for (int first = 1; first <= points; first += together) {
        struct Run {
            qint64 killMs;
            QString file;
            std::unique_ptr<QProcess> p;
        };
        std::vector<Run> runs;
        for (int k = first; k < first + together && k <= points; ++k) {
            Run run{runMs * k / points, dir.filePath(QStringLiteral("k%1.fdb").arg(k)),
                    std::make_unique<QProcess>()};
            EXPECT_TRUE(QFile::copy(v3, run.file));
            run.p->start(QStringLiteral(ZOVADE_DB_TOOL), {QStringLiteral("upgrade"), run.file});
            runs.push_back(std::move(run));
        }
        QElapsedTimer t;
        t.start();
        for (Run& run : runs) {
            const qint64 wait = run.killMs - t.elapsed();
            if (wait > 0) run.p->waitForFinished(int(wait));
            if (run.p->state() != QProcess::NotRunning) run.p->kill();
            run.p->waitForFinished(30000);
        }
        // the next runs, side by side as well
        for (Run& run : runs)
            run.p->start(QStringLiteral(ZOVADE_DB_TOOL), {QStringLiteral("upgrade"), run.file});
        for (Run& run : runs) {
            run.p->waitForFinished(600000);
            EXPECT_EQ(run.p->exitCode(), 0) << "killed at " << run.killMs << " ms:\n"
                                            << QString::fromUtf8(run.p->readAll()).toStdString();
            r = tool({QStringLiteral("check"), run.file});
            EXPECT_TRUE(r.out.contains(latest)) << "killed at " << run.killMs << " ms:\n"
                                                << r.out.toStdString();
            QFile::remove(run.file);
        }
    }
    // nothing of the killed runs is left beside the databases
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("full.fdb"), QStringLiteral("v3.fdb")}));
}

// A local database is not upgraded under a workstation that has it open: its work would be lost.
TEST(SchemaTool, UpgradeWaitsUntilNobodyHasTheDatabaseOpen) {
    QTemporaryDir dir;
    const QString v3 = version3Database(dir.path());
    db::ConnectParams p;
    p.database = v3;
    ToolRun r;
    {
        auto other = db::Connection::attach(p);
        r = tool({QStringLiteral("upgrade"), v3});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out,
                  QStringLiteral("Datu bāzi %1 šobrīd lieto vēl 1 pieslēgums: struktūru var atjaunot, kad "
                                 "visas darbstacijas to ir aizvērušas\n")
                      .arg(v3));
        EXPECT_EQ(schema::appliedVersion(*other), 3);
    }
    {
        // a program that has it open as the engine does, which the monitoring tables leave out
        QFile open(v3);
        ASSERT_TRUE(open.open(QIODevice::ReadOnly));
        ASSERT_EQ(::flock(open.handle(), LOCK_SH | LOCK_NB), 0);
        r = tool({QStringLiteral("upgrade"), v3});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out,
                  QStringLiteral("Datu bāzi %1 šobrīd atvērusi cita programma: struktūru var atjaunot, "
                                 "kad visas darbstacijas to ir aizvērušas\n")
                      .arg(v3));
    }
    {
        // another program holding the file alone, as an upgrade holds it for its last step: named as
        // the program it is, not as a server
        QFile open(v3);
        ASSERT_TRUE(open.open(QIODevice::ReadOnly));
        ASSERT_EQ(::flock(open.handle(), LOCK_EX | LOCK_NB), 0);
        QFile comm(QStringLiteral("/proc/self/comm"));
        ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
        r = tool({QStringLiteral("upgrade"), v3});
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out.startsWith(
            QStringLiteral("Datu bāzes failu %1 šobrīd viena pati tur atvērtu cita programma (%2, procesa "
                           "numurs %3), piemēram, tās struktūras atjaunošana")
                .arg(v3, QString::fromLocal8Bit(comm.readAll().trimmed()))
                .arg(QCoreApplication::applicationPid())))
            << r.out.toStdString();
        EXPECT_FALSE(r.out.contains(QStringLiteral("serveris"))) << r.out.toStdString();
    }
    EXPECT_EQ(schema::appliedVersion(*db::Connection::attach(p)), 3);
    r = tool({QStringLiteral("upgrade"), v3});
    EXPECT_EQ(r.code, 0) << r.out.toStdString();
}

// A new database is swept before it is moved into place: no table keeps a record version the schema
// build left behind for a clerk's first save to collect.
TEST(SchemaTool, CreateLeavesNoOldRecordVersions) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("firma.fdb"));
    const ToolRun r = tool({QStringLiteral("create"), target});
    ASSERT_EQ(r.code, 0) << r.out.toStdString();
    db::ConnectParams cp;
    cp.database = target;
    db::Connection::attach(cp); // the engine's folder and lock for this process, as the tool's
    QProcess stat;
    stat.setProcessChannelMode(QProcess::MergedChannels);
    stat.start(QStringLiteral("fbstat"), {QStringLiteral("-r"), QStringLiteral("-s"), QStringLiteral("-user"),
                                          QStringLiteral("SYSDBA"), target});
    ASSERT_TRUE(stat.waitForFinished(120000));
    const QString izvade = QString::fromUtf8(stat.readAll());
    ASSERT_TRUE(izvade.contains(QStringLiteral("RDB$PROCEDURE_PARAMETERS"))) << izvade.toStdString();
    static const QRegularExpression versijas(QStringLiteral("total versions: [1-9]"));
    EXPECT_FALSE(izvade.contains(versijas)) << izvade.toStdString();
}

// A file the server opens as its own user (firebird:firebird 0660 as Debian's server makes it) keeps its
// owner, group and mode when root upgrades it by its path: the upgraded copy that replaces it is not
// root's. The check before says the whole command that upgrades it.
TEST(SchemaTool, UpgradeByPathKeepsTheFilesOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    QTemporaryDir dir;
    const QString v3 = version3Database(dir.path());
    ToolRun r = tool({QStringLiteral("check"), v3});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains(
        QStringLiteral("Datu bāzei jāpielieto jaunākie faili: zovade-db upgrade %1\n").arg(v3)))
        << r.out.toStdString();
    const uid_t uid = 4711;
    const gid_t gid = 4712;
    ASSERT_EQ(::chown(QFile::encodeName(v3).constData(), uid, gid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(v3).constData(), 0660), 0);
    r = tool({QStringLiteral("upgrade"), v3});
    ASSERT_EQ(r.code, 0) << r.out.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(v3).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, uid);
    EXPECT_EQ(st.st_gid, gid);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    r = tool({QStringLiteral("check"), v3});
    EXPECT_EQ(r.code, 0) << r.out.toStdString();
}

// Another user than the file's owner cannot give a copy the owner's name: the upgrade by path is refused
// before anything is done, naming the server's path form, and the file stays as it was.
TEST(SchemaTool, UpgradeByPathOfAnotherUsersFileIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "running the tool as another user needs root";
    // in the machine's temporary folder: the test's own is closed to other users
    const std::unique_ptr<QTemporaryDir> mape = testlib::mapeCitamLietotajam(QStringLiteral("ipasnieks"));
    QTemporaryDir& dir = *mape;
    const QString v3 = version3Database(dir.path());
    const QString engine = dir.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(engine));
    for (const QString& m : {dir.path(), engine})
        ASSERT_EQ(::chmod(QFile::encodeName(m).constData(), 0777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(v3).constData(), 4711, 4712), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(v3).constData(), 0666), 0);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("runuser"),
            {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), QStringLiteral("env"),
             QStringLiteral("XDG_RUNTIME_DIR=") + engine, QStringLiteral("HOME=") + engine,
             testlib::programmaCitamLietotajam(QStringLiteral(ZOVADE_DB_TOOL)), QStringLiteral("upgrade"),
             v3});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(p.readAll()),
              QStringLiteral("Datu bāzes fails %1 pieder lietotājam 4711: šis lietotājs to atjaunot nevar, "
                             "nemainot faila īpašnieku. Atjaunojiet to caur serveri: zovade-db upgrade "
                             "localhost:%1 --password-env ZOVADE_PAROLE\n")
                  .arg(v3));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(v3).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 4711u);
    db::ConnectParams cp;
    cp.database = v3;
    auto c = db::Connection::attach(cp);
    EXPECT_EQ(schema::appliedVersion(*c), 3);
}

namespace {
// A firm whose current stock's indexes miss one of its 21 rows, as the engine's collection after a kill
// has left them (the indexes' own pages of before that row).
QString firmaArIsuIndeksu(const QTemporaryDir& dir) {
    const QString cels = dir.filePath(QStringLiteral("isais.fdb"));
    QFile::copy(testlib::templateDatabase(), cels);
    QFile::setPermissions(cels, QFile::ReadOwner | QFile::WriteOwner);
    const auto krajumaRindas = [](db::Connection& c, int no, int lidz) {
        auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
        db::Query q(
            c,
            QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, "
                           "2, 'F', 3)"),
            tr.get());
        for (int p = no; p <= lidz; ++p) {
            q.setParam(u"P", p);
            q.exec();
        }
    };
    testlib::IsinatIndeksus(
        cels, [&](db::Connection& c) { krajumaRindas(c, 1001, 1020); },
        [&](db::Connection& c) { krajumaRindas(c, 2000, 2000); });
    return cels;
}
} // namespace

// The check after a sweep is the program's own: it names every index that reaches other rows than its
// table and ends with 1, where the validation's count alone has called such a file sound; with
// --same-rows-as it names each table holding another number of rows than the firm's file, so a restore
// that came out emptier never takes the firm's place.
TEST(SchemaTool, CheckNamesAShortIndexAndATableWithOtherRowsThanTheFirms) {
    QTemporaryDir dir;
    const QString isais = firmaArIsuIndeksu(dir);
    const QString tuksa = dir.filePath(QStringLiteral("tuksa.fdb"));
    ASSERT_TRUE(QFile::copy(testlib::templateDatabase(), tuksa));
    QFile::setPermissions(tuksa, QFile::ReadOwner | QFile::WriteOwner);

    ToolRun r = tool({QStringLiteral("check"), isais});
    EXPECT_EQ(r.code, 1) << r.out.toStdString();
    for (const char* index : {"O_TEKATLIK_PRECE", "O_TEKATLIK_ISNODALA", "O_TEKATLIK_ATSLEGA"})
        EXPECT_TRUE(
            r.out.contains(QStringLiteral("Indekss %1 tabulā O_TEKATLIK sasniedz 20 rindas, tabulā ir 21")
                               .arg(QLatin1String(index))))
            << index << ": " << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("After a crash"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("O_KUSTIBAS"))) << r.out.toStdString();

    const struct {
        QString cels, kaFirma;
        int kods;
        QString teikts;
    } gadijumi[] = {
        {tuksa, {}, 0, QStringLiteral("Versija %1 (programma zina %1)\n").arg(schema::knownVersion())},
        {tuksa, tuksa, 0, QStringLiteral("Visās ")},
        // the emptier file against the firm's: the table it lacks rows of, with both counts
        {tuksa, isais, 1, QStringLiteral("Tabulā O_TEKATLIK ir 0 rindas, datu bāzē %1 21\n").arg(isais)},
    };
    for (const auto& g : gadijumi) {
        QStringList a{QStringLiteral("check"), g.cels};
        if (!g.kaFirma.isEmpty()) a << QStringLiteral("--same-rows-as") << g.kaFirma;
        r = tool(a);
        EXPECT_EQ(r.code, g.kods) << a.join(' ').toStdString() << ": " << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(g.teikts)) << a.join(' ').toStdString() << ": " << r.out.toStdString();
        EXPECT_FALSE(r.out.contains(QStringLiteral("Indekss"))) << r.out.toStdString();
    }
}
