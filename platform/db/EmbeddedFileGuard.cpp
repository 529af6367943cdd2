#include "platform/db/EmbeddedFileGuard.h"
#include "platform/core/Texts.h"
#include "platform/db/DbError.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace db {

namespace {
// Far past any database's end: the marks never cover a byte the engine reads or writes, and even if
// they did, byte-range locks only speak to other byte-range locks.
constexpr off_t kMarksStart = off_t(1) << 50;
constexpr off_t kMarksSpan = off_t(1) << 31;
// One byte before the marks, held alone while a process looks and marks, so two starting at once
// cannot both find the file free of the other.
constexpr off_t kTurnByte = kMarksStart - 1;

// FNV-1a: the same offset for the same folder in every process and build.
off_t markOf(const QByteArray& folder) {
    quint64 h = 1469598103934665603ull;
    for (const char ch : folder) {
        h ^= quint8(ch);
        h *= 1099511628211ull;
    }
    return kMarksStart + off_t(h % quint64(kMarksSpan));
}

bool rangeHeldByOther(int fd, off_t start, off_t len) {
    if (len <= 0) return false;
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    l.l_start = start;
    l.l_len = len;
    if (::fcntl(fd, F_OFD_GETLK, &l) != 0) return false;
    return l.l_type != F_UNLCK;
}

bool lockRange(int fd, short type, off_t start, off_t len, bool wait) {
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = start;
    l.l_len = len;
    int r;
    do
        r = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &l);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

QMutex guardsMutex;
} // namespace

// One open descriptor holding the process's mark on one file; closing it drops the mark.
class EmbeddedFileMark {
public:
    // The file marked, by its device and inode: a class of the mark's own, as the mark (declared in the
    // header) may hold no type of this file's anonymous namespace.
    struct FileId {
        dev_t dev;
        ino_t ino;
        bool operator==(const FileId& o) const { return dev == o.dev && ino == o.ino; }
        friend size_t qHash(const FileId& id, size_t seed = 0) {
            return ::qHash(quint64(id.dev) * 1000003u ^ quint64(id.ino), seed);
        }
    };
    EmbeddedFileMark(int fd, FileId id) : m_fd(fd), m_id(id) {}
    ~EmbeddedFileMark();
    EmbeddedFileMark(const EmbeddedFileMark&) = delete;
    EmbeddedFileMark& operator=(const EmbeddedFileMark&) = delete;

private:
    int m_fd;
    FileId m_id;
};

namespace {
using FileId = EmbeddedFileMark::FileId;
struct Held {
    const EmbeddedFileMark* mark = nullptr;
    std::weak_ptr<const EmbeddedFileMark> life;
};
// the files this process marks now, each with the mark its connections share
QHash<FileId, Held>& guarded() {
    static QHash<FileId, Held> s;
    return s;
}
} // namespace

EmbeddedFileMark::~EmbeddedFileMark() {
    QMutexLocker lock(&guardsMutex);
    // a mark taken anew after this one's last holder went, before this ran, stays listed
    const auto it = guarded().constFind(m_id);
    if (it != guarded().cend() && it->mark == this) guarded().erase(it);
    ::close(m_fd);
}

std::shared_ptr<const EmbeddedFileMark> guardEmbeddedFile(const QString& path, const QString& lockFolder) {
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    const bool writable = fd >= 0;
    if (!writable) fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    // a file this user cannot open at all is the engine's to refuse, in its own words
    if (fd < 0) return {};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return {};
    }
    QMutexLocker lock(&guardsMutex);
    const FileId id{st.st_dev, st.st_ino};
    // another connection of this process holds the mark already: it is shared, and this descriptor's
    // own look would meet that mark as another's
    if (const auto it = guarded().constFind(id); it != guarded().cend()) {
        if (auto held = it->life.lock()) {
            ::close(fd);
            return held;
        }
    }
    const QString canonical = QFileInfo(lockFolder).canonicalFilePath();
    const off_t mark = markOf(QFile::encodeName(canonical.isEmpty() ? lockFolder : canonical));
    // without write access the turn byte cannot be taken; such a process only reads
    if (writable && !lockRange(fd, F_WRLCK, kTurnByte, 1, true)) {
        ::close(fd);
        return {};
    }
    const bool other = rangeHeldByOther(fd, kMarksStart, mark - kMarksStart) ||
                       rangeHeldByOther(fd, mark + 1, kMarksStart + kMarksSpan - mark - 1);
    const bool marked = !other && lockRange(fd, F_RDLCK, mark, 1, false);
    if (writable) lockRange(fd, F_UNLCK, kTurnByte, 1, false);
    if (other) {
        ::close(fd);
        throw Error(core::tl(QStringLiteral("Db"), QStringLiteral("OtherLockTable"),
                             QStringLiteral("Datu bāzes failu %1 šobrīd atvērusi cita šī datora programma, "
                                            "kas strādā ar citu datu bāzes dzinēja mapi (cits datora "
                                            "lietotājs vai programma, kas palaista citā vidē). Tā un šī "
                                            "programma viena otras rakstīto neredzētu un sabojātu failu. "
                                            "Aizveriet otru programmu vai strādājiet ar šo datu bāzi caur "
                                            "Firebird serveri (serveris:ceļš)."))
                        .arg(path));
    }
    if (!marked) {
        ::close(fd);
        return {};
    }
    auto held = std::make_shared<const EmbeddedFileMark>(fd, id);
    guarded().insert(id, Held{held.get(), held});
    return held;
}

EmbeddedFileAlone::EmbeddedFileAlone(const QString& path) {
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) return;
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        ::close(m_fd);
        m_fd = -1;
        m_held = false;
        return;
    }
}

EmbeddedFileAlone::~EmbeddedFileAlone() {
    if (m_fd >= 0) ::close(m_fd);
}

EmbeddedFileHolder embeddedFileHolder(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    // "1: FLOCK  ADVISORY  WRITE 4242 08:01:1234 0 EOF": the device's numbers in hex, the inode in decimal
    const QByteArray file = QStringLiteral("%1:%2:%3")
                                .arg(major(st.st_dev), 2, 16, QLatin1Char('0'))
                                .arg(minor(st.st_dev), 2, 16, QLatin1Char('0'))
                                .arg(quint64(st.st_ino))
                                .toLatin1();
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 6 || f[1] != "FLOCK" || f[3] != "WRITE" || f[5] != file) continue;
        EmbeddedFileHolder h;
        h.pid = f[4].toLongLong();
        QFile comm(QStringLiteral("/proc/%1/comm").arg(h.pid));
        if (comm.open(QIODevice::ReadOnly)) h.command = QString::fromLocal8Bit(comm.readAll().trimmed());
        return h;
    }
    return {};
}

} // namespace db
