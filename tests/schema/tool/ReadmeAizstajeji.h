#pragma once
// README's shell blocks run on a test's machine: the block itself, a stand-in for a tool they call, and the
// block pointed at the test's own folder and the engine's files.
#include <QFile>
#include <QString>
#include <QtGlobal>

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

// The one shell block of the README's section `virsraksts` that holds `saturs`; empty when none.
inline QString sadalasBloks(const QString& virsraksts, const QString& saturs) {
    QFile f(qEnvironmentVariable("ZOVADE_SOURCE_DIR") + QStringLiteral("/README.md"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString teksts = QString::fromUtf8(f.readAll());
    const qsizetype no = teksts.indexOf(virsraksts);
    if (no < 0) return {};
    const QString sadala = teksts.mid(no, teksts.indexOf(QStringLiteral("\n## "), no + 1) - no);
    for (qsizetype i = sadala.indexOf(QStringLiteral("```sh\n")); i >= 0;
         i = sadala.indexOf(QStringLiteral("```sh\n"), i + 1)) {
        const qsizetype sakums = i + 6, beigas = sadala.indexOf(QStringLiteral("```"), sakums);
        const QString bloks = sadala.mid(sakums, beigas - sakums);
        if (bloks.contains(saturs)) return bloks;
    }
    return {};
}

} // namespace readme
