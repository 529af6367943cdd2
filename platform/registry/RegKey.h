#pragma once
#include "platform/core/Error.h"
#include <QDateTime>
#include <QStringList>
#include <memory>

class QSettings;

// The per-user settings tree: keys as paths ("Software\Tolvern\Kalnavo\Setup"),
// typed values, all in one INI file. A missing text reads as empty, a missing
// number, flag or date is an error, so each caller's own default applies.
namespace reg {

class Error : public core::Error {
public:
    using core::Error::Error;
};

// The file behind the tree; tests point it at a temporary file.
void setFile(const QString& path);
QString file();
// The system's own root key.
inline QString root() {
    return QStringLiteral("Software\\Tolvern\\Kalnavo");
}

class RegKey {
public:
    RegKey();
    ~RegKey();
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;

    // Opens a key by its full path; without `create` a missing key is not made and false comes back.
    bool openKey(const QString& path, bool create);
    void closeKey();
    const QString& currentPath() const { return m_path; }
    bool keyExists(const QString& path) const;
    bool deleteKey(const QString& path);

    bool valueExists(const QString& name) const;
    bool deleteValue(const QString& name);
    QStringList valueNames() const;
    QStringList keyNames() const;

    // A text written without its kind (by hand) reads as it stands; one of another kind is an error.
    QString readString(const QString& name) const;
    int readInteger(const QString& name) const;
    bool readBool(const QString& name) const;
    double readFloat(const QString& name) const;
    QDateTime readDateTime(const QString& name) const; // stored as a day number since 30.12.1899
    QDate readDate(const QString& name) const;

    void writeString(const QString& name, const QString& v);
    void writeInteger(const QString& name, int v);
    void writeBool(const QString& name, bool v);
    void writeFloat(const QString& name, double v);
    void writeDateTime(const QString& name, const QDateTime& v);
    void writeDate(const QString& name, const QDate& v);

private:
    QString raw(const QString& name, const char* kind) const;
    void put(const QString& name, const QString& tagged);
    void sync();
    std::unique_ptr<QSettings> m_s;
    QString m_path;         // group of the open key, empty when none
    bool m_written = false; // the file is kept private once this object writes
};

} // namespace reg
