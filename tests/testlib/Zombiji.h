#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <sys/prctl.h>
#include <unistd.h>

namespace testlib {

// The processes that ended as children of this one and were never waited for, by pid.
inline QList<qint64> zombieChildren() {
    QList<qint64> out;
    const qint64 self = ::getpid();
    for (const QString& n : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool skaitlis = false;
        const qint64 pid = n.toLongLong(&skaitlis);
        if (!skaitlis) continue;
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString stat = QString::fromLatin1(f.readAll());
        // "pid (name) state ppid …": the name may hold blanks and brackets, so read after the last ')'
        const QStringList p = stat.mid(stat.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
        if (p.size() > 1 && p[0] == QLatin1String("Z") && p[1].toLongLong() == self) out << pid;
    }
    return out;
}

// While it lives this process takes over its descendants' orphans, as the first process of a container
// does: a program started detached becomes its child when its first parent ends.
struct OrphansTakenOver {
    OrphansTakenOver() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~OrphansTakenOver() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
};

// Lets events run until `done` holds or `ms` pass; true when it holds.
template <class F> bool waitFor(F done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ::usleep(20000);
    }
    return true;
}

} // namespace testlib
