#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Runs `read` in a fresh child process, so the memory it peaks at is its own and not what the
// test process held before. Only for reads that touch no database connection.
inline ChildRead readInChild(const std::function<QString()>& read) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const QByteArray msg = read().toUtf8();
        (void)!write(fds[1], msg.constData(), size_t(msg.size()));
        close(fds[1]);
        _exit(0);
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

} // namespace testlib
