#pragma once
// README's shell blocks run on a test's machine: a stand-in for a tool they call, and the block pointed
// at the test's own folder and the engine's files.
#include <QFile>
#include <QString>

namespace readme {

// A `gbak` stand-in in `mape`: given -c it first runs `arC` (a line of bash; nothing when empty), then,
// as without -c, the real gbak at `istais` over the same arguments.
inline bool gbakAizstajejs(const QString& mape, const QString& arC, const QString& istais) {
    QFile f(mape + QStringLiteral("/gbak"));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QStringLiteral("#!/bin/bash\nfor a; do [ \"$a\" = -c ] && { %1; }; done\nexec %2 \"$@\"\n")
                .arg(arC.isEmpty() ? QStringLiteral("break") : arC, istais)
                .toUtf8());
    return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// README's block as it runs here: on the engine's files (no server in the paths), in `vieta` for
// /srv/zovade.
inline QString uzVietas(QString bloks, const QString& vieta) {
    bloks.replace(QStringLiteral("localhost/3050:"), QString()).replace(QStringLiteral("/srv/zovade"), vieta);
    return bloks;
}

} // namespace readme
