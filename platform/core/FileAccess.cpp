/*
 * Asks the system for read permission; errno counts only after access() has failed.
 */
#include "platform/core/FileAccess.h"
#include <QFile>
#include <cerrno>
#include <unistd.h>

namespace core {

bool readDenied(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), R_OK) != 0 && errno == EACCES;
}

} // namespace core
