#include "platform/db/Sql.h"
#include "schema/tool/Schema.h"
#include "schema/tool/Vardnica.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The shell blocks of the README's server section, in their order, as one script.
QString serveraSadala() {
    QFile f(qEnvironmentVariable("ZOVADE_SOURCE_DIR") + QStringLiteral("/README.md"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString teksts = QString::fromUtf8(f.readAll());
    const qsizetype no = teksts.indexOf(QStringLiteral("## Several workstations on one server database"));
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

Palaists palaist(const QString& skripts, const QByteArray& ievade) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), QFileInfo(QStringLiteral(ZOVADE_DB_TOOL)).absolutePath() +
                                           QLatin1Char(':') + env.value("PATH"));
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"),
            {QStringLiteral("-euo"), QStringLiteral("pipefail"), QStringLiteral("-c"), skripts});
    p.write(ievade);
    p.closeWriteChannel();
    p.waitForFinished(600000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

} // namespace

// The README's server set-up run as written against the test server: the server's address and folder
// and the owner's name stand in for the README's, the passwords come on the standard input as typed.
TEST(ReadmeServeris, TheServerSectionRunsAsWritten) {
    const QString serveris = qEnvironmentVariable("ZOVADE_TEST_SERVER");
    ASSERT_FALSE(serveris.isEmpty()) << "run through scripts/test, which starts the server";
    const QString parole = qEnvironmentVariable("ZOVADE_TEST_SERVER_PASSWORD");
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString mape = qEnvironmentVariable("ZOVADE_TEST_SERVER_DIR") + QStringLiteral("/readme-") + pid;
    const QString ipasnieks = QStringLiteral("IPASNIEKS") + pid;
    ASSERT_TRUE(QDir().mkpath(mape));
    QString skripts = serveraSadala();
    ASSERT_TRUE(skripts.contains(QStringLiteral("zovade-db create"))) << skripts.toStdString();
    skripts.replace(QStringLiteral("localhost/3050"), serveris)
        .replace(QStringLiteral("/srv/zovade"), mape)
        .replace(QStringLiteral("IPASNIEKS"), ipasnieks);
    const Palaists r = palaist(skripts, (parole + QStringLiteral("\nipasnieka parole\n")).toUtf8());
    EXPECT_EQ(r.kods, 0) << r.izvade.toStdString();
    EXPECT_TRUE(
        r.izvade.contains(QStringLiteral("Versija %1 (programma zina %1)").arg(schema::knownVersion())))
        << r.izvade.toStdString();
    // both databases whole, each with the builder's dictionary, the second one its owner's
    for (const char* fails : {"FIRMA.FDB", "VEIKALS.FDB"}) {
        db::ConnectParams p;
        p.database = serveris + QLatin1Char(':') + mape + QLatin1Char('/') + QLatin1String(fails);
        p.password = parole;
        p.charset = QStringLiteral("UTF8");
        auto c = db::Connection::attach(p);
        EXPECT_TRUE(schema::pendingFiles(*c).isEmpty()) << fails;
        EXPECT_TRUE(schema::hasDictionary(*c)) << fails;
        EXPECT_EQ(db::scalar<QString>(*c, QStringLiteral("SELECT TRIM(MON$OWNER) FROM MON$DATABASE")),
                  QLatin1String(fails) == QLatin1String("FIRMA.FDB") ? QStringLiteral("SYSDBA") : ipasnieks);
        if (QLatin1String(fails) == QLatin1String("FIRMA.FDB")) {
            c->executeImmediate(QStringLiteral("DROP USER %1").arg(ipasnieks));
            c->shared().commit();
        }
    }
    QDir(mape).removeRecursively();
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
              QStringLiteral("Datu bāzi %1 šobrīd lieto vēl 1 pieslēgumi: struktūru var atjaunot, kad "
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
