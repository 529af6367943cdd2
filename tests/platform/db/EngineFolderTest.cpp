/*
 * Checks which folders are accepted for the database engine's own files, judged by permission
 * bits, owner and kind, and how such a folder is filled. One test calls the folder check directly
 * on prepared folders. The other runs the schema tool as a separate process with XDG_RUNTIME_DIR
 * pointing to a temporary folder, then looks at its exit code, its error output and the files left
 * behind.
 */
#include "DbTestTables.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// lstat looks at a link itself rather than its target. The mask drops the file type but keeps the
// sticky bit, so 01777 stays distinct from 0777. If lstat fails the result is 0, as the structure
// starts zeroed.
mode_t modeOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// Runs the schema tool's check with the engine's folder placed under `base`.
QProcess* runCheck(const QString& base, const QString& database) {
    // The caller owns the returned process and reads its exit code and output.
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), base);
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(ZOVADE_DB_TOOL), {QStringLiteral("check"), database});
    p->waitForFinished(60000);
    return p;
}
} // namespace

TEST(EngineFolder, OnlyAPrivateFolderOfThisUserIsAccepted) {
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("a/b/fresh"));
    db::ensurePrivateFolder(fresh);
    EXPECT_EQ(modeOf(fresh), 0700u);
    db::ensurePrivateFolder(fresh); // an existing private folder is used again

    struct Case {
        const char* name;
        mode_t mode;
        uid_t owner; // 0 = this user
        bool accepted;
    };
    // Reading by others is tolerated, writing by group or others is not, and the sticky bit does
    // not change that. A folder of another user is refused even with mode 0700.
    const Case cases[] = {
        {"own0750", 0750, 0, true},        {"own0755", 0755, 0, true},      {"world0777", 0777, 0, false},
        {"group0770", 0770, 0, false},     {"sticky1777", 01777, 0, false}, {"other0700", 0700, 54321, false},
        {"other0755", 0755, 54321, false},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0700), 0);
        // The mode is set separately because mkdir masks its own mode argument with the umask,
        // which could turn 0777 into 0755.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        // Giving a folder to another user needs root, so these cases rely on the test running as
        // root.
        if (c.owner) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), c.owner, c.owner), 0);
        }
        bool accepted = true;
        try {
            db::ensurePrivateFolder(path);
        } catch (const db::Error& e) {
            accepted = false;
            EXPECT_TRUE(e.message().contains(path) && e.message().contains("nav droša"))
                << e.message().toStdString();
        }
        EXPECT_EQ(accepted, c.accepted) << c.name;
    }
    // a link to a private folder and a plain file are not folders of ours
    ASSERT_TRUE(QFile::link(fresh, dir.filePath(QStringLiteral("link"))));
    EXPECT_THROW(db::ensurePrivateFolder(dir.filePath(QStringLiteral("link"))), db::Error);
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_THROW(db::ensurePrivateFolder(plain.fileName()), db::Error);
}

TEST(EngineFolder, PlantedFolderIsRefusedAndStaleFilesReplaced) {
    testlib::TestDatabase tdb;
    const QString path = tdb.path();
    // someone else's folder with a planted configuration: refused, nothing in it touched
    QTemporaryDir base;
    // Mode 0777 alone makes this folder unacceptable. It belongs to the user running the test, so
    // changing it to 0700 is enough for the second run to accept it.
    const QString root = base.filePath(QStringLiteral("zovade-firebird"));
    ASSERT_TRUE(QDir().mkdir(root));
    ::chmod(QFile::encodeName(root).constData(), 0777);
    QFile planted(root + QStringLiteral("/firebird.conf"));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("ServerMode = Super\n");
    planted.close();
    std::unique_ptr<QProcess> p(runCheck(base.path(), path));
    EXPECT_EQ(p->exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(p->readAllStandardError()).contains("nav droša"));
    ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
    EXPECT_EQ(planted.readAll(), "ServerMode = Super\n");
    planted.close();

    // our own folder with stale contents: every file is written fresh, a library folder
    // in a link's place is replaced by the link to the installation
    ::chmod(QFile::encodeName(root).constData(), 0700);
    // lib becomes a real folder with an empty library in it, which has to be removed before a
    // symbolic link can take its name.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/lib")));
    QFile lib(root + QStringLiteral("/lib/libib_util.so"));
    ASSERT_TRUE(lib.open(QIODevice::WriteOnly));
    lib.close();
    p.reset(runCheck(base.path(), path));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
    // The old text contains Super but not SuperClassic, so finding the longer word shows that the
    // configuration was rewritten.
    EXPECT_TRUE(planted.readAll().contains("SuperClassic"));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/lib")).isSymLink());
    // isFile() follows links, so a link to an existing library passes as well as a copy, while a
    // dangling link fails.
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/intl/libfbintl.so")).isFile());
    EXPECT_EQ(modeOf(root + QStringLiteral("/lock")), 0700u);
}
