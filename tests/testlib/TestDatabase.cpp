#include "tests/testlib/TestDatabase.h"
#include "schema/tool/Schema.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <cstring>
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

namespace testlib {

namespace {

// The schema this program builds, as a short digest: a template is reused only for the same files.
QString schemaDigest() {
    QCryptographicHash h(QCryptographicHash::Sha1);
    // how the tool finishes a new file (swept before it is moved into place): a change makes a new one
    h.addData(QByteArrayView("swept"));
    for (const auto& f : schema::knownFiles()) {
        h.addData(f.name.toUtf8());
        h.addData(QByteArrayView("\0", 1));
        h.addData(schema::fileText(f.name).toUtf8());
    }
    return QString::fromLatin1(h.result().toHex().left(16));
}

QString templateFolder() {
    QString folder = qEnvironmentVariable("ZOVADE_TEST_TEMPLATES");
    if (folder.isEmpty()) folder = QStringLiteral(ZOVADE_TEST_TEMPLATES);
    if (!QDir().mkpath(folder)) throw core::Error(QStringLiteral("Cannot make %1").arg(folder));
    return folder;
}

// The linker's hash of the running program (its GNU build id note), empty when it has none.
QString buildId() {
    QString id;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) -> int {
            // the program itself comes first
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_NOTE) continue;
                const char* p = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
                const char* end = p + ph.p_memsz;
                while (p + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* n = reinterpret_cast<const ElfW(Nhdr)*>(p);
                    const char* name = p + sizeof(ElfW(Nhdr));
                    const char* desc = name + ((n->n_namesz + 3) & ~3u);
                    if (n->n_type == NT_GNU_BUILD_ID && n->n_namesz == 4 &&
                        std::memcmp(name, "GNU", 4) == 0) {
                        *static_cast<QString*>(out) =
                            QString::fromLatin1(QByteArray(desc, int(n->n_descsz)).toHex());
                        return 1;
                    }
                    p = desc + ((n->n_descsz + 3) & ~3u);
                }
            }
            return 1;
        },
        &id);
    return id;
}

QString buildTemplate() {
    // One template per schema in the build folder, shared by every test program of a run; the
    // first program builds it while the others wait on the lock, and later runs reuse it.
    const QString folder = templateFolder();
    const QString name = QStringLiteral("schema-%1.fdb").arg(schemaDigest());
    const QString path = QDir(folder).filePath(name);
    if (QFile::exists(path)) return path;
    QLockFile lock(QDir(folder).filePath(QStringLiteral("template.lock")));
    lock.setStaleLockTime(30 * 60 * 1000); // a dead builder's lock is taken over at once anyway
    if (!lock.lock()) throw core::Error(QStringLiteral("Cannot lock the template folder %1").arg(folder));
    if (QFile::exists(path)) return path;
    const QString building =
        QDir(folder).filePath(QStringLiteral("building-%1.fdb").arg(QCoreApplication::applicationPid()));
    QFile::remove(building);
    db::ConnectParams cp;
    cp.database = building;
    schema::createDatabase(cp); // closed again before any copy is made
    {
        // Test files are thrown away after the test: the engine need not wait for the disk on every
        // commit, and on a busy machine those waits were most of a database test's time.
        db::ConnectParams async = cp;
        async.forcedWrites = 0;
        db::Connection::attach(async);
    }
    // templates of older schemas are of no further use
    for (const QString& old : QDir(folder).entryList({QStringLiteral("schema-*.fdb")}, QDir::Files))
        QFile::remove(QDir(folder).filePath(old));
    if (!QFile::rename(building, path))
        throw core::Error(QStringLiteral("Cannot move the template database to %1").arg(path));
    return path;
}

} // namespace

QString programTemplate(const QString& name, const std::function<QString()>& make) {
    static const QString id = buildId();
    if (id.isEmpty()) return make();
    const QString folder = templateFolder();
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString prefix = QStringLiteral("%1-%2-").arg(program, name);
    const QString path =
        QDir(folder).filePath(prefix + schemaDigest() + QLatin1Char('-') + id + QStringLiteral(".fdb"));
    if (QFile::exists(path)) return path;
    QLockFile lock(QDir(folder).filePath(program + QStringLiteral(".lock")));
    lock.setStaleLockTime(30 * 60 * 1000);
    if (!lock.lock()) throw core::Error(QStringLiteral("Cannot lock the template folder %1").arg(folder));
    if (QFile::exists(path)) return path;
    const QString made = make();
    const QString building = QDir(folder).filePath(
        QStringLiteral("building-%1-%2.fdb").arg(program).arg(QCoreApplication::applicationPid()));
    QFile::remove(building);
    if (!QFile::copy(made, building))
        throw core::Error(QStringLiteral("Cannot copy %1 to %2").arg(made, building));
    // an earlier build's of the same program and name are of no further use
    const QRegularExpression earlier(QLatin1Char('^') + QRegularExpression::escape(prefix) +
                                     QStringLiteral("[0-9a-f]{16}-[0-9a-f]+\\.fdb$"));
    for (const QString& old : QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::Files))
        if (earlier.match(old).hasMatch()) QFile::remove(QDir(folder).filePath(old));
    if (!QFile::rename(building, path))
        throw core::Error(QStringLiteral("Cannot move the template database to %1").arg(path));
    return path;
}

QString templateDatabase() {
    static const QString path = buildTemplate();
    return path;
}

TestDatabase::TestDatabase(const QString& from) {
    m_path = m_dir.filePath(QStringLiteral("test.fdb"));
    if (!QFile::copy(from, m_path)) throw core::Error(QStringLiteral("Cannot copy the template database"));
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

TestDatabase::~TestDatabase() {
    m_conn.reset();
}

db::ConnectParams TestDatabase::params() const {
    db::ConnectParams p;
    p.database = m_path;
    p.charset = QStringLiteral("UTF8");
    return p;
}

db::Connection& TestDatabase::conn() {
    if (!m_conn) m_conn = db::Connection::attach(params());
    return *m_conn;
}

ServerDatabase::ServerDatabase(const QString& name) {
    const QString server = qEnvironmentVariable("ZOVADE_TEST_SERVER");
    if (server.isEmpty()) return;
    m_file = qEnvironmentVariable("ZOVADE_TEST_SERVER_DIR") +
             QStringLiteral("/%1-%2.fdb").arg(name).arg(QCoreApplication::applicationPid());
    QFile::remove(m_file);
    if (!QFile::copy(templateDatabase(), m_file))
        throw core::Error(QStringLiteral("Cannot copy the template database to the server's folder"));
    // the server process reads and writes it under its own user
    QFile::setPermissions(m_file,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    m_params.database = server + QLatin1Char(':') + m_file;
    m_params.password = qEnvironmentVariable("ZOVADE_TEST_SERVER_PASSWORD");
    m_params.charset = QStringLiteral("UTF8");
}

ServerDatabase::~ServerDatabase() {
    if (!m_file.isEmpty()) QFile::remove(m_file);
}

std::unique_ptr<db::Connection> TestDatabase::connect() const {
    return db::Connection::attach(params());
}

} // namespace testlib
