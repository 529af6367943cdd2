#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace proc {

// Outside programs are started by argument list, never through a shell line, so no
// argument can change what is run.

// Starts a program and does not wait for it. False when it could not be started. The program outlives
// this one; should it end while this one runs as the taker-over of its orphans, its end is reaped.
bool startDetached(const QString& program, const QStringList& args, const QString& workDir = {});
// The same, with the temporary folder the program sees (TMPDIR, TMP and TEMP) set to `tempDir`: a
// program that takes its input from a fixed name in "the temporary folder" finds it in the
// caller's private folder, where no other user can read or plant it.
bool startDetachedWithTemp(const QString& program, const QStringList& args, const QString& tempDir);

struct RunResult {
    bool started = false;
    bool finished = false; // false when it was still running at the time-out (it is then killed)
    int exitCode = -1;
    bool stopped = false; // ended by RunOptions::stop
    QByteArray out, err;
};
// Runs a program and waits for it (timeoutMs < 0: no limit).
RunResult run(const QString& program, const QStringList& args, int timeoutMs = -1,
              const QString& workDir = {});

// What else a run may need. `env` is laid over the caller's environment: a secret such as a
// password reaches the program there, never in its argument list, which every user of the machine
// can read from the process table.
struct RunOptions {
    int timeoutMs = -1;
    QString workDir;
    QList<QPair<QString, QString>> env;
    // Asked about every 100 ms while the program runs; true ends it (RunResult::stopped).
    std::function<bool()> stop;
};
RunResult run(const QString& program, const QStringList& args, const RunOptions& options);
// Runs two programs with the first one's standard output as the second one's standard input (a
// server's backup streamed straight into its restore, no file between them), each by its argument
// list, and waits for both. `exitCode` is the first's when it failed, else the second's; `err` holds
// both programs' error output, the first's before; `out` the second's output. A stop or a time-out
// ends both.
RunResult runPiped(const QString& first, const QStringList& firstArgs, const QString& second,
                   const QStringList& secondArgs, const RunOptions& options);

// Opens a file or folder with the desktop's default program. Tests replace it.
using OpenFileFn = std::function<bool(const QString& path)>;
bool openFile(const QString& path);
// nullptr-equivalent (an empty function) restores the desktop's opener.
void setOpenFile(OpenFileFn fn);

// Opens a link that is already percent-encoded (a mailto: or web address) with the desktop's
// handler for its scheme, never as a file. Tests replace it; an empty function restores it.
using OpenLinkFn = std::function<bool(const QString& url)>;
bool openLink(const QString& url);
void setOpenLink(OpenLinkFn fn);

} // namespace proc
