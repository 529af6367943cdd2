#include "DbTestTables.h"
#include "platform/db/Sql.h"
#include "tests/testlib/CitamLietotajam.h"
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <sys/stat.h>
#include <unistd.h>

// Two programs of one machine on one embedded file: the second is let in only when its engine shares
// the first one's lock table, so no committed row of either is lost.

namespace {
constexpr const char* kChildDb = "ZOVADE_KOPIGS_FAILS";

// The child: attaches to the file, writes its row, says so, and keeps the attachment until its
// standard input closes; then writes a second row, as a workstation goes on working.
class KopigaFailaBerns : public ::testing::Test {
public:
    void TestBody() override {
        db::ConnectParams p;
        p.database = qEnvironmentVariable(kChildDb);
        p.charset = QStringLiteral("UTF8");
        std::unique_ptr<db::Connection> c;
        try {
            c = db::Connection::attach(p);
        } catch (const db::Error& e) {
            printf("REFUSED %s\n", e.message().toUtf8().constData());
            fflush(stdout);
            return;
        }
        c->executeImmediate(QStringLiteral("INSERT INTO T (GNOS) VALUES ('child 1')"));
        c->shared().commit();
        printf("READY\n");
        fflush(stdout);
        char buf[16];
        while (::read(0, buf, sizeof buf) > 0) {
        }
        c->executeImmediate(QStringLiteral("INSERT INTO T (GNOS) VALUES ('child 2')"));
        c->shared().commit();
    }
};
const bool kChildRegistered = [] {
    if (qEnvironmentVariableIsEmpty(kChildDb)) return false;
    ::testing::RegisterTest("KopigsFails", "Berns", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new KopigaFailaBerns; });
    return true;
}();

// This test program again, as the child above, with its engine folder under `home` (HOME and
// XDG_RUNTIME_DIR both), run as `user` where one is named.
struct Berns {
    QProcess p;
    Berns(const QString& db, const QString& home, const QString& user = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildDb), db);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        env.remove(QStringLiteral("XDG_CACHE_HOME"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList args{QStringLiteral("--gtest_filter=KopigsFails.Berns")};
        if (user.isEmpty()) {
            p.start(QCoreApplication::applicationFilePath(), args);
        } else {
            QStringList all{QStringLiteral("-u"),
                            user,
                            QStringLiteral("--"),
                            QStringLiteral("env"),
                            QStringLiteral("HOME=") + home,
                            QStringLiteral("XDG_RUNTIME_DIR=") + home + QStringLiteral("/run"),
                            QString::fromLatin1(kChildDb) + QLatin1Char('=') + db,
                            testlib::programmaCitamLietotajam(QCoreApplication::applicationFilePath())};
            all += args;
            p.start(QStringLiteral("runuser"), all);
        }
    }
    // READY once its row is committed and it holds the file, or the refusal's words.
    QString waitReady() {
        QByteArray out;
        while (!out.contains("READY") && !out.contains("REFUSED") && p.waitForReadyRead(60000))
            out += p.readAll();
        return QString::fromUtf8(out);
    }
    bool finish() {
        p.closeWriteChannel();
        return p.waitForFinished(60000) && p.exitCode() == 0;
    }
    ~Berns() {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(10000);
        }
    }
};

QString folderIn(const QString& base, const char* name) {
    const QString f = base + QLatin1Char('/') + QLatin1String(name);
    QDir().mkpath(f + QStringLiteral("/run"));
    return f;
}
} // namespace

TEST_F(DbLayer, ASecondEngineFolderIsRefusedWhileTheFileIsOpenAndTheSameFolderShares) {
    conn.reset(); // the child comes first
    QTemporaryDir homes;
    Berns first(path, folderIn(homes.path(), "a"));
    ASSERT_TRUE(first.waitReady().contains("READY")) << first.p.readAll().toStdString();

    // this process's engine folder is another: refused by the file's name, nothing written
    try {
        auto c = db::Connection::attach(params());
        ADD_FAILURE() << "a second lock table was let onto the file";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("Datu bāzes failu %1 šobrīd atvērusi cita šī datora programma, kas strādā ar citu "
                           "datu bāzes dzinēja mapi")
                .arg(path)))
            << e.message().toStdString();
    }
    // a program started with another HOME and XDG_RUNTIME_DIR is refused the same way
    Berns other(path, folderIn(homes.path(), "b"));
    EXPECT_TRUE(other.waitReady().contains(QStringLiteral("REFUSED Datu bāzes failu %1").arg(path)));
    EXPECT_TRUE(other.finish());
    // one started as the first was shares its lock table and works beside it
    Berns same(path, homes.path() + QStringLiteral("/a"));
    EXPECT_TRUE(same.waitReady().contains("READY"));
    EXPECT_TRUE(same.finish());
    EXPECT_TRUE(first.finish());

    // once the file is free, this process opens it, and every committed row of both is there
    auto c = db::Connection::attach(params());
    EXPECT_EQ(count(*c), 4);
}

// Two OS users of one PC, each with the engine folder of his own home.
TEST_F(DbLayer, AnotherOsUsersProgramOnTheOpenFileIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can run a program as another user";
    conn.reset();
    const std::unique_ptr<QTemporaryDir> shared = testlib::mapeCitamLietotajam(QStringLiteral("kopigs"));
    const QString file = shared->filePath(QStringLiteral("kopigs.fdb"));
    ASSERT_TRUE(QFile::copy(path, file));
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    const QString home = folderIn(shared->path(), "nobody");
    ASSERT_EQ(::chmod(QFile::encodeName(shared->path()).constData(), 0777), 0);
    for (const QString& d : {home, home + QStringLiteral("/run")})
        ASSERT_EQ(::chown(QFile::encodeName(d).constData(), 65534, 65534), 0);
    Berns nobody(file, home, QStringLiteral("nobody"));
    ASSERT_TRUE(nobody.waitReady().contains("READY")) << nobody.p.readAll().toStdString();
    db::ConnectParams p = params();
    p.database = file;
    EXPECT_THROW(db::Connection::attach(p), db::Error);
    EXPECT_TRUE(nobody.finish());
    auto c = db::Connection::attach(p);
    EXPECT_EQ(count(*c), 2);
}

// The mark against other engine folders lasts exactly as long as a connection of this process to the
// file: every connection beside another and every one attached anew keeps it, the last one to go
// gives it up, and a reconnect takes it again.
TEST_F(DbLayer, TheFileIsFreeForAnotherEngineFolderOnceItsLastConnectionIsGone) {
    conn.reset();
    QTemporaryDir homes;
    const QString elsewhere = folderIn(homes.path(), "b");
    const auto refused = [&](const char* when) {
        Berns other(path, elsewhere);
        const QString said = other.waitReady();
        EXPECT_TRUE(said.contains(QStringLiteral("REFUSED Datu bāzes failu %1").arg(path)))
            << when << ": " << said.toStdString();
        EXPECT_TRUE(other.finish()) << when;
    };
    auto first = db::Connection::attach(params());
    auto beside = db::Connection::beside(*first);
    auto second = db::Connection::attach(params());
    first.reset();
    refused("the first connection closed, one beside it and another open");
    second.reset();
    refused("only the connection beside the first open");
    beside.reset();
    {
        Berns other(path, elsewhere);
        const QString said = other.waitReady();
        EXPECT_TRUE(said.contains("READY")) << said.toStdString();
        // while it has the file this process is the one refused
        EXPECT_THROW(db::Connection::attach(params()), db::Error);
        EXPECT_TRUE(other.finish());
    }
    // a reconnect marks the file again
    auto again = db::Connection::attach(params());
    refused("reconnected");
    EXPECT_EQ(count(*again), 2);
    again.reset();
    Berns last(path, elsewhere);
    EXPECT_TRUE(last.waitReady().contains("READY"));
    EXPECT_TRUE(last.finish());
}
