#pragma once
// The folder of the firm's own files (SakumaFails) pointed at a test's folder through the workstation
// setting, and the fixed layouts the test prints with put there.
#include "platform/registry/RegKey.h"
#include <QDir>
#include <QFile>
#include <QStringList>

namespace testlib {

inline void IestatitSakumaMapi(const QString& mape, const QStringList& izkartojumi = {}) {
    reg::RegKey r;
    if (r.openKey(reg::root() + QStringLiteral("\\Epasts"), true))
        r.writeString(QStringLiteral("SablonaMape"), mape);
    for (const QString& i : izkartojumi)
        QFile(QDir(mape).filePath(i)).open(QIODevice::WriteOnly);
}

} // namespace testlib
