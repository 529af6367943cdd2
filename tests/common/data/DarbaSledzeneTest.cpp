#include "common/data/DarbaSledzene.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/SavsServeris.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VecakaisMomentuznemums.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

QString atteikums(db::Connection& c, const QString& veids, const QString& darbs, bool firma = false) {
    try {
        DarbaSledzene s(c, QStringLiteral("OTRAIS"), veids, darbs, firma);
    } catch (const core::Error& e) {
        return e.message();
    }
    return {};
}

int turetajaSavienojums(db::Connection& c, const QString& veids) {
    auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
    return db::scalar<int>(
        c, QStringLiteral("SELECT COALESCE(SAVIENOJUMS, 0) FROM O_DARBU_TURETAJI WHERE VEIDS = :V"),
        {{QStringLiteral("V"), veids}}, 0, tr.get());
}

} // namespace

// Two workstations on one file: the second is told who runs the job and runs nothing; once the first
// is done, the second takes it.
TEST(DarbaSledzene, SecondWorkstationIsRefusedUntilTheFirstEnds) {
    testlib::TestDatabase db;
    auto otra = db.connect();
    {
        DarbaSledzene pirma(db.conn(), QStringLiteral("ADMIN"), DarbaVeidi::Sinhronizacija,
                            QStringLiteral("Datu sinhronizācija"), true);
        const QString teksts =
            atteikums(*otra, DarbaVeidi::Sinhronizacija, QStringLiteral("Datu sinhronizācija"));
        EXPECT_TRUE(teksts.startsWith(QStringLiteral("Šo darbu pašlaik veic cita darba vieta (ADMIN, kopš ")))
            << teksts.toStdString();
        EXPECT_TRUE(teksts.contains(QStringLiteral("\"Datu sinhronizācija\""))) << teksts.toStdString();
        // another whole-firm job clashes through the firm's lock and names the job that holds it
        const QString cits =
            atteikums(*otra, DarbaVeidi::DatuAttirisana, QStringLiteral("Datu attīrīšana"), true);
        EXPECT_TRUE(cits.contains(QStringLiteral("\"Datu sinhronizācija\""))) << cits.toStdString();
        // a job of its own kind that leaves the firm alone runs beside it
        EXPECT_EQ(atteikums(*otra, QStringLiteral("EDI_PASUTIJUMI"), QStringLiteral("EDI pasūtījumi")),
                  QString());
        // the holder calling another part of its own job shares its hold
        DarbaSledzene iekseja(db.conn(), QStringLiteral("ADMIN"), DarbaVeidi::Sinhronizacija,
                              QStringLiteral("Datu sinhronizācija"));
    }
    EXPECT_EQ(atteikums(*otra, DarbaVeidi::Sinhronizacija, QStringLiteral("Datu sinhronizācija"), true),
              QString());
    // the holder's own transaction never touched the shared one
    EXPECT_FALSE(db.conn().shared().inSave());
}

// A job holds its lock for as long as it runs: the hold moves between the kind's two rows as the job's
// saves end, so the engine's oldest snapshot moves on with the job (an open transaction keeps it where
// that transaction began, and the engine collects no row version replaced since), and a second
// workstation is refused all the while, whichever row holds it.
TEST(DarbaSledzene, HoldKeepsNoOldSnapshotAndStillRefuses) {
    testlib::TestDatabase db;
    auto otra = db.connect();
    const int gaida = DarbaSledzene::gaidaGonesTuretajuS();
    DarbaSledzene::gaidaGonesTuretajuS() = 1;
    const auto monitorings = [&](const char* kolonna) {
        return testlib::monitoringaSkaitlis(*otra, kolonna);
    };
    {
        DarbaSledzene s(db.conn(), QStringLiteral("ADMIN"), DarbaVeidi::Parrekins,
                        QStringLiteral("Pārrēķins"), true);
        const qint64 sakums = monitorings("MON$NEXT_TRANSACTION");
        int atteikts = 0;
        // the job's units: a save every tenth of a second for three seconds
        for (int i = 0; i < 30; ++i) {
            {
                db::SaveScope save(db.conn());
                db::scalar<int>(db.conn(), QStringLiteral("SELECT COUNT(*) FROM O_DARBU_TURETAJI"));
                save.commit();
            }
            if (i % 4 == 3)
                atteikts += atteikums(*otra, DarbaVeidi::Parrekins, QStringLiteral("Pārrēķins"))
                                .startsWith(QStringLiteral("Šo darbu pašlaik veic cita darba vieta (ADMIN"));
            QThread::msleep(100);
        }
        EXPECT_EQ(atteikts, 7);
        EXPECT_GT(monitorings("MON$OLDEST_SNAPSHOT"), sakums)
            << "the lock's transaction keeps the oldest snapshot where the job began";
    }
    DarbaSledzene::gaidaGonesTuretajuS() = gaida;
    EXPECT_EQ(atteikums(*otra, DarbaVeidi::Parrekins, QStringLiteral("Pārrēķins"), true), QString());
}

// A holder that has started nothing for a while (a workstation cut from the network looks so until the
// server notices) is named with the time it last started work, its latest transaction.
TEST(DarbaSledzene, RefusalSaysSinceWhenTheHolderIsSilent) {
    testlib::TestDatabase db;
    auto otra = db.connect();
    DarbaSledzene pirma(db.conn(), QStringLiteral("ADMIN"), DarbaVeidi::Parrekins,
                        QStringLiteral("Pārrēķins"));
    QThread::msleep(1100);
    auto darbs = db.conn().newTransaction(db::Transaction::Kind::ReadCommitted);
    db::scalar<int>(db.conn(), QStringLiteral("SELECT 1 FROM RDB$DATABASE"), {}, 0, darbs.get());
    const int turetajs = turetajaSavienojums(*otra, DarbaVeidi::Parrekins);
    ASSERT_GT(turetajs, 0);
    QDateTime pedejais, pirmais;
    {
        auto tr = otra->newTransaction(db::Transaction::Kind::ReadCommitted);
        db::Query q(
            *otra,
            QStringLiteral("SELECT MAX(MON$TIMESTAMP), MIN(MON$TIMESTAMP) FROM MON$TRANSACTIONS WHERE "
                           "MON$ATTACHMENT_ID = :A"),
            tr.get());
        q.setParam(u"A", turetajs);
        q.open();
        pedejais = q.field(0).asDateTime();
        pirmais = q.field(1).asDateTime();
    }
    const QString laiks = pedejais.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    ASSERT_NE(laiks, pirmais.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))); // not the lock's own start
    const QString teksts = atteikums(*otra, DarbaVeidi::Parrekins, QStringLiteral("Pārrēķins"));
    // the embedded engine: no server, no network between the workstations on its file
    EXPECT_TRUE(teksts.contains(
        QStringLiteral(". Tā jaunu darbu pēdējo reizi sāka %1 (pirms 0 min). Pagaidiet").arg(laiks)))
        << teksts.toStdString();
    // an attachment at rest, with no transaction or statement the monitoring tables could date: no time
    // is told, and none made up
    auto mierigs = db::Connection::attach(db.params());
    {
        db::SaveScope s(*otra);
        db::Query q(*otra,
                    QStringLiteral("UPDATE O_DARBU_TURETAJI SET SAVIENOJUMS = (SELECT MAX(MON$ATTACHMENT_ID) "
                                   "FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0) WHERE VEIDS = :V"));
        q.setParam(u"V", DarbaVeidi::Parrekins);
        q.exec();
        s.commit();
    }
    const int gaida = DarbaSledzene::gaidaGonesTuretajuS();
    DarbaSledzene::gaidaGonesTuretajuS() = 1;
    const QString bezLaika = atteikums(*otra, DarbaVeidi::Parrekins, QStringLiteral("Pārrēķins"));
    DarbaSledzene::gaidaGonesTuretajuS() = gaida;
    EXPECT_TRUE(bezLaika.startsWith(QStringLiteral("Šo darbu pašlaik veic cita darba vieta (ADMIN, kopš ")))
        << bezLaika.toStdString();
    EXPECT_TRUE(bezLaika.endsWith(QStringLiteral(". Pagaidiet, līdz tas beigsies, un mēģiniet vēlreiz.")))
        << bezLaika.toStdString();
    EXPECT_FALSE(bezLaika.contains(QStringLiteral("pēdējo reizi"))) << bezLaika.toStdString();
}

// The child: takes the lock on the parent's database and holds it until it is killed.
TEST(DarbaSledzeneBerns, HoldsUntilKilled) {
    const QString cels = qEnvironmentVariable("ZOVADE_SLEDZENE_DB");
    if (cels.isEmpty()) GTEST_SKIP() << "run by the kill tests as their second process";
    db::ConnectParams p;
    p.database = cels;
    p.password = qEnvironmentVariable("ZOVADE_SLEDZENE_PAROLE");
    p.charset = QStringLiteral("UTF8");
    auto c = db::Connection::attach(p);
    DarbaSledzene s(*c, QStringLiteral("BERNS"), DarbaVeidi::DatuAttirisana,
                    QStringLiteral("Datu attīrīšana"), true);
    for (;;)
        QThread::msleep(100);
}

namespace {

// A workstation killed while it holds the lock: while it lives the next one is refused and told who
// holds it; once it is killed, the engine frees the hold with the dead connection and the next
// workstation takes the job over within seconds.
void nogalinataTuretajaParnemsana(const db::ConnectParams& p) {
    testlib::NogalinamsBerns berns(QStringLiteral("DarbaSledzeneBerns.HoldsUntilKilled"),
                                   {{QStringLiteral("ZOVADE_SLEDZENE_DB"), p.database},
                                    {QStringLiteral("ZOVADE_SLEDZENE_PAROLE"), p.password}});
    auto otra = db::Connection::attach(p);
    bool atteica = false;
    ASSERT_TRUE(berns.nogalinatKad([&] {
        if (turetajaSavienojums(*otra, DarbaVeidi::DatuAttirisana) == 0) return false;
        const QString t =
            atteikums(*otra, DarbaVeidi::DatuAttirisana, QStringLiteral("Datu attīrīšana"), true);
        atteica = t.contains(QStringLiteral("(BERNS, kopš "));
        return atteica;
    })) << berns.izvade();
    EXPECT_TRUE(atteica);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(atteikums(*otra, DarbaVeidi::DatuAttirisana, QStringLiteral("Datu attīrīšana"), true),
              QString());
    EXPECT_LT(t.elapsed(), 12000);
}

} // namespace

TEST(DarbaSledzene, KilledHolderIsTakenOverOnTheEmbeddedEngine) {
    testlib::TestDatabase db;
    nogalinataTuretajaParnemsana(db.params());
}

// Through the server, as a firm's workstations meet.
TEST(DarbaSledzene, KilledHolderIsTakenOverThroughTheServer) {
    testlib::ServerDatabase serveris(QStringLiteral("sledzene"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    nogalinataTuretajaParnemsana(serveris.params());
}

// A run stopped after its copy, as the next workstation hears of it: on the embedded engine the file is
// its path; through the server it is the path the server itself names, and the server apart, never the
// connection string, and so is a copy the server made; a copy on a workstation's own disk is named with
// the computer that made it.
TEST(DarbaSledzene, AnUnfinishedRunNamesTheFileWhereTheAdministratorReplacesIt) {
    testlib::ServerDatabase serveris(QStringLiteral("nepabeigts"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    testlib::TestDatabase lokala;
    const QString kopija = QStringLiteral("/srv/kopijas/ARH2026.FDB");
    const auto zina = [&](const db::ConnectParams& p, const QString& kopija) {
        auto c = db::Connection::attach(p);
        {
            DarbaSledzene s(*c, QStringLiteral("ADMIN"), DarbaVeidi::DatuAttirisana,
                            QStringLiteral("Datu attīrīšana"), true);
            s.atzimetSakumu(kopija, QStringLiteral("Datu attīrīšana uz 01.01.2026"));
            s.nepabeigtsArApturot();
        }
        auto otra = db::Connection::attach(p);
        const QStringList r = NepabeigtoDarbuZinas(*otra);
        return r.size() == 1 ? r.first() : r.join(QLatin1Char('|'));
    };
    const QString sakums =
        QStringLiteral("Datu attīrīšana uz 01.01.2026 netika pabeigta: palaidiet to vēlreiz\nJa datu bāze ir "
                       "bojāta (pēc sweep tās pārbaude gfix -v -full atrod kļūdas vai to nevar atvērt), "
                       "atgriezieties pie kopijas, kas izveidota pirms darba: kad visas darba vietas ir "
                       "izgājušas, ");
    const QString beigas = QStringLiteral(", tad palaidiet darbu vēlreiz. Pēc kopijas izveides saglabātie "
                                          "dokumenti jāievada vēlreiz.");
    EXPECT_EQ(zina(lokala.params(), kopija),
              sakums +
                  QStringLiteral("aizstājiet datu bāzes failu %1 ar kopiju %2").arg(lokala.path(), kopija) +
                  beigas);
    auto c = db::Connection::attach(serveris.params());
    const QString failsServeri =
        db::scalar<QString>(*c, QStringLiteral("SELECT MON$DATABASE_NAME FROM MON$DATABASE")).trimmed();
    const QString adrese = db::serverAddress(serveris.params().database).host;
    ASSERT_TRUE(adrese.startsWith(QStringLiteral("127."))) << adrese.toStdString();
    EXPECT_EQ(zina(serveris.params(), kopija),
              sakums +
                  QStringLiteral("aizstājiet datu bāzes failu %1 serverī %2 ar kopiju %3 datorā %4")
                      .arg(failsServeri, adrese, kopija, QSysInfo::machineHostName()) +
                  beigas);
    EXPECT_EQ(zina(serveris.params(), QStringLiteral("%1/3050:%2").arg(adrese, kopija)),
              sakums +
                  QStringLiteral("aizstājiet datu bāzes failu %1 serverī %2 ar kopiju %3 serverī %2")
                      .arg(failsServeri, adrese, kopija) +
                  beigas);
}

namespace {

// The README's lines that end a stopped workstation's connection on the server.
QString readmeAtbrivosana() {
    QFile f(qEnvironmentVariable("ZOVADE_SOURCE_DIR") + QStringLiteral("/README.md"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString teksts = QString::fromUtf8(f.readAll());
    const qsizetype nodala =
        teksts.indexOf(QStringLiteral("\n## A workstation stopped while holding a job\n"));
    if (nodala < 0) return {};
    const qsizetype no = teksts.indexOf(QStringLiteral("```sh\n"), nodala);
    const qsizetype lidz = teksts.indexOf(QStringLiteral("\n```\n"), no);
    if (no < 0 || lidz < 0) return {};
    return teksts.mid(no + 6, lidz - no - 6);
}

} // namespace

// A workstation stopped (a hung computer) while it holds a whole-firm job keeps its connection, and so
// the job: the refusal names that connection and the README's way to end it, and the README's lines,
// run as written, free the job for the workstation that was refused.
TEST(DarbaSledzene, AStoppedHoldersJobIsFreedByTheReadmesLines) {
    testlib::SavsServeris s;
    ASSERT_TRUE(s.gatavs) << s.kludas.toStdString();
    const db::ConnectParams p = s.datuBaze(QStringLiteral("apturets.fdb"));
    ASSERT_FALSE(p.database.isEmpty());
    const QString fails = p.database.section(QLatin1Char(':'), 1);

    QProcess turetajs;
    turetajs.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZOVADE_SLEDZENE_DB"), p.database);
    env.insert(QStringLiteral("ZOVADE_SLEDZENE_PAROLE"), p.password);
    turetajs.setProcessEnvironment(env);
    turetajs.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=DarbaSledzeneBerns.HoldsUntilKilled")});
    ASSERT_TRUE(turetajs.waitForStarted());
    auto otra = db::Connection::attach(p);
    QElapsedTimer gaida;
    gaida.start();
    while (turetajaSavienojums(*otra, DarbaVeidi::DatuAttirisana) == 0 && gaida.elapsed() < 30000)
        QThread::msleep(20);
    const int savienojums = turetajaSavienojums(*otra, DarbaVeidi::DatuAttirisana);
    ASSERT_GT(savienojums, 0) << turetajs.readAll().toStdString();
    ::kill(pid_t(turetajs.processId()), SIGSTOP);

    const int gaidit = DarbaSledzene::gaidaGonesTuretajuS();
    DarbaSledzene::gaidaGonesTuretajuS() = 1; // the holder is alive: no wait tells more
    const QString teksts =
        atteikums(*otra, DarbaVeidi::DatuAttirisana, QStringLiteral("Datu attīrīšana"), true);
    DarbaSledzene::gaidaGonesTuretajuS() = gaidit;
    EXPECT_TRUE(teksts.contains(QStringLiteral("(BERNS, kopš "))) << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(
        QStringLiteral("Ja šī darba vieta ir apstājusies (dators nereaģē), administrators var beigt tās "
                       "savienojumu serverī (MON$ATTACHMENT_ID %1), kā teikts README nodaļā \"A workstation "
                       "stopped while holding a job\".")
            .arg(savienojums)))
        << teksts.toStdString();
    // a stopped holder is never freed by the server on its own: the refusal promises no minutes
    EXPECT_TRUE(teksts.contains(QStringLiteral("Darbs atbrīvosies, kad beigsies tās savienojums ar serveri: "
                                               "kad tās programma tiks aizvērta vai, ja dators ir atslēgts")))
        << teksts.toStdString();
    EXPECT_FALSE(teksts.contains(QStringLiteral("dažās minūtēs"))) << teksts.toStdString();

    QString rindas = readmeAtbrivosana();
    ASSERT_TRUE(rindas.contains(QStringLiteral("localhost/3050:/srv/zovade/FIRMA.FDB")) &&
                rindas.contains(QStringLiteral("= 1234;")))
        << rindas.toStdString();
    rindas.replace(QStringLiteral("localhost/3050:/srv/zovade/FIRMA.FDB"),
                   QStringLiteral("localhost/%1:%2").arg(s.ports).arg(fails));
    rindas.replace(QStringLiteral("= 1234;"), QStringLiteral("= %1;").arg(savienojums));
    QProcessEnvironment admin = QProcessEnvironment::systemEnvironment();
    admin.insert(QStringLiteral("ZOVADE_PAROLE"), s.parole);
    int kods = -1;
    const QString izvade = testlib::palaistBash(rindas, admin, &kods);
    EXPECT_EQ(kods, 0) << izvade.toStdString();

    QElapsedTimer t;
    t.start();
    EXPECT_EQ(atteikums(*otra, DarbaVeidi::DatuAttirisana, QStringLiteral("Datu attīrīšana"), true),
              QString());
    EXPECT_LT(t.elapsed(), 12000);
    ::kill(pid_t(turetajs.processId()), SIGKILL);
    ::kill(pid_t(turetajs.processId()), SIGCONT);
    turetajs.waitForFinished(30000);
}
