#pragma once
#include "platform/core/Error.h"
#include "tests/testlib/Golden.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testlib {

// A file of `size` bytes that costs no disk: `head` at its start, the rest a hole.
inline bool sparseFile(const QString& path, qint64 size, const QByteArray& head = {}) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(head) == head.size() &&
           f.resize(size);
}

// What a read run in a child of its own said, and the child's peak resident memory.
struct ChildRead {
    bool exited = false;
    QString message;
    long peakMb = 0;
    // the child's own processor time: a read that loops shows in it, a loaded machine does not
    double cpuSeconds = 0;
};

// The address space this process holds now, in bytes (0 when it cannot be read).
inline qint64 addressSpaceBytes() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readAll().split(' ').value(0).toLongLong() * qint64(sysconf(_SC_PAGESIZE));
}

// Runs `read` in a fresh child process, so the memory it peaks at is its own and not what the
// test process held before. With `limitMb`, the child may take no more than that much address space
// beyond what it was born with: a read that would go past it fails there (its allocation refused), as
// on a machine that has no more, instead of only being measured afterwards. Only for reads that touch
// no database connection.
inline ChildRead readInChild(const std::function<QString()>& read, long limitMb = 0) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (limitMb > 0) {
            const rlim_t most = rlim_t(addressSpaceBytes() + (qint64(limitMb) << 20));
            const rlimit limit{most, most};
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
        }
        // whatever the read throws ends the child here, never unwinding into the test it was forked from
        QByteArray msg;
        int code = 0;
        try {
            msg = read().toUtf8();
        } catch (const std::exception& e) {
            msg = QByteArray("exception: ") + e.what();
            code = 4;
        } catch (...) {
            code = 4;
        }
        (void)!write(fds[1], msg.constData(), size_t(msg.size()));
        close(fds[1]);
        _exit(code);
    }
    close(fds[1]);
    QByteArray msg;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        msg.append(buf, qsizetype(n));
    close(fds[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    ChildRead r;
    r.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    r.message = QString::fromUtf8(msg);
    r.peakMb = ru.ru_maxrss / 1024;
    r.cpuSeconds =
        double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
    return r;
}

// A sample file of the source tree (`path` relative to it) and where `marker` first stands in it: its
// offset (-1 when the file or the marker is not there) and its line, counted from 1.
struct SampleAt {
    QByteArray bytes;
    qsizetype at = -1;
    int line = 0;
};
inline SampleAt sampleAt(const QString& path, const QByteArray& marker) {
    QFile f(sourceDir() + path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    SampleAt s;
    s.bytes = f.readAll();
    s.at = s.bytes.indexOf(marker);
    if (s.at >= 0) s.line = int(s.bytes.left(s.at).count('\n')) + 1;
    return s;
}

// Writes `head`, then `bytes` bytes of `fill` a megabyte at a time, then `tail` to `path`: a file with one
// run as long as a test needs, never held whole in the test's memory.
inline bool writeLongRun(const QString& path, const QByteArray& head, qint64 bytes, char fill,
                         const QByteArray& tail) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(head) != head.size()) return false;
    const QByteArray piece(1 << 20, fill);
    for (qint64 left = bytes; left > 0; left -= piece.size())
        if (f.write(piece.left(qsizetype(std::min<qint64>(left, piece.size())))) < 0) return false;
    return f.write(tail) == tail.size();
}

// Runs `read` as a reader of one long run must manage it: in a child that may take no more than
// 200 MB, ending within 5 s of processor time (`what` names the case when it does not). The message is
// what `read` returned, or the text of the error it threw.
inline ChildRead readLongRunInChild(const std::function<QString()>& read, const char* what) {
    const ChildRead r = readInChild(
        [&] {
            try {
                return read();
            } catch (const core::Error& e) {
                return e.message();
            }
        },
        200);
    EXPECT_TRUE(r.exited) << what;
    EXPECT_LT(r.cpuSeconds, 5.0) << what;
    return r;
}

// The files every reader of an outside format must refuse whole, made from one good file of the
// format: cut in the middle, one byte of it, another format under its name, 2 GB (a hole behind the
// good file's start) and a 100 MB line. Values a format writes in its fields (1e308, NaN, "12,5",
// 31.02.2026) stand in fields only each reader's own test knows, so they are not here.
struct HostileFile {
    const char* what;
    QByteArray bytes;     // the file's bytes, or its head when `size` is set
    qint64 size = 0;      // a sparse file of this many bytes
    qint64 lineBytes = 0; // `bytes` followed by one line of this many digits, written in pieces
};
inline std::vector<HostileFile> hostileFiles(const QByteArray& good) {
    return {
        {"nepilns", good.left(good.size() / 2)},
        {"viens baits", good.left(1)},
        {"cits formāts", QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00garbage\x00\xff\xfe", 20)},
        {"2 GB", good, qint64(2) << 30},
        {"100 MB rinda", good.left(good.indexOf('\n') + 1), 0, qint64(100) << 20},
    };
}

// Writes the hostile file to `path` and runs `read` on it in a child process: the read must end
// within 5 s of processor time and 200 MB, and say something (a refusal, which the caller checks
// further). `read` returns the message it got, empty when it read without a word.
inline ChildRead writeAndReadHostile(const HostileFile& h, const QString& path,
                                     const std::function<QString(const QString&)>& read) {
    if (h.size > 0) {
        if (!sparseFile(path, h.size, h.bytes)) return {};
    } else {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(h.bytes) != h.bytes.size())
            return {};
        const QByteArray piece(1 << 20, '7');
        for (qint64 left = h.lineBytes; left > 0; left -= piece.size())
            if (f.write(piece.left(qsizetype(std::min<qint64>(left, piece.size())))) < 0) return {};
    }
    return readInChild([&] { return read(path); });
}
inline void expectHostileRefused(const HostileFile& h, const ChildRead& r, const QString& fileName) {
    EXPECT_TRUE(r.exited) << h.what;
    EXPECT_LT(r.cpuSeconds, 5.0) << h.what;
    EXPECT_LT(r.peakMb, 200) << h.what;
    EXPECT_TRUE(r.message.contains(fileName)) << h.what << ": " << r.message.toStdString();
}

} // namespace testlib
