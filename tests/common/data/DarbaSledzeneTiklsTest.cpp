#include "common/data/DarbaSledzene.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "tests/testlib/Palaists.h"
#include "tests/testlib/TestDatabase.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

testlib::Palaists bash(const QString& skripts) {
    return testlib::palaistProgrammu(
        QStringLiteral("bash"),
        {QStringLiteral("-euo"), QStringLiteral("pipefail"), QStringLiteral("-c"), skripts}, 120000);
}

QString readme() {
    QFile f(qEnvironmentVariable("ZOVADE_SOURCE_DIR") + QStringLiteral("/README.md"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A server machine and a workstation, each a network namespace of its own joined by a cable (a veth
// pair) that the test can cut, and a second cable from the server to this process, the other
// workstation. The server runs as the README leaves it: Debian's firebird.conf edited by the README's
// line, the kernel's keepalive of the README set in the server's namespace alone.
struct TiklaVide {
    const QString id = QString::number(::getpid());
    const QString serveris = QStringLiteral("zvs") + id, darbstacija = QStringLiteral("zvd") + id;
    QTemporaryDir mape;
    QString conf = mape.filePath(QStringLiteral("firebird.conf"));
    QString parole = QStringLiteral("tikla-tests");
    QString kludas;
    bool gatava = false;
    // the cables' subnets, by the process, so two runs on one machine never share an address
    const int tikls = int(::getpid() % 250);
    QString serveraAdrese() const { return QStringLiteral("10.231.%1.2").arg(tikls); }
    QString darbstacijaiServeris() const { return QStringLiteral("10.232.%1.1").arg(tikls); }

    QString vide() const {
        return QStringLiteral("TMPDIR='%1' ZOVADE_TEST_SERVER_PORT=3050 ZOVADE_TEST_SERVER_PASSWORD='%2' "
                              "ZOVADE_FBSERVER_CONF='%3' '%4/scripts/fbserver'")
            .arg(mape.path(), parole, conf, qEnvironmentVariable("ZOVADE_SOURCE_DIR"));
    }
    QString datuMape() const { return mape.filePath(QStringLiteral("zovade-fbserver/db")); }

    TiklaVide() {
        const QString teksts = readme();
        static const QRegularExpression sed(
            QStringLiteral("^sudo (sed -i .*) /etc/firebird/3.0/firebird.conf$"),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = sed.match(teksts);
        if (!m.hasMatch()) {
            kludas = QStringLiteral("the README edits no firebird.conf");
            return;
        }
        QStringList dzivs;
        static const QRegularExpression vertiba(QStringLiteral("(net\\.ipv4\\.tcp_keepalive_\\w+) = (\\d+)"));
        for (auto it = vertiba.globalMatch(teksts); it.hasNext();) {
            const auto v = it.next();
            dzivs << QStringLiteral("ip netns exec %1 sysctl -qw %2=%3")
                         .arg(serveris, v.captured(1), v.captured(2));
        }
        if (dzivs.size() != 3) {
            kludas = QStringLiteral("the README sets no keepalive");
            return;
        }
        const testlib::Palaists r = bash(
            QStringLiteral("cp /etc/firebird/3.0/firebird.conf '%1'\n%2 '%1'\n"
                           "ip netns add %3\nip netns add %4\n"
                           "ip -n %3 link set lo up\nip -n %4 link set lo up\n"
                           "ip link add zvm%5 type veth peer name zvs%5 netns %3\n"
                           "ip -n %3 link add zvsd%5 type veth peer name zvds%5 netns %4\n"
                           "ip addr add 10.231.%8.1/30 dev zvm%5\nip link set zvm%5 up\n"
                           "ip -n %3 addr add 10.231.%8.2/30 dev zvs%5\nip -n %3 link set zvs%5 up\n"
                           "ip -n %3 addr add 10.232.%8.1/30 dev zvsd%5\nip -n %3 link set zvsd%5 up\n"
                           "ip -n %4 addr add 10.232.%8.2/30 dev zvds%5\nip -n %4 link set zvds%5 up\n"
                           "%6\n"
                           "ip netns exec %3 env %7 start\n")
                .arg(conf, m.captured(1), serveris, darbstacija, id, dzivs.join(QLatin1Char('\n')), vide())
                .arg(tikls));
        kludas = r.izvade;
        gatava = r.kods == 0;
    }
    ~TiklaVide() {
        bash(QStringLiteral("%1 stop || true; ip netns del %2 || true; ip netns del %3 || true; "
                            "ip link del zvm%4 2>/dev/null || true")
                 .arg(QStringLiteral("env ") + vide(), serveris, darbstacija, id));
    }
};

QString atteikums(db::Connection& c) {
    try {
        DarbaSledzene s(c, QStringLiteral("OTRAIS"), DarbaVeidi::DatuAttirisana,
                        QStringLiteral("Datu attīrīšana"), true);
    } catch (const core::Error& e) {
        return e.message();
    }
    return {};
}

} // namespace

// A workstation cut from the network while it holds a whole-firm job: its process lives on and the
// server's socket to it stays open, so only the server's keepalive, as the README sets it, ends its
// connection. Meanwhile the other workstation is refused and told when the holder last started work;
// within a few minutes of the cut the job is free for it.
TEST(DarbaSledzeneTikls, ACutWorkstationsLockIsFreedWithinMinutes) {
    if (::geteuid() != 0) GTEST_SKIP() << "network namespaces need root";
    TiklaVide t;
    ASSERT_TRUE(t.gatava) << t.kludas.toStdString();
    const QString fails = t.datuMape() + QStringLiteral("/sledzene.fdb");
    ASSERT_TRUE(QFile::copy(testlib::templateDatabase(), fails));
    QFile::setPermissions(fails, QFile::ReadOwner | QFile::WriteOwner);

    QProcess turetajs;
    turetajs.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZOVADE_SLEDZENE_DB"),
               t.darbstacijaiServeris() + QStringLiteral("/3050:") + fails);
    env.insert(QStringLiteral("ZOVADE_SLEDZENE_PAROLE"), t.parole);
    turetajs.setProcessEnvironment(env);
    turetajs.start(QStringLiteral("ip"),
                   {QStringLiteral("netns"), QStringLiteral("exec"), t.darbstacija,
                    QCoreApplication::applicationFilePath(),
                    QStringLiteral("--gtest_filter=DarbaSledzeneBerns.HoldsUntilKilled")});
    ASSERT_TRUE(turetajs.waitForStarted());

    db::ConnectParams p;
    p.database = t.serveraAdrese() + QStringLiteral("/3050:") + fails;
    p.password = t.parole;
    p.charset = QStringLiteral("UTF8");
    auto otra = db::Connection::attach(p);
    QString teksts;
    QElapsedTimer gaida;
    gaida.start();
    while (!teksts.contains(QStringLiteral("(BERNS, kopš ")) && gaida.elapsed() < 60000) {
        QThread::msleep(200);
        teksts = atteikums(*otra);
    }
    ASSERT_TRUE(teksts.contains(QStringLiteral("(BERNS, kopš ")))
        << teksts.toStdString() << turetajs.readAll().toStdString();

    // the cable cut at the workstation's end: the holder goes on, silent
    ASSERT_EQ(bash(QStringLiteral("ip -n %1 link set zvds%2 down").arg(t.darbstacija, t.id)).kods, 0);
    QElapsedTimer noGriezuma;
    noGriezuma.start();
    QThread::msleep(3000);
    teksts = atteikums(*otra);
    EXPECT_TRUE(teksts.contains(QStringLiteral("Serverī tā jaunu darbu pēdējo reizi sāka ")))
        << teksts.toStdString();
    while (!teksts.isEmpty() && noGriezuma.elapsed() < 300000) {
        QThread::msleep(2000);
        teksts = atteikums(*otra);
    }
    EXPECT_EQ(teksts, QString()) << "still refused " << noGriezuma.elapsed() / 1000 << " s after the cut";
    EXPECT_LT(noGriezuma.elapsed(), 240000);
    EXPECT_EQ(turetajs.state(), QProcess::Running); // it was the cable, not the holder, that went
    turetajs.kill();
    turetajs.waitForFinished();
}
