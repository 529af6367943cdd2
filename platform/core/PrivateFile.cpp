#include "platform/core/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <QCoreApplication>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

bool replaceWith(const QString& part, const QString& target, QString* error) {
    const QByteArray from = QFile::encodeName(part), to = QFile::encodeName(target);
    // the target's own permissions only from a file of ours: never those of what a link points at
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
        ::chmod(from.constData(), st.st_mode & 07777);
    if (::rename(from.constData(), to.constData()) == 0) return true;
    const int why = errno;
    QFile::remove(part);
    if (error) *error = QString::fromLocal8Bit(std::strerror(why));
    return false;
}

namespace {
// This machine's name as it may stand in a file name.
QString machineTag() {
    QString n = QSysInfo::machineHostName();
    for (QChar& ch : n)
        if (!ch.isLetterOrNumber() && ch != QLatin1Char('-')) ch = QLatin1Char('_');
    return n.isEmpty() ? QStringLiteral("_") : n;
}

// Removes the folders beside `target` that runs killed on this machine left, whatever target they were
// for (a backup run under another name than the killed one still finds its partial copy): named by a
// process that is gone, owned by this user, a folder and no link.
void removeDeadRuns(const QString& target) {
    const QString tag = QLatin1Char('@') + machineTag() + QLatin1Char('.');
    const QDir dir = QFileInfo(target).dir();
    for (const QString& n : dir.entryList({QStringLiteral("*.~*@*.??????")},
                                          QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // the process id is what stands between the last ".~" and this machine's tag
        const qsizetype at = n.lastIndexOf(tag);
        if (at < 0 || n.size() != at + tag.size() + 6) continue;
        const qsizetype from = n.lastIndexOf(QStringLiteral(".~"), at);
        if (from <= 0) continue;
        bool ok = false;
        const qint64 pid = n.mid(from + 2, at - from - 2).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        const QString path = dir.filePath(n);
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        QDir(path).removeRecursively();
    }
}
} // namespace

PrivateSideFolder::PrivateSideFolder(const QString& target) {
    removeDeadRuns(target);
    QByteArray pattern = QFile::encodeName(
        target + QStringLiteral(".~%1@%2.XXXXXX").arg(QCoreApplication::applicationPid()).arg(machineTag()));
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
