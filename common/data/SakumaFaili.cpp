#include "common/data/SakumaFaili.h"
#include "platform/registry/RegKey.h"
#include <QDir>

QString SakumaMape() {
    reg::RegKey r;
    if (r.openKey(reg::root() + QStringLiteral("\\Epasts"), false) &&
        r.valueExists(QStringLiteral("SablonaMape"))) {
        const QString m = r.readString(QStringLiteral("SablonaMape"));
        if (!m.isEmpty()) return m;
    }
    // nothing in the program moves the current folder: it stays the one the program started in
    return QDir::currentPath();
}

QString SakumaFails(const QString& vards) {
    return QDir(SakumaMape()).filePath(vards);
}
