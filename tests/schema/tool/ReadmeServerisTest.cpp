#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "schema/tool/Schema.h"
#include "schema/tool/Vardnica.h"
#include "tests/schema/tool/ReadmeAizstajeji.h"
#include "tests/testlib/SavsServeris.h"
#include "tests/testlib/TestDatabase.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The shell blocks of a section of the README, in their order, as one script.
QString sadala(const QString& virsraksts = QStringLiteral("## Several workstations on one server database")) {
    QFile f(qEnvironmentVariable("ZOVADE_SOURCE_DIR") + QStringLiteral("/README.md"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString teksts = QString::fromUtf8(f.readAll());
    const qsizetype no = teksts.indexOf(virsraksts);
    const qsizetype lidz = teksts.indexOf(QStringLiteral("\n## "), no + 1);
    if (no < 0) return {};
    const QStringList rindas = teksts.mid(no, lidz - no).split(QLatin1Char('\n'));
    QString skripts;
    bool bloka = false;
    for (const QString& r : rindas) {
        if (r.startsWith(QLatin1String("```"))) {
            bloka = r == QLatin1String("```sh");
            continue;
        }
        if (bloka) skripts += r + QLatin1Char('\n');
    }
    return skripts;
}

struct Palaists {
    int kods = -1;
    QString izvade;
};

Palaists palaist(const QString& skripts, const QByteArray& ievade, const QProcessEnvironment& papildus = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), QFileInfo(QStringLiteral(ZOVADE_DB_TOOL)).absolutePath() +
                                           QLatin1Char(':') + env.value("PATH"));
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));
    env.insert(papildus);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"),
            {QStringLiteral("-euo"), QStringLiteral("pipefail"), QStringLiteral("-c"), skripts});
    p.write(ievade);
    p.closeWriteChannel();
    p.waitForFinished(600000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// The address the workstations reach the server at: a loopback address other than 127.0.0.1, which a
// server bound to "localhost" refuses as it refuses another computer, so the test reaches no address but
// the machine's own loopback.
const char* const kTiklaAdrese = "127.0.0.2";

// An IPv4 address of /proc/net/tcp ("0200007F") or /proc/net/tcp6 (mapped: "0000000000000000FFFF0000
// 0200007F") as text; empty for an IPv6 one.
QString procAdrese(const QByteArray& hex) {
    if (hex.size() == 32 && !hex.startsWith("0000000000000000FFFF0000")) return {};
    bool ok = false;
    in_addr a{};
    a.s_addr = hex.right(8).toUInt(&ok, 16); // the kernel prints the address as it lies in memory
    char buf[INET_ADDRSTRLEN] = {};
    return ok ? QString::fromLatin1(::inet_ntop(AF_INET, &a, buf, sizeof buf)) : QString();
}

// The server's side of the open connection from the workstation's `klientaPorts` to `port`: the address
// the workstation reached it at, and whether the kernel's keepalive timer runs on it once its last answer
// is acknowledged (until then the timer is the one of the data in flight).
struct ServeraPuse {
    QString adrese;
    bool turDzivu = false;
};
ServeraPuse serveraPuse(int port, int klientaPorts) {
    ServeraPuse r;
    for (int reize = 0; reize < 50; ++reize) {
        for (const char* fails : {"/proc/net/tcp", "/proc/net/tcp6"}) {
            QFile f(QString::fromLatin1(fails));
            if (!f.open(QIODevice::ReadOnly)) continue;
            for (const QByteArray& rinda : f.readAll().split('\n')) {
                // sl local rem st tx:rx tr:when ...; 01 established, timer 2 keepalive
                const QList<QByteArray> l = rinda.simplified().split(' ');
                if (l.size() < 6 || l[3] != "01" || l[1].split(':').value(1).toInt(nullptr, 16) != port ||
                    l[2].split(':').value(1).toInt(nullptr, 16) != klientaPorts)
                    continue;
                r.adrese = procAdrese(l[1].split(':').value(0));
                r.turDzivu = l[5].startsWith("02:");
            }
        }
        if (r.turDzivu) break;
        QThread::msleep(100);
    }
    return r;
}

// A Firebird server of the test's own (scripts/fbserver under a folder of the test), on a free port, with
// the firebird.conf at `conf`: Debian's own as installed, which the README then edits.
struct PrivatsServeris {
    QTemporaryDir mape;
    int ports = testlib::brivsPorts();
    QString conf = mape.filePath(QStringLiteral("firebird.conf"));
    QString parole = QStringLiteral("readme-test");
    QProcessEnvironment vide() const {
        QProcessEnvironment e;
        e.insert(QStringLiteral("FBSERVER"),
                 qEnvironmentVariable("ZOVADE_SOURCE_DIR") + QStringLiteral("/scripts/fbserver"));
        e.insert(QStringLiteral("TMPDIR"), mape.path());
        e.insert(QStringLiteral("ZOVADE_TEST_SERVER_PORT"), QString::number(ports));
        e.insert(QStringLiteral("ZOVADE_TEST_SERVER_PASSWORD"), parole);
        e.insert(QStringLiteral("ZOVADE_FBSERVER_CONF"), conf);
        return e;
    }
    QString datuMape() const { return mape.filePath(QStringLiteral("zovade-fbserver/db")); }
    Palaists iedarbinat() { return palaist(QStringLiteral("\"$FBSERVER\" start"), {}, vide()); }
    ~PrivatsServeris() { palaist(QStringLiteral("\"$FBSERVER\" stop"), {}, vide()); }
};

} // namespace

// The README's server set-up run as written on a server that Debian's firebird.conf leaves listening on
// the loopback only: before it, the server's own check says so and a workstation reaching the machine at
// an address other than localhost's is told which server and port refused it; after it, that workstation
// works, and the server watches its connection with the kernel's keepalive. The server's address, port and
// folders and the owner's name stand in for the README's; the passwords come on the standard input as typed,
// the server's restart restarts the test's own server, and the kernel settings are tried in a network
// namespace of their own, so the machine's stay as they are.
TEST(ReadmeServeris, TheServerSectionRunsAsWrittenAndWorkstationsReachIt) {
    PrivatsServeris s;
    const QString debiana = QFileInfo(QStringLiteral("/etc/firebird/3.0/firebird.conf")).canonicalFilePath();
    ASSERT_TRUE(QFile::copy(debiana, s.conf)) << debiana.toStdString();
    {
        QFile f(s.conf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(f.readAll().contains("\nRemoteBindAddress = localhost\n"))
            << "the server's configuration is not as Debian installs it";
    }
    Palaists r = s.iedarbinat();
    ASSERT_EQ(r.kods, 0) << r.izvade.toStdString();
    const QString mape = s.datuMape() + QStringLiteral("/readme");
    ASSERT_TRUE(QDir().mkpath(mape));
    const QString uzServera = QStringLiteral("localhost/%1:").arg(s.ports);
    const QString adrese = QString::fromLatin1(kTiklaAdrese);
    const QString caurTiklu = QStringLiteral("%1/%2:").arg(adrese).arg(s.ports);
    QProcessEnvironment parole;
    parole.insert(QStringLiteral("ZP"), s.parole);

    // as Debian leaves it: the check on the server warns, a workstation is refused with a word of why
    r = palaist(QStringLiteral("zovade-db check %1%2/FIRMA.FDB --password-env ZP").arg(uzServera, mape), {},
                parole);
    EXPECT_EQ(r.kods, 1) << r.izvade.toStdString(); // no database yet
    EXPECT_TRUE(r.izvade.contains(
        QStringLiteral("Firebird serveris klausās tikai šī datora iekšējā adresē (127.0.0.1, ports %1): citi "
                       "datori tam pieslēgties nevar. Lai tas klausītos tīklā, failā "
                       "/etc/firebird/3.0/firebird.conf rindas \"RemoteBindAddress = localhost\" sākumā "
                       "ielieciet #, pārstartējiet serveri (sudo systemctl restart firebird3.0) un ugunsmūrī "
                       "atļaujiet TCP portu %1.")
            .arg(s.ports)))
        << r.izvade.toStdString();
    db::ConnectParams darbstacija;
    darbstacija.database = caurTiklu + mape + QStringLiteral("/FIRMA.FDB");
    darbstacija.password = s.parole;
    darbstacija.charset = QStringLiteral("UTF8");
    try {
        db::Connection::attach(darbstacija);
        ADD_FAILURE() << "a server on the loopback only was reached at " << adrese.toStdString();
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral(
                "Nevaru pieslēgties datu bāzes serverim %1, TCP portam %2. "
                "Pārbaudiet, vai serveris ir ieslēgts un Firebird tajā darbojas, vai tas klausās "
                "tīklā, ne tikai uz 127.0.0.1 (firebird.conf: RemoteBindAddress), un vai ugunsmūris "
                "atļauj TCP portu %2.")
                .arg(adrese)
                .arg(s.ports)))
            << e.message().toStdString();
    }

    QString skripts = sadala();
    ASSERT_TRUE(skripts.contains(QStringLiteral("zovade-db create"))) << skripts.toStdString();
    ASSERT_TRUE(skripts.contains(QStringLiteral("/etc/firebird/3.0/firebird.conf"))) << skripts.toStdString();
    const QString ipasnieks =
        QStringLiteral("IPASNIEKS") + QString::number(QCoreApplication::applicationPid());
    skripts.replace(QStringLiteral("localhost/3050:"), uzServera)
        .replace(QStringLiteral("/srv/zovade"), mape)
        .replace(QStringLiteral("/etc/firebird/3.0/firebird.conf"), s.conf)
        .replace(QStringLiteral("/etc/sysctl.d/"), s.mape.path() + QLatin1Char('/'))
        .replace(QStringLiteral("IPASNIEKS"), ipasnieks);
    skripts.prepend(QStringLiteral("sudo() { \"$@\"; }\n"
                                   "systemctl() { [ \"$*\" = 'restart firebird3.0' ]; \"$FBSERVER\" stop; "
                                   "\"$FBSERVER\" start >/dev/null; }\n"
                                   "sysctl() { unshare -n sysctl \"$@\"; }\n"));
    r = palaist(skripts, (s.parole + QStringLiteral("\nipasnieka parole\n")).toUtf8(), s.vide());
    EXPECT_EQ(r.kods, 0) << r.izvade.toStdString();
    EXPECT_TRUE(
        r.izvade.contains(QStringLiteral("Versija %1 (programma zina %1)").arg(schema::knownVersion())))
        << r.izvade.toStdString();
    EXPECT_TRUE(r.izvade.contains(QStringLiteral("net.ipv4.tcp_keepalive_time = 60")))
        << r.izvade.toStdString();
    EXPECT_FALSE(r.izvade.contains(QStringLiteral("klausās tikai"))) << r.izvade.toStdString();

    // both databases whole, each with the builder's dictionary, the second one its owner's, reached by a
    // workstation through an address other than localhost's
    for (const char* fails : {"FIRMA.FDB", "VEIKALS.FDB"}) {
        db::ConnectParams p = darbstacija;
        p.database = caurTiklu + mape + QLatin1Char('/') + QLatin1String(fails);
        auto c = db::Connection::attach(p);
        EXPECT_TRUE(schema::pendingFiles(*c).isEmpty()) << fails;
        EXPECT_TRUE(schema::hasDictionary(*c)) << fails;
        EXPECT_EQ(db::scalar<QString>(*c, QStringLiteral("SELECT TRIM(MON$OWNER) FROM MON$DATABASE")),
                  QLatin1String(fails) == QLatin1String("FIRMA.FDB") ? QStringLiteral("SYSDBA") : ipasnieks);
        const QString no = db::scalar<QString>(
            *c, QStringLiteral("SELECT MON$REMOTE_ADDRESS FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = "
                               "CURRENT_CONNECTION"));
        // "address/port" of the workstation's end, on the loopback; the server's end of that very
        // connection is the address a server on "localhost" refused above
        EXPECT_TRUE(no.startsWith(QLatin1String("127."))) << no.toStdString();
        const ServeraPuse puse = serveraPuse(s.ports, no.section(QLatin1Char('/'), 1).toInt());
        EXPECT_EQ(puse.adrese, adrese) << no.toStdString();
        EXPECT_TRUE(puse.turDzivu) << "the server's socket has no keepalive";
    }

    // the recovery after a crash, as written: a sweep, then a validation that finds nothing; then the
    // return to a data reduction's archive copy (a backup restored as a database, as the reduction
    // makes it), the server letting the file go first; the copy takes the firm's file's owner, group and mode
    QProcessEnvironment vide = s.vide();
    vide.insert(QStringLiteral("ZOVADE_PAROLE"), s.parole);
    const QString firma = uzServera + mape + QStringLiteral("/FIRMA.FDB");
    const QString kopija = mape + QStringLiteral("/ARH2026.FDB");
    r = palaist(QStringLiteral("ISC_PASSWORD=\"$ZOVADE_PAROLE\" gbak -user SYSDBA -b %1 stdout | "
                               "ISC_PASSWORD=\"$ZOVADE_PAROLE\" gbak -user SYSDBA -c stdin %2%3")
                    .arg(firma, uzServera, kopija),
                {}, vide);
    ASSERT_EQ(r.kods, 0) << r.izvade.toStdString();
    // the firm's file as Debian's server keeps it (its group may read and write it), the copy private to
    // the one who made it, as the reduction makes it; root gives the firm's file an owner of its own
    const QByteArray firmasFails = QFile::encodeName(mape + QStringLiteral("/FIRMA.FDB"));
    ASSERT_EQ(::chmod(firmasFails.constData(), 0660), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(kopija).constData(), 0600), 0);
    if (::geteuid() == 0) ASSERT_EQ(::chown(firmasFails.constData(), 4242, 4243), 0);
    struct stat bija {};
    ASSERT_EQ(::stat(firmasFails.constData(), &bija), 0);

    // the backup lines first, as the server ran them before the crash: the first workstation's key is
    // kept with the backups; the crash then takes the workstation's own (this test's folder is both the
    // server's home and the workstation's)
    QTemporaryDir majas;
    const QString programma = majas.filePath(QStringLiteral("zovade/build/app"));
    const QString atslega = programma + QStringLiteral("/Kalnavo.instalacija.atslega");
    const QString kopijas = majas.filePath(QStringLiteral("zovade-kopijas"));
    ASSERT_TRUE(QDir().mkpath(programma));
    const QByteArray atslegasBaiti(32, '\x5a');
    {
        QFile k(atslega);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        k.write(atslegasBaiti);
        k.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString kopesana = readme::sadalasBloks(QStringLiteral("## Backups"), QStringLiteral("gbak -b"));
    ASSERT_TRUE(kopesana.contains(QStringLiteral("Kalnavo.instalacija.atslega"))) << kopesana.toStdString();
    kopesana.replace(QStringLiteral("localhost/3050:"), uzServera)
        .replace(QStringLiteral("/srv/zovade"), mape)
        .replace(QStringLiteral("~/zovade-kopijas"), kopijas);
    const QString apvalks = QStringLiteral("umask 022\nscp() { cp \"$1\" \"${2#*:}\" \"$3\"; }\ncd ") +
                            majas.path() + QLatin1Char('\n');
    r = palaist(apvalks + kopesana, {}, vide);
    ASSERT_EQ(r.kods, 0) << r.izvade.toStdString();
    ASSERT_TRUE(QFile::remove(atslega));
    // the copy may have come through a medium that kept no mode
    ASSERT_TRUE(QFile::setPermissions(kopijas + QStringLiteral("/Kalnavo.instalacija.atslega"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther));

    QString atjaunosana = sadala(QStringLiteral("## After a crash"));
    ASSERT_TRUE(atjaunosana.contains(QStringLiteral("-sweep"))) << atjaunosana.toStdString();
    ASSERT_TRUE(atjaunosana.contains(QStringLiteral("ARH2026.FDB"))) << atjaunosana.toStdString();
    ASSERT_TRUE(atjaunosana.contains(QStringLiteral("Kalnavo.instalacija.atslega")))
        << atjaunosana.toStdString();
    atjaunosana.replace(QStringLiteral("localhost/3050:"), uzServera)
        .replace(QStringLiteral("/srv/zovade"), mape);
    // the workstation's lines reach the server's home over scp, as the server's own reach its files
    r = palaist(apvalks + atjaunosana, {}, vide);
    EXPECT_EQ(r.kods, 0) << r.izvade.toStdString();
    // nothing said but the program's own check finding the files whole
    for (const QString& rinda : r.izvade.trimmed().split(QLatin1Char('\n')))
        EXPECT_TRUE(rinda.startsWith(QLatin1String("Versija ")) || rinda.startsWith(QStringLiteral("Visās ")))
            << "[" << rinda.toStdString() << "] in " << r.izvade.toStdString();
    EXPECT_TRUE(QFileInfo::exists(mape + QStringLiteral("/FIRMA.FDB.bojats")));
    // the key is back where the workstation reads it, the same key, readable by its owner only
    {
        QFile k(atslega);
        ASSERT_TRUE(k.open(QIODevice::ReadOnly)) << "the restore lines gave no key back";
        EXPECT_EQ(k.readAll(), atslegasBaiti);
        EXPECT_EQ(k.permissions() & ~(QFileDevice::ExeOwner | QFileDevice::ExeUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                      QFileDevice::WriteUser)
            << "the key given back may be read by others";
    }
    struct stat ir {};
    ASSERT_EQ(::stat(firmasFails.constData(), &ir), 0);
    EXPECT_EQ(ir.st_mode & 07777, bija.st_mode & 07777)
        << "the copy in the firm's place has mode " << std::oct << (ir.st_mode & 07777)
        << ", the firm's file had " << (bija.st_mode & 07777);
    EXPECT_EQ(ir.st_uid, bija.st_uid) << "the copy in the firm's place is not of the firm's file's owner";
    EXPECT_EQ(ir.st_gid, bija.st_gid) << "the copy in the firm's place is not of the firm's file's group";
    db::ConnectParams p = darbstacija;
    p.database = firma;
    auto c = db::Connection::attach(p);
    EXPECT_TRUE(schema::pendingFiles(*c).isEmpty());
    EXPECT_TRUE(schema::hasDictionary(*c)) << "the copy is the firm's database whole";
}

// The README's backup lines as written, in a shell whose umask lets every user read what it writes: the
// backup and the key copy beside it are readable by their owner only.
TEST(ReadmeServeris, TheBackupLinesWriteABackupOnlyItsOwnerReads) {
    const QString serveris = qEnvironmentVariable("ZOVADE_TEST_SERVER");
    ASSERT_FALSE(serveris.isEmpty()) << "run through scripts/test, which starts the server";
    const QString parole = qEnvironmentVariable("ZOVADE_TEST_SERVER_PASSWORD");
    const QString mape = qEnvironmentVariable("ZOVADE_TEST_SERVER_DIR");
    const QString vards = QStringLiteral("/kopija-%1.fdb").arg(QCoreApplication::applicationPid());
    db::ConnectParams p;
    p.database = serveris + QLatin1Char(':') + mape + vards;
    p.password = parole;
    p.charset = QStringLiteral("UTF8");
    db::Connection::create(p, QStringLiteral("UTF8")).reset();
    QTemporaryDir vieta;
    const QString programma = vieta.filePath(QStringLiteral("zovade/build/app"));
    ASSERT_TRUE(QDir().mkpath(programma));
    {
        QFile k(programma + QStringLiteral("/Kalnavo.instalacija.atslega"));
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        k.write("atslega");
        k.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString skripts = readme::sadalasBloks(QStringLiteral("## Backups"), QStringLiteral("gbak -b"));
    ASSERT_TRUE(skripts.contains(QStringLiteral("gbak -b"))) << skripts.toStdString();
    ASSERT_TRUE(skripts.contains(QStringLiteral("Kalnavo.instalacija.atslega"))) << skripts.toStdString();
    const QString kopijas = vieta.filePath(QStringLiteral("kopijas"));
    skripts.replace(QStringLiteral("localhost/3050:/srv/zovade/FIRMA.FDB"), p.database)
        .replace(QStringLiteral("~/zovade-kopijas"), kopijas);
    // the umask most machines start a shell with; the first workstation is this machine's folder
    skripts.prepend(QStringLiteral("umask 022\nscp() { cp \"$1\" \"${2#first-pc:}\" \"$3\"; }\ncd ") +
                    vieta.path() + QLatin1Char('\n'));
    QProcessEnvironment vide;
    vide.insert(QStringLiteral("ZOVADE_PAROLE"), parole);
    const Palaists r = palaist(skripts, {}, vide);
    EXPECT_EQ(r.kods, 0) << r.izvade.toStdString();
    const QFileInfoList faili = QDir(kopijas).entryInfoList(QDir::Files);
    ASSERT_EQ(faili.size(), 2) << r.izvade.toStdString();
    const QFileDevice::Permissions tikaiIpasniekam =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    for (const QFileInfo& f : faili)
        EXPECT_EQ(f.permissions() & ~(QFileDevice::ExeOwner | QFileDevice::ExeUser), tikaiIpasniekam)
            << f.fileName().toStdString() << " may be read by others";
    const QFileInfo mapesTiesibas(kopijas);
    EXPECT_FALSE(mapesTiesibas.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup));
    QFile::remove(mape + vards);
}

// Without a password, or with one the server refuses, the tool says which credentials it used and how
// to give others; an upgrade through the server waits until no other workstation is attached.
TEST(ReadmeServeris, CredentialsAreNamedAndAnUpgradeWaitsForTheWorkstations) {
    const QString serveris = qEnvironmentVariable("ZOVADE_TEST_SERVER");
    ASSERT_FALSE(serveris.isEmpty()) << "run through scripts/test, which starts the server";
    const QString parole = qEnvironmentVariable("ZOVADE_TEST_SERVER_PASSWORD");
    const QString mape = qEnvironmentVariable("ZOVADE_TEST_SERVER_DIR");
    const QString cels =
        serveris + QStringLiteral(":%1/vecs-%2.fdb").arg(mape).arg(QCoreApplication::applicationPid());
    Palaists r = palaist(QStringLiteral("zovade-db check ") + cels, {});
    EXPECT_EQ(r.kods, 1);
    EXPECT_EQ(
        r.izvade,
        QStringLiteral("Serverim nav dota lietotāja SYSDBA parole (nav ne --password-env, ne ISC_PASSWORD). "
                       "Citu lietotāju dod ar --user LIETOTĀJS, tā paroli vides mainīgajā, kura vārdu dod ar "
                       "--password-env MAINĪGAIS (piemēram: ZOVADE_PAROLE=... zovade-db check %1 "
                       "--password-env ZOVADE_PAROLE); paroli komandrindā nedod, to redz citi šī datora "
                       "lietotāji.\n")
            .arg(cels));
    r = palaist(QStringLiteral("NEPAREIZA=x zovade-db create %1 --password-env NEPAREIZA").arg(cels), {});
    EXPECT_EQ(r.kods, 1);
    EXPECT_TRUE(r.izvade.contains(QStringLiteral(
        "Serveris nepieņēma lietotāju SYSDBA ar paroli no vides mainīgā NEPAREIZA. Citu lietotāju dod ar")))
        << r.izvade.toStdString();

    // a database of an older program on the server, and a workstation still in it
    db::ConnectParams p;
    p.database = cels;
    p.password = parole;
    p.charset = QStringLiteral("UTF8");
    {
        auto c = db::Connection::create(p, QStringLiteral("UTF8"));
        c->executeImmediate(QStringLiteral("CREATE TABLE SCHEMA_VERSION (FILE_NAME VARCHAR(100) NOT NULL "
                                           "PRIMARY KEY, APPLIED TIMESTAMP)"));
        c->shared().commit();
        schema::upgrade(*c, 3);
    }
    auto darbstacija = db::Connection::attach(p);
    r = palaist(QStringLiteral("ZP=%1 zovade-db upgrade %2 --password-env ZP").arg(parole, cels), {});
    EXPECT_EQ(r.kods, 1);
    EXPECT_EQ(r.izvade,
              QStringLiteral("Datu bāzi %1 šobrīd lieto vēl 1 pieslēgums: struktūru var atjaunot, kad "
                             "visas darbstacijas to ir aizvērušas\n")
                  .arg(cels));
    EXPECT_EQ(schema::appliedVersion(*darbstacija), 3);
    // the workstation refused at its login is given the whole command, with the password's variable
    try {
        schema::verifyCurrent(*darbstacija);
        ADD_FAILURE() << "an old database was taken";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(
            QStringLiteral("\"zovade-db upgrade %1 --password-env ZOVADE_PAROLE\"").arg(cels)))
            << e.message().toStdString();
    }
    r = palaist(QStringLiteral("ZP=%1 zovade-db check %2 --password-env ZP").arg(parole, cels), {});
    EXPECT_EQ(r.kods, 1);
    EXPECT_TRUE(r.izvade.contains(
        QStringLiteral("Datu bāzei jāpielieto jaunākie faili: zovade-db upgrade %1 --password-env ZP\n")
            .arg(cels)))
        << r.izvade.toStdString();
    darbstacija.reset();
    QFile::remove(cels.mid(serveris.size() + 1));
}

namespace {
// A file's place and keeping: which file it is, its mode, owner and group.
struct FailaVieta {
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t uid = 0;
    gid_t gid = 0;
};
FailaVieta failaVieta(const QString& cels) {
    struct stat st {};
    if (::stat(QFile::encodeName(cels).constData(), &st) != 0) return {};
    return {st.st_ino, mode_t(st.st_mode & 07777), st.st_uid, st.st_gid};
}
// The firm's rows as a workstation reads them: the current stock's rows and their sum.
QString firmasKrajums(const QString& cels) {
    db::ConnectParams p;
    p.database = cels;
    p.charset = QStringLiteral("UTF8");
    auto c = db::Connection::attach(p);
    return db::scalar<QString>(*c, QStringLiteral("SELECT COUNT(*) || '/' || CAST(SUM(ATLIKUMS) AS INTEGER) "
                                                  "FROM O_TEKATLIK"));
}
} // namespace

// The README's lines that make the indexes anew, as written for the embedded engine: a restore that fails
// (gbak -c ending with an error after writing part of its file, as over a key twice) or gives an emptier
// file (every table's rows counted on both) stops them with a word of what then, and the firm's file stays
// where and as it was, open to the workstations; a restore that holds every row takes the firm's place with
// the firm's file's owner, group and mode, the old file kept beside it.
TEST(ReadmeServeris, TheIndexRestoreLinesReplaceTheFirmsFileOnlyWithAWholeRestore) {
    const QString bloks = readme::sadalasBloks(QStringLiteral("## After a crash"), QStringLiteral("gbak -c"));
    ASSERT_TRUE(bloks.contains(QStringLiteral("/srv/zovade/FIRMA.FDB"))) << bloks.toStdString();
    const QString gbak = QStandardPaths::findExecutable(QStringLiteral("gbak"));
    ASSERT_FALSE(gbak.isEmpty());
    QTemporaryDir mape;
    const QString tuksa = mape.filePath(QStringLiteral("tuksa.fbk"));
    ASSERT_EQ(
        palaist(QStringLiteral("gbak -b -user SYSDBA '%1' '%2'").arg(testlib::templateDatabase(), tuksa), {})
            .kods,
        0);
    const struct {
        const char* kas;
        QString aizstajejs; // the stand-in's lines when it is given -c, else the real tool runs
        bool stajasVieta;
    } gadijumi[] = {
        {"a restore that fails half-way",
         QStringLiteral("head -c 65536 /dev/zero > \"${@: -1}\"; echo 'gbak: ERROR:violation of PRIMARY or "
                        "UNIQUE KEY constraint \"O_TEKATLIK_ATSLEGA\" on table \"O_TEKATLIK\"' >&2; exit 1"),
         false},
        {"a restore of fewer rows",
         QStringLiteral("exec %1 -c -user SYSDBA %2 \"${@: -1}\"").arg(gbak, tuksa), false},
        {"a whole restore", QString(), true},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        QTemporaryDir vieta;
        const QString firma = vieta.filePath(QStringLiteral("FIRMA.FDB"));
        ASSERT_TRUE(QFile::copy(testlib::templateDatabase(), firma));
        {
            db::ConnectParams p;
            p.database = firma;
            p.charset = QStringLiteral("UTF8");
            auto c = db::Connection::attach(p);
            db::Query q(
                *c, QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES "
                                   "(:P, 2, 'F', 3)"));
            for (int prece = 1; prece <= 30; ++prece) {
                q.setParam(u"P", prece);
                q.exec();
            }
            c->shared().commit();
        }
        // the firm's file as the server keeps it, its group reading and writing
        ASSERT_EQ(::chmod(QFile::encodeName(firma).constData(), 0660), 0);
        const FailaVieta bija = failaVieta(firma);
        const QString aizst = vieta.filePath(QStringLiteral("riki"));
        ASSERT_TRUE(QDir().mkpath(aizst));
        ASSERT_TRUE(readme::gbakAizstajejs(aizst, g.aizstajejs, gbak));
        const QString skripts = readme::uzVietas(bloks, vieta.path());
        QProcessEnvironment vide;
        vide.insert(QStringLiteral("ZOVADE_PAROLE"), QStringLiteral("x"));
        const Palaists r = palaist(QStringLiteral("PATH='%1':\"$PATH\"\n").arg(aizst) + skripts, {}, vide);
        const FailaVieta ir = failaVieta(firma);
        EXPECT_EQ(ir.mode, bija.mode);
        EXPECT_EQ(ir.uid, bija.uid);
        EXPECT_EQ(ir.gid, bija.gid);
        // the workstations read the firm's rows from the file in its place
        EXPECT_EQ(firmasKrajums(firma), QStringLiteral("30/90"));
        if (g.stajasVieta) {
            EXPECT_EQ(r.kods, 0) << r.izvade.toStdString();
            EXPECT_NE(ir.inode, bija.inode) << "the restored file did not take the firm's place";
            EXPECT_EQ(failaVieta(firma + QStringLiteral(".indeksi")).inode, bija.inode);
            EXPECT_EQ(palaist(QStringLiteral("zovade-db check '%1'").arg(firma), {}).kods, 0);
        } else {
            EXPECT_NE(r.kods, 0) << r.izvade.toStdString();
            EXPECT_TRUE(r.izvade.contains(QStringLiteral("The restore stopped at the command that failed")))
                << r.izvade.toStdString();
            EXPECT_EQ(ir.inode, bija.inode)
                << "another file took the firm's place: " << r.izvade.toStdString();
            EXPECT_FALSE(QFileInfo::exists(firma + QStringLiteral(".indeksi")));
        }
    }
}
