#include "platform/core/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cstdlib>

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
    return target +
           QStringLiteral(".~%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

PrivateSideFolder::PrivateSideFolder(const QString& target) {
    QByteArray pattern = QFile::encodeName(target + QStringLiteral(".~XXXXXX"));
    if (::mkdtemp(pattern.data())) m_path = QFile::decodeName(pattern); // mkdtemp makes it 0700
}

PrivateSideFolder::~PrivateSideFolder() {
    if (isValid()) QDir(m_path).removeRecursively();
}

QString PrivateSideFolder::file(const QString& name) const {
    return QDir(m_path).filePath(name);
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
