/*
 * Keeps typed values in one QSettings INI file seen as a tree of keys, each value written as text
 * behind a one-letter kind. openKey sets m_path, the group that value reads and writes work in.
 * The write methods format a value and pass it to put, while the typed readers get the text back
 * through raw, which checks the kind before they parse it. closeKey and the destructor sync the
 * file, and m_written tells sync whether this object changed it and must tighten its mode again.
 */
#include "platform/registry/RegKey.h"
#include "platform/core/PrivateFolder.h"
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reg {

namespace {
QString& filePath() {
    static QString p;
    return p;
}

// Key paths use backslashes like the settings they mirror; QSettings groups use slashes.
QString group(const QString& path) {
    // "\Software\Tolvern\" becomes "Software/Tolvern". The outer slashes go so that m_path + '/' +
    // name has a single separator; a path of slashes alone comes out empty, which keyExists takes
    // as the root.
    QString g = path;
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (g.startsWith(QLatin1Char('/')))
        g.remove(0, 1);
    while (g.endsWith(QLatin1Char('/')))
        g.chop(1);
    return g;
}

// The file may hold database administrator passwords: readable by its owner only, from its
// first byte (made empty with mode 0600 before the first write) and after every rewrite.
void keepPrivate(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    // O_EXCL lets this succeed only when the file is absent, so the mode is in place before there
    // is any content. An existing file fails here and goes on to the mode check below.
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    struct stat st {};
    // Only group and other bits trigger the change, and the owner's bits stay as they are: 0644
    // becomes 0600, while 0600 is left alone.
    if (::stat(p.constData(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(p.constData(), st.st_mode & 0700);
}

const QDateTime kEpoch(QDate(1899, 12, 30), QTime(0, 0));

double toDays(const QDateTime& v) {
    // Rebuilding the value from its date and time drops its own time zone, so the clock reading is
    // what gets stored: 31.12.1899 06:00 is 108000000 ms after the epoch, or 1.25 days.
    qint64 ms = kEpoch.msecsTo(QDateTime(v.date(), v.time()));
    return double(ms) / 86400000.0;
}

QDateTime fromDays(double d) {
    // Rounding, not truncating, keeps a day fraction that binary holds slightly too low from
    // losing a millisecond.
    qint64 ms = qint64(std::llround(d * 86400000.0));
    return kEpoch.addMSecs(ms);
}
} // namespace

void setFile(const QString& path) {
    filePath() = path;
}

QString file() {
    // A path given to setFile wins over the environment variable, and that over the default.
    // RegKey asks once, in its constructor, so a later setFile does not move an existing object.
    if (!filePath().isEmpty()) return filePath();
    QString env = qEnvironmentVariable("ZOVADE_REGISTRY_FILE");
    if (!env.isEmpty()) return env;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    core::makePrivatePath(dir + QStringLiteral("/Tolvern"));
    return dir + QStringLiteral("/Tolvern/Kalnavo.ini");
}

RegKey::RegKey() : m_s(std::make_unique<QSettings>(file(), QSettings::IniFormat)) {}
RegKey::~RegKey() {
    sync();
}

void RegKey::sync() {
    m_s->sync();
    // This has to follow the QSettings sync, because a rewrite can change the mode. An object that
    // only read leaves the mode as it found it.
    if (m_written) keepPrivate(m_s->fileName());
}

bool RegKey::keyExists(const QString& path) const {
    const QString g = group(path);
    if (g.isEmpty()) return true;
    QSettings& s = *m_s;
    // a key exists when it or any sub-key has a value, or it was created empty
    s.beginGroup(g);
    bool any = !s.allKeys().isEmpty();
    s.endGroup();
    return any;
}

bool RegKey::openKey(const QString& path, bool create) {
    // Closing first saves what was written under the previous key. If the new key is missing and
    // create is false, no key is left open.
    closeKey();
    const QString g = group(path);
    if (!keyExists(path)) {
        if (!create) return false;
        if (!m_written) keepPrivate(m_s->fileName());
        m_written = true;
        m_s->setValue(g + QStringLiteral("/.key"), QString()); // marks an empty key
    }
    m_path = g;
    return true;
}

void RegKey::closeKey() {
    sync();
    m_path.clear();
}

bool RegKey::deleteKey(const QString& path) {
    const QString g = group(path);
    if (!keyExists(path)) return false;
    m_written = true;
    // Sub-keys go with the key, and an empty group means the root, so the whole file is emptied.
    // m_path is not touched: a later put under a deleted open key brings that key back.
    m_s->remove(g);
    return true;
}

bool RegKey::valueExists(const QString& name) const {
    // With no key open the answer is false, not an error, so readString then gives an empty text
    // and deleteValue returns false.
    return !m_path.isEmpty() && m_s->contains(m_path + QLatin1Char('/') + name);
}

bool RegKey::deleteValue(const QString& name) {
    if (!valueExists(name)) return false;
    m_written = true;
    m_s->remove(m_path + QLatin1Char('/') + name);
    return true;
}

QStringList RegKey::valueNames() const {
    if (m_path.isEmpty()) return {};
    m_s->beginGroup(m_path);
    QStringList out = m_s->childKeys();
    m_s->endGroup();
    // The marker comes from openKey, not from a caller's write, so it is not listed as a value.
    out.removeAll(QStringLiteral(".key"));
    return out;
}

QStringList RegKey::keyNames() const {
    if (m_path.isEmpty()) return {};
    m_s->beginGroup(m_path);
    QStringList out = m_s->childGroups();
    m_s->endGroup();
    return out;
}

// Values are stored as "kind:text" so a number read as a text, or the reverse, is told apart.
QString RegKey::raw(const QString& name, const char* kind) const {
    if (m_path.isEmpty()) throw Error(QStringLiteral("Reģistra atslēga nav atvērta"));
    const QVariant v = m_s->value(m_path + QLatin1Char('/') + name);
    if (!v.isValid()) throw Error(QStringLiteral("Reģistrā nav vērtības \"%1\"").arg(name));
    const QString t = v.toString();
    // "i:42" read with kind "i" gives "42"; read with kind "f" it throws, although the text would
    // parse as a number.
    const QString prefix = QString::fromLatin1(kind) + QLatin1Char(':');
    if (!t.startsWith(prefix)) throw Error(QStringLiteral("Reģistra vērtībai \"%1\" ir cits tips").arg(name));
    return t.mid(prefix.size());
}

void RegKey::put(const QString& name, const QString& tagged) {
    if (m_path.isEmpty()) throw Error(QStringLiteral("Reģistra atslēga nav atvērta"));
    // The private file must be there before QSettings can write to it; m_written limits the check
    // to this object's first write.
    if (!m_written) keepPrivate(m_s->fileName());
    m_written = true;
    m_s->setValue(m_path + QLatin1Char('/') + name, tagged);
}

QString RegKey::readString(const QString& name) const {
    if (!valueExists(name)) return {};
    // a text an administrator wrote into the file by hand carries no kind: it is read as it stands
    const QString t = m_s->value(m_path + QLatin1Char('/') + name).toString();
    // "C:\Data" comes back whole and "s:abc" gives "abc", while "i:5" goes on to raw, which throws
    // because the kind differs.
    static const QStringList kinds = {QStringLiteral("i:"), QStringLiteral("f:"), QStringLiteral("d:")};
    if (!t.startsWith(QLatin1String("s:")) &&
        std::none_of(kinds.begin(), kinds.end(), [&](const QString& k) { return t.startsWith(k); }))
        return t;
    return raw(name, "s");
}

int RegKey::readInteger(const QString& name) const {
    bool ok = false;
    int v = raw(name, "i").toInt(&ok);
    if (!ok) throw Error(QStringLiteral("Reģistra vērtība \"%1\" nav skaitlis").arg(name));
    return v;
}

bool RegKey::readBool(const QString& name) const {
    return readInteger(name) != 0;
}

double RegKey::readFloat(const QString& name) const {
    bool ok = false;
    double v = raw(name, "f").toDouble(&ok);
    if (!ok) throw Error(QStringLiteral("Reģistra vērtība \"%1\" nav skaitlis").arg(name));
    return v;
}

QDateTime RegKey::readDateTime(const QString& name) const {
    bool ok = false;
    double v = raw(name, "d").toDouble(&ok);
    if (!ok) throw Error(QStringLiteral("Reģistra vērtība \"%1\" nav datums").arg(name));
    return fromDays(v);
}

QDate RegKey::readDate(const QString& name) const {
    return readDateTime(name).date();
}

void RegKey::writeString(const QString& name, const QString& v) {
    put(name, QStringLiteral("s:") + v);
}
void RegKey::writeInteger(const QString& name, int v) {
    put(name, QStringLiteral("i:%1").arg(v));
}
void RegKey::writeBool(const QString& name, bool v) {
    writeInteger(name, v ? 1 : 0);
}
void RegKey::writeFloat(const QString& name, double v) {
    put(name, QStringLiteral("f:") + QString::number(v, 'g', 17));
}
void RegKey::writeDateTime(const QString& name, const QDateTime& v) {
    put(name, QStringLiteral("d:") + QString::number(toDays(v), 'g', 17));
}
void RegKey::writeDate(const QString& name, const QDate& v) {
    // Midnight makes the day number whole: 31.12.1899 is stored as "d:1".
    writeDateTime(name, QDateTime(v, QTime(0, 0)));
}

} // namespace reg
