#pragma once
// Stand-ins for the vendors' send tools of cash registers and scales: each is a small program of the
// device folder that writes the folder it ran in, its own name and its arguments as one line of
// riki.log there, so a test reads what the export started, where and how.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace testlib {

inline bool IericesRiks(const QString& mape, const QString& vards) {
    QFile f(QDir(mape).filePath(vards));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write("#!/bin/sh\necho \"$(pwd)|" + vards.toUtf8() + "|$*\" >> riki.log\n");
    f.close();
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// The lines the stand-ins wrote, in the order they ran ("folder|tool|arguments").
inline QStringList IericesRikuZurnals(const QString& mape) {
    QFile f(QDir(mape).filePath(QStringLiteral("riki.log")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace testlib
