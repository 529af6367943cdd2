#pragma once
#include "designer/KorvelaMain.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The designer as the program starts it, for the paths that print through it: what a recorded start
// named, and the designer itself run in the test's process over those arguments.
namespace korvelacels {

// The data file the designer's start in `argi` (a recorded command line) names; empty when none.
inline QString DatuFails(const QString& argi) {
    QFile f(argi);
    const QString rinda = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    return QRegularExpression(QStringLiteral("([^\\s\"-][^\\s\"]*QRDesign_[^\\s\"]*)"))
        .match(rinda)
        .captured(1);
}

// The designer's job over `args` as the program does it; true once it has ended.
inline bool Darbinat(const QStringList& args) {
    TKorvelaMain f(args);
    bool beigas = false;
    f.setBeigas([&] { beigas = true; });
    f.Darbs();
    return beigas;
}

} // namespace korvelacels
