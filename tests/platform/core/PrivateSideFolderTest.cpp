#include "platform/core/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The folders beside a target that runs of it left.
QStringList runFolders(const QString& dir) {
    return QDir(dir).entryList({QStringLiteral("kopija.zip.~*")}, QDir::Dirs | QDir::Hidden);
}
} // namespace

// A run killed with its working copy half written leaves its folder; the next run for the same target
// removes it, and never one of a run still alive, another machine's, or a folder that is no run's.
TEST(PrivateSideFolder, TheNextRunRemovesWhatAKilledRunLeft) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kopija.zip"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        core::PrivateSideFolder tmp(target);
        QFile f(tmp.file(QStringLiteral("kopija.cpy")));
        if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(100000, 'x'));
        f.close();
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QStringList killed = runFolders(dir.path());
    ASSERT_EQ(killed.size(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(killed[0] + QStringLiteral("/kopija.cpy"))));

    // a live run of the same target on this machine, a folder named by another machine, and one the
    // user made himself under a like name
    QProcess live;
    live.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(live.waitForStarted());
    const QString tag = killed[0].section(QLatin1Char('@'), 1).section(QLatin1Char('.'), 0, 0);
    const QStringList kept = {
        QStringLiteral("kopija.zip.~%1@%2.abcdef").arg(live.processId()).arg(tag),
        QStringLiteral("kopija.zip.~%1@cits-dators.abcdef")
            .arg(killed[0].section(QLatin1Char('~'), 1).section(QLatin1Char('@'), 0, 0)),
        QStringLiteral("kopija.zip.~mana-mape")};
    for (const QString& n : kept)
        ASSERT_TRUE(QDir(dir.path()).mkdir(n));

    {
        core::PrivateSideFolder next(target);
        ASSERT_TRUE(next.isValid());
        QStringList now = runFolders(dir.path());
        now.removeAll(QFileInfo(next.path()).fileName());
        now.sort();
        QStringList expected = kept;
        expected.sort();
        EXPECT_EQ(now, expected) << "the killed run's folder " << killed[0].toStdString();
    }
    EXPECT_EQ(runFolders(dir.path()).size(), kept.size()); // its own folder went with it
    live.kill();
    live.waitForFinished();
}
