#pragma once
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QThread>

namespace testlib {

// A stand-in outside program at `path` that writes its arguments into `argsFile`; returns `path`.
inline QString recordingProgram(const QString& path, const QString& argsFile) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("#!/bin/sh\necho \"$@\" > \"%1\"\n").arg(argsFile).toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

// Waits up to 20 s for a file a detached program writes.
inline bool waitForFile(const QString& p) {
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(p) && t.elapsed() < 20000)
        QThread::msleep(20);
    QThread::msleep(50);
    return QFileInfo::exists(p);
}

} // namespace testlib
