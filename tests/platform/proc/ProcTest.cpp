#include "platform/proc/Proc.h"
#include "platform/proc/Zip.h"
#include "tests/testlib/TempDir.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// Arguments reach the program as they are: nothing a shell would act on is acted on.
TEST(Proc, ArgumentsPassUntouchedAndNoShellRuns) {
    testlib::TempDir d;
    const QStringList args = {"-\"a b\"", "$(touch " + d.file("pwned") + ")", "x; touch " + d.file("pwned2"),
                              ""};
    const proc::RunResult r = proc::run(KORVELA_STANDIN, args, 20000, d.path());
    ASSERT_TRUE(r.started);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 2); // the stand-in's "no data file"
    QFile f(d.file("args.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), args.join('\n') + '\n');
    EXPECT_FALSE(QFileInfo::exists(d.file("pwned")));
    EXPECT_FALSE(QFileInfo::exists(d.file("pwned2")));

    EXPECT_FALSE(proc::run(d.file("nav_tadas_programmas"), {}).started);
    EXPECT_FALSE(proc::startDetached(d.file("nav_tadas_programmas"), {}));
}

TEST(Proc, OpenFileGoesThroughTheReplaceableOpener) {
    QStringList atverti;
    proc::setOpenFile([&](const QString& p) {
        atverti << p;
        return true;
    });
    EXPECT_TRUE(proc::openFile("/tmp/a.pdf"));
    proc::setOpenFile({});
    EXPECT_EQ(atverti, QStringList({"/tmp/a.pdf"}));
}

TEST(Proc, UnreadableArchivesAreReported) {
    testlib::TempDir d;
    QFile f(d.file("nav.zip"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a zip");
    f.close();
    QStringList vardi;
    QString kluda;
    EXPECT_FALSE(proc::zipEntryNames(d.file("nav.zip"), vardi, &kluda));
    EXPECT_FALSE(kluda.isEmpty());
    QByteArray b;
    EXPECT_FALSE(proc::zipReadEntry(d.file("nav.zip"), "x", b));
}

TEST(Proc, OpenLinkGoesThroughItsOwnReplaceableOpener) {
    QStringList saites, faili;
    proc::setOpenLink([&](const QString& u) {
        saites << u;
        return true;
    });
    proc::setOpenFile([&](const QString& p) {
        faili << p;
        return true;
    });
    EXPECT_TRUE(proc::openLink(QStringLiteral("mailto:?bcc=a%26b@x.lv")));
    EXPECT_EQ(saites, QStringList{QStringLiteral("mailto:?bcc=a%26b@x.lv")});
    EXPECT_TRUE(faili.isEmpty());
    proc::setOpenLink({});
    proc::setOpenFile({});
}

// Two programs joined by a pipe: what the first writes the second reads, each with the environment it
// is given and its error output kept; a first that fails ends a second still waiting for input, its own
// failure reported, and a stop ends both at once.
TEST(Proc, PipedProgramsPassTheStreamAndAFailureEndsBoth) {
    proc::RunOptions o;
    o.env = {{QStringLiteral("ZOVADE_PIPE"), QStringLiteral("vērtība")}};
    proc::RunResult r = proc::runPiped(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("printf '%s' \"$ZOVADE_PIPE\"; echo pirmais >&2")},
        QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("tr a A; echo otrais >&2")}, o);
    EXPECT_TRUE(r.started && r.finished);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(r.out), QStringLiteral("vērtībA"));
    EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("pirmais\notrais\n"));

    // the second keeps its input open (a child holding it) past the first's failure
    QElapsedTimer t;
    t.start();
    r = proc::runPiped(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")},
                       QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"), QStringLiteral("sleep 60 & cat; wait")}, o);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_LT(t.elapsed(), 20000);

    o.stop = [&t] { return t.elapsed() > 200; };
    t.restart();
    r = proc::runPiped(QStringLiteral("/bin/sleep"), {QStringLiteral("60")}, QStringLiteral("/bin/cat"), {},
                       o);
    EXPECT_TRUE(r.stopped);
    EXPECT_LT(t.elapsed(), 10000);
}
