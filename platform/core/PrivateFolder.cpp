#include "platform/core/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <sys/stat.h>

namespace core {

bool makePrivatePath(const QString& path) {
    const QString abs = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(abs).isDir()) return true;
    // the missing folders, outermost first
    QStringList missing;
    for (QString p = abs; !p.isEmpty() && !QFileInfo::exists(p); p = QFileInfo(p).path()) {
        missing.prepend(p);
        if (p == QFileInfo(p).path()) break;
    }
    for (const QString& p : missing) {
        const QByteArray n = QFile::encodeName(p);
        // mkdir's mode goes through the umask; chmod makes it 0700 under any umask
        if (::mkdir(n.constData(), 0700) != 0) {
            if (errno != EEXIST) return false;
            continue; // made meanwhile by another process: left as it is
        }
        ::chmod(n.constData(), 0700);
    }
    return QFileInfo(abs).isDir();
}

} // namespace core
