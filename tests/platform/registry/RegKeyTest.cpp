/*
 * Checks the registry substitute that keeps keys and typed values in a settings file: reading what
 * is missing, round trips, deletion, and the permissions of the file and its folders. The file in
 * use is process-wide state, set through reg::setFile before keys are opened. Key objects share
 * that file, so what one writes another can read. The permission tests also change the umask and
 * environment, which are process-wide too, and put them back.
 */
#include "platform/registry/RegKey.h"
#include "tests/testlib/TempDir.h"
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

// GoogleTest makes a new fixture for each test, so each starts with its own folder and no values
// left from the one before.
class Registry : public ::testing::Test {
protected:
    void SetUp() override { reg::setFile(dir.file(QStringLiteral("reg.ini"))); }
    testlib::TempDir dir;
};

TEST_F(Registry, MissingValuesTextEmptyOthersError) {
    reg::RegKey r;
    EXPECT_FALSE(r.openKey(reg::root() + QStringLiteral("\\Setup"), false)); // not created by reading
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Setup"), true));
    // A missing text reads as empty while the other types throw, so a caller of those has to check
    // for the value or catch reg::Error.
    EXPECT_EQ(r.readString(QStringLiteral("Style")), QString());
    EXPECT_THROW(r.readInteger(QStringLiteral("FontSize")), reg::Error);
    EXPECT_THROW(r.readBool(QStringLiteral("NotMaximize")), reg::Error);
    EXPECT_THROW(r.readDateTime(QStringLiteral("NextLaiks")), reg::Error);
    r.writeString(QStringLiteral("FontSize"), QStringLiteral("12"));
    EXPECT_THROW(r.readInteger(QStringLiteral("FontSize")), reg::Error); // a text is not an integer
}

TEST_F(Registry, TypedValuesRoundTripAcrossObjects) {
    // The writer goes out of scope before the reader opens the key, so the values must come from
    // the shared store and not from the object that wrote them.
    const QDateTime when(QDate(2024, 5, 31), QTime(23, 30));
    {
        reg::RegKey w;
        ASSERT_TRUE(w.openKey(reg::root() + QStringLiteral("\\Bazes"), true));
        w.writeString(QStringLiteral("GALVENĀ DATU BĀZE"), QStringLiteral("/dati/ZOVADE.GDB"));
        w.writeInteger(QStringLiteral("Skaits"), -7);
        w.writeBool(QStringLiteral("Auto"), true);
        w.writeDateTime(QStringLiteral("NextLaiks"), when);
        // One day before 30 December 1899, the zero day of OLE dates; a store counting days from
        // there would hold -1.
        w.writeDate(QStringLiteral("Diena"), QDate(1899, 12, 29));
    }
    reg::RegKey r;
    // Spelled out instead of using reg::root(), so a changed root would be noticed here.
    ASSERT_TRUE(r.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\Bazes"), false));
    EXPECT_EQ(r.readString(QStringLiteral("GALVENĀ DATU BĀZE")), "/dati/ZOVADE.GDB");
    EXPECT_EQ(r.readInteger(QStringLiteral("Skaits")), -7);
    EXPECT_TRUE(r.readBool(QStringLiteral("Auto")));
    EXPECT_EQ(r.readDateTime(QStringLiteral("NextLaiks")), when);
    EXPECT_EQ(r.readDate(QStringLiteral("Diena")), QDate(1899, 12, 29));
    EXPECT_EQ(r.valueNames().size(), 5);
    EXPECT_TRUE(r.deleteValue(QStringLiteral("Auto")));
    EXPECT_FALSE(r.valueExists(QStringLiteral("Auto")));
    EXPECT_TRUE(r.keyExists(reg::root()));
    // keyExists and deleteKey take the full path from the root, even though this object has the
    // same key open.
    EXPECT_TRUE(r.deleteKey(reg::root() + QStringLiteral("\\Bazes")));
    EXPECT_FALSE(r.keyExists(reg::root() + QStringLiteral("\\Bazes")));
}

TEST_F(Registry, FileReadableByItsOwnerOnly) {
    const QString path = dir.file(QStringLiteral("reg.ini"));
    // If stat fails the zeroed structure gives mode 0, which does not match 0600, so a missing
    // file fails the check.
    auto mode = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_mode & 0777;
    };
    const mode_t old = ::umask(0); // even a careless umask does not open the file
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Bazes_Psw"), true));
        r.writeString(QStringLiteral("GALVENĀ DATU BĀZE"), QStringLiteral("slepena"));
    }
    EXPECT_EQ(mode(), 0600u);
    // a file left readable by an older program is closed at its next rewrite
    ::chmod(QFile::encodeName(path).constData(), 0644);
    {
        // Writing to a different key still rewrites the whole file, which is what restores its
        // mode. The last read below shows that the other key's value survived this.
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Setup"), true));
        r.writeInteger(QStringLiteral("FontSize"), 10);
    }
    EXPECT_EQ(mode(), 0600u);
    ::umask(old);
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Bazes_Psw"), false));
    EXPECT_EQ(r.readString(QStringLiteral("GALVENĀ DATU BĀZE")), QStringLiteral("slepena"));
}

// The settings folder and every folder made above it are the user's alone, even under umask 000;
// a folder that was there already is left as it is.
TEST_F(Registry, SettingsFoldersArePrivateUnderAnyUmask) {
    // Neither "home" nor ".config" exists yet, so the whole path has to be made.
    const QString config = dir.file(QStringLiteral("home/.config"));
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME"), oldFile = qgetenv("ZOVADE_REGISTRY_FILE");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qunsetenv("ZOVADE_REGISTRY_FILE");
    // An empty name drops the file chosen in SetUp, leaving the path to be worked out from the
    // environment, which therefore has to be set first.
    reg::setFile(QString());
    const mode_t old = ::umask(0);
    // No key is opened and nothing is written in this test, so working out the path must itself
    // make the folders.
    const QString file = reg::file();
    ::umask(old);
    // Restored before the first check. An empty XDG_CONFIG_HOME counts as unset under the XDG
    // rules, whereas the other variable is put back only if it had a value.
    qputenv("XDG_CONFIG_HOME", oldConfig);
    if (!oldFile.isEmpty()) qputenv("ZOVADE_REGISTRY_FILE", oldFile);
    EXPECT_EQ(file, config + QStringLiteral("/Tolvern/Kalnavo.ini"));
    const auto mode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0u;
    };
    // The test's own temporary folder is left out, as it existed beforehand.
    for (const QString& made :
         {dir.file(QStringLiteral("home")), config, config + QStringLiteral("/Tolvern")})
        EXPECT_EQ(mode(made), 0700u) << made.toStdString();
}
