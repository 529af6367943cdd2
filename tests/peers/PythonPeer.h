#pragma once
// Starts a local stand-in written in python3: the script is saved into `folder` and run with the
// folder as its one argument; it prints the port it listens on as its first line.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace testlib {

// The interpreter beside which Debian installs its python3-* packages (pyftpdlib, asyncssh), when there
// is one: a "python3" earlier on the search path may be another installation without them.
inline QString debianPython() {
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

inline int startPythonPeer(QProcess& proc, const QString& folder, const char* name, const QByteArray& script,
                           const QString& python = QStringLiteral("python3")) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    QFile s(path);
    s.open(QIODevice::WriteOnly);
    s.write(script);
    s.close();
    // a stand-in is a peer with a clock of its own: a run with the clock set (scripts/test-clock) starts
    // it without the clock library, under which python's TLS server answers nothing
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.value(QStringLiteral("LD_PRELOAD")).contains(QLatin1String("faketime"))) {
        QStringList keep;
        for (const QString& l :
             env.value(QStringLiteral("LD_PRELOAD")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
            if (!l.contains(QLatin1String("faketime"))) keep << l;
        if (keep.isEmpty())
            env.remove(QStringLiteral("LD_PRELOAD"));
        else
            env.insert(QStringLiteral("LD_PRELOAD"), keep.join(QLatin1Char(':')));
        proc.setProcessEnvironment(env);
    }
    proc.start(python, {path, folder});
    // python3 may take many seconds to start on a loaded machine: wait for the port line itself
    proc.waitForStarted(60000);
    for (int i = 0; i < 60 && !proc.canReadLine() && proc.state() == QProcess::Running; ++i)
        proc.waitForReadyRead(1000);
    return proc.readLine().trimmed().toInt();
}

} // namespace testlib
