#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testlib {

// What a program a test ran said (its output and errors as one), and its exit code; -1 when it crashed
// or did not end in time.
struct Palaists {
    int kods = -1;
    QString izvade;
};

// Runs `programma` over `args`, waiting up to `msek` for it to end.
inline Palaists palaistProgrammu(const QString& programma, const QStringList& args, int msek) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma, args);
    p.waitForFinished(msek);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

} // namespace testlib
