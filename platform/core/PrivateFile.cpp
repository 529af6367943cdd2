#include "platform/core/PrivateFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

namespace core {

namespace {
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

bool setPrivatePermissions(const QString& path, const QString& target) {
    const QFileInfo t(target);
    const bool keep = !target.isEmpty() && t.isFile();
    return QFile::setPermissions(path, keep ? t.permissions() : kOwnerOnly);
}

QString sidePath(const QString& target) {
    return target + QStringLiteral(".~%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

bool openPrivate(QSaveFile& f) {
    const bool isNew = !QFileInfo::exists(f.fileName());
    if (!f.open(QIODevice::WriteOnly)) return false;
    // the temporary file takes the target's name at commit() with the permissions it has now; a file
    // replaced keeps its own, which the save file copied already
    if (isNew && !f.setPermissions(kOwnerOnly)) {
        f.cancelWriting();
        return false;
    }
    return true;
}

} // namespace core
