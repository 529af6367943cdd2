#include "platform/core/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

void write(const QString& path, const QByteArray& data, mode_t mode) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
    f.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
}

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

} // namespace

// The part takes the target's place: keeping the permissions of a file of the user's own it replaces,
// its own where the target was a link (whatever the link points at is left as it was and lends it
// nothing), and with nothing left beside it.
TEST(ReplaceWith, TakesThePlaceKeepingOnlyTheUsersOwnPermissions) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("EDS.XML"));
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    struct Case {
        const char* name;
        bool link;
        mode_t expected;
    } cases[] = {{"own file", false, 0640}, {"link", true, 0600}};
    for (const Case& c : cases) {
        QFile::remove(target);
        write(other, "other", 0644);
        if (c.link)
            ASSERT_TRUE(QFile::link(other, target)) << c.name;
        else
            write(target, "old", 0640);
        const QString part = core::sidePath(target);
        write(part, "new", 0600);
        QString error;
        ASSERT_TRUE(core::replaceWith(part, target, &error)) << c.name << ' ' << error.toStdString();
        EXPECT_TRUE(S_ISREG(modeOf(target))) << c.name;
        EXPECT_EQ(modeOf(target) & 0777, c.expected) << c.name;
        EXPECT_EQ(read(target), QByteArray("new")) << c.name;
        EXPECT_EQ(read(other), QByteArray("other")) << c.name;
        EXPECT_FALSE(QFile::exists(part)) << c.name;
    }
    // a rename refused (here: a folder stands in the target's place) removes the part and says why
    QFile::remove(target);
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("EDS.XML/x")));
    const QString part = core::sidePath(target);
    write(part, "new", 0600);
    QString error;
    EXPECT_FALSE(core::replaceWith(part, target, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(part));
}
