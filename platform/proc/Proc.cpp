/*
 * Starts outside programs through QProcess, either detached or waited for with their output
 * collected, and hands files and links to the desktop. The runs that take RunOptions wait in short
 * steps, so that the stop callback and the time limit are looked at in between; they block the
 * calling thread until the end. Detached programs are passed to a timer-driven reaper that lives
 * as long as the application object. The openers for files and links are process-wide functions
 * that a setter can replace.
 */
#include "platform/proc/Proc.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <sys/wait.h>
#include <vector>

namespace proc {

namespace {

// A program started detached is left by its first parent, which ends at once: whoever takes over this
// process's orphans then waits for it. Mostly that is init; but where this process takes them over itself
// (the first process of a container, a child subreaper), the program becomes its own child, and its end
// would stay behind as a zombie for as long as we run. So each such program is waited for without blocking
// until it has ended, or until it proves to be no child of ours.
class DetachedReaper : public QObject {
public:
    static void watch(qint64 pid) {
        QCoreApplication* app = QCoreApplication::instance();
        // The reaper needs the application object as its parent and an event loop for its timer;
        // without the object the program is started but not watched.
        if (pid <= 0 || !app) return;
        static DetachedReaper* reaper = nullptr;
        if (!reaper) {
            reaper = new DetachedReaper(app);
            // The reaper dies with the application object; clearing the pointer lets a later
            // application object get a new one instead of a dangling pointer.
            QObject::connect(reaper, &QObject::destroyed, [] { reaper = nullptr; });
        }
        reaper->m_pids.push_back(pid_t(pid));
        if (!reaper->m_timer.isActive()) reaper->m_timer.start();
        // Runs after the timer's start, because reap() stops the timer again when no process is
        // left to watch.
        reaper->reap();
    }

private:
    explicit DetachedReaper(QObject* parent) : QObject(parent) {
        m_timer.setInterval(500);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { reap(); });
    }
    void reap() {
        // waitpid() returns 0 while a child still runs, and it stays listed; its own pid means it
        // has ended, ECHILD that it is not our child. Waiting for listed pids only, not for -1,
        // leaves the children of other QProcess objects to them.
        std::erase_if(m_pids, [](pid_t pid) {
            int status = 0;
            const pid_t r = ::waitpid(pid, &status, WNOHANG);
            return r == pid || (r < 0 && errno == ECHILD);
        });
        if (m_pids.empty()) m_timer.stop();
    }
    QTimer m_timer;
    std::vector<pid_t> m_pids;
};

bool startDetachedReaped(QProcess& p) {
    qint64 pid = 0;
    if (!p.startDetached(&pid)) return false;
    DetachedReaper::watch(pid);
    return true;
}

} // namespace

bool startDetached(const QString& program, const QStringList& args, const QString& workDir) {
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    if (!workDir.isEmpty()) p.setWorkingDirectory(workDir);
    return startDetachedReaped(p);
}

bool startDetachedWithTemp(const QString& program, const QStringList& args, const QString& tempDir) {
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    // An environment set on a QProcess replaces the inherited one, so it starts as a full copy and
    // only the three variables change.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* n : {"TMPDIR", "TMP", "TEMP"})
        env.insert(QString::fromLatin1(n), tempDir);
    p.setProcessEnvironment(env);
    return startDetachedReaped(p);
}

RunResult run(const QString& program, const QStringList& args, int timeoutMs, const QString& workDir) {
    RunResult r;
    QProcess p;
    if (!workDir.isEmpty()) p.setWorkingDirectory(workDir);
    p.start(program, args);
    if (!p.waitForStarted()) return r;
    r.started = true;
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) {
        p.kill();
        // Waits for the killed program to be gone, so that its exit status and last output can be
        // read below.
        p.waitForFinished();
    }
    // A crash or a kill is no normal exit and gives -1, so -1 also stands for a run cut off by the
    // time limit.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// The working folder and the added environment of the options, before the program starts.
static void prepare(QProcess& p, const RunOptions& o) {
    if (!o.workDir.isEmpty()) p.setWorkingDirectory(o.workDir);
    if (!o.env.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : o.env)
            env.insert(name, value);
        p.setProcessEnvironment(env);
    }
}

RunResult run(const QString& program, const QStringList& args, const RunOptions& o) {
    RunResult r;
    QProcess p;
    prepare(p, o);
    p.start(program, args);
    if (!p.waitForStarted()) return r;
    r.started = true;
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (p.waitForFinished(100)) {
            r.finished = true;
            break;
        }
        // waitForFinished() is also false for a process that has already ended, so the state
        // decides; otherwise the loop could go on until the time limit.
        if (p.state() == QProcess::NotRunning) {
            r.finished = true;
            break;
        }
        if (o.stop && o.stop()) {
            r.stopped = true;
            break;
        }
        // Looked at once per step of up to 100 ms: a limit of 250 ms ends the run after about 300
        // ms, and a limit of 0 still allows one step.
        if (o.timeoutMs >= 0 && t.elapsed() > o.timeoutMs) break;
    }
    if (!r.finished) {
        p.kill();
        p.waitForFinished();
    }
    r.exitCode = r.finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

RunResult runPiped(const QString& first, const QStringList& firstArgs, const QString& second,
                   const QStringList& secondArgs, const RunOptions& o) {
    RunResult r;
    QProcess a, b;
    prepare(a, o);
    prepare(b, o);
    // The pipe must be set up before either program starts. The second starts first, so when it
    // cannot be started the first never runs.
    a.setStandardOutputProcess(&b);
    b.start(second, secondArgs);
    if (!b.waitForStarted()) return r;
    a.start(first, firstArgs);
    if (!a.waitForStarted()) {
        b.kill();
        b.waitForFinished();
        return r;
    }
    r.started = true;
    QByteArray errA, errB;
    QElapsedTimer t;
    t.start();
    for (;;) {
        // Waiting for the two in turn empties the pipes of both. Waiting for one to its end could
        // leave the other stuck on a full pipe, and with it the whole chain.
        a.waitForFinished(50);
        b.waitForFinished(50);
        errA += a.readAllStandardError();
        errB += b.readAllStandardError();
        r.out += b.readAllStandardOutput();
        if (a.state() == QProcess::NotRunning && b.state() == QProcess::NotRunning) {
            r.finished = true;
            break;
        }
        // the second waits for input the first will never send once the first failed
        if (a.state() == QProcess::NotRunning &&
            (a.exitStatus() != QProcess::NormalExit || a.exitCode() != 0) &&
            b.state() != QProcess::NotRunning && !b.waitForFinished(5000))
            break;
        if (o.stop && o.stop()) {
            r.stopped = true;
            break;
        }
        if (o.timeoutMs >= 0 && t.elapsed() > o.timeoutMs) break;
    }
    // a program killed here has no exit code of its own
    const bool aEnded = a.state() == QProcess::NotRunning, bEnded = b.state() == QProcess::NotRunning;
    for (QProcess* p : {&a, &b})
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished();
        }
    // Takes what arrived after the loop's last read, also from a program that was just killed.
    errA += a.readAllStandardError();
    errB += b.readAllStandardError();
    r.out += b.readAllStandardOutput();
    r.err = errA + errB;
    const auto code = [](const QProcess& p, bool ended) {
        return ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    // Codes 0 and 3 give 3, codes 2 and 0 give 2; a first program that was killed gives -1
    // whatever the second returned.
    r.exitCode = code(a, aEnded) != 0 ? code(a, aEnded) : code(b, bEnded);
    return r;
}

// The function is created at first use, so an opener can be set before this file's own statics
// would be ready.
static OpenFileFn& procOpener() {
    static OpenFileFn fn;
    return fn;
}

bool openFile(const QString& path) {
    if (procOpener()) return procOpener()(path);
    // A replaced opener gets the path as given; the desktop gets it made absolute against the
    // current folder.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void setOpenFile(OpenFileFn fn) {
    procOpener() = std::move(fn);
}

static OpenLinkFn& procLinkOpener() {
    static OpenLinkFn fn;
    return fn;
}

bool openLink(const QString& url) {
    if (procLinkOpener()) return procLinkOpener()(url);
    // Strict parsing does not mend the text: a "%" without two hex digits after it makes the link
    // invalid, and nothing is opened.
    const QUrl u = QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode);
    return u.isValid() && QDesktopServices::openUrl(u);
}

void setOpenLink(OpenLinkFn fn) {
    procLinkOpener() = std::move(fn);
}

} // namespace proc
