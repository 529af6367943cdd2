#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace proc {

// Outside programs are started by argument list, never through a shell line, so no
// argument can change what is run.

// Starts a program and does not wait for it. False when it could not be started.
bool startDetached(const QString& program, const QStringList& args, const QString& workDir = {});

struct RunResult {
    bool started = false;
    bool finished = false; // false when it was still running at the time-out (it is then killed)
    int exitCode = -1;
    QByteArray out, err;
};
// Runs a program and waits for it (timeoutMs < 0: no limit).
RunResult run(const QString& program, const QStringList& args, int timeoutMs = -1,
              const QString& workDir = {});

// Opens a file or folder with the desktop's default program. Tests replace it.
using OpenFileFn = std::function<bool(const QString& path)>;
bool openFile(const QString& path);
// nullptr-equivalent (an empty function) restores the desktop's opener.
void setOpenFile(OpenFileFn fn);

// A ZIP archive (deflate, no password) of the files, each under its name in the archive.
// Written whole or not at all: on any failure the archive is removed and false returned.
struct ZipItem {
    QString path;      // file on disk
    QString nameInZip; // entry name
};
bool zipFiles(const QString& zipPath, const QList<ZipItem>& items, QString* error = nullptr);
// Names of the entries of an archive, in order; false when it cannot be read.
bool zipEntryNames(const QString& zipPath, QStringList& names, QString* error = nullptr);
// One entry's bytes; false when the archive or the entry cannot be read.
bool zipReadEntry(const QString& zipPath, const QString& name, QByteArray& data, QString* error = nullptr);

} // namespace proc
