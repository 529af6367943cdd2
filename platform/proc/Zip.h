#pragma once
#include "platform/core/FileLimits.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

// ZIP archives through minizip (deflate, no password): backups, office packages.
namespace proc {

// A ZIP archive (deflate, no password) of the files, each under its name in the archive.
// Written whole or not at all: on any failure the archive is removed and false returned.
struct ZipItem {
    QString path;      // file on disk
    QString nameInZip; // entry name
};
bool zipFiles(const QString& zipPath, const QList<ZipItem>& items, QString* error = nullptr);
// Limits for archives read from outside: more entries, or more bytes unpacked in all, is refused
// with a message (a small file that unpacks to gigabytes never reaches memory).
constexpr int kZipMaxEntries = 100'000;
constexpr qint64 kZipMaxTotalSize = core::outerFileLimit(core::OuterFile::ZipContent).maxBytes;

// Names of the entries of an archive, in order; false when it cannot be read.
bool zipEntryNames(const QString& zipPath, QStringList& names, QString* error = nullptr);
// One entry's bytes; false when the archive or the entry cannot be read.
bool zipReadEntry(const QString& zipPath, const QString& name, QByteArray& data, QString* error = nullptr);

// Whole archives in memory, for office packages, which are small next to memory: the archive is
// opened and walked once.
struct ZipEntry {
    QString name;
    QByteArray data;
};
// Sizes are summed from the directory before anything is inflated.
bool readZip(const QString& path, QVector<ZipEntry>& entries, QString* error = nullptr);

// An archive opened for reading one entry at a time: its directory is read first and the
// entries' declared sizes summed against kZipMaxTotalSize, so a small file that unpacks to
// gigabytes is refused before a byte is inflated. An entry is read whole or streamed.
class ZipArchive {
public:
    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool open(const QString& path, QString* error = nullptr);
    int count() const;
    QString name(int i) const;
    qint64 size(int i) const;            // as the directory declares it; reading never gives more
    int find(const QString& name) const; // case-insensitive; -1 when missing
    bool read(int i, QByteArray& data, QString* error = nullptr);
    // A sequential device that inflates the entry as it is read; a damaged entry ends in a read
    // error with its errorString(). One stream at a time per archive; it must not outlive it.
    std::unique_ptr<QIODevice> stream(int i, QString* error = nullptr);

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};
bool writeZip(const QString& path, const QVector<ZipEntry>& entries, QString* error = nullptr);

// An archive written an entry at a time, each entry in as many pieces as it comes (a spreadsheet's
// sheet, far larger than its rows need to be held). Left unfinished, the file is removed.
class ZipWriter {
public:
    explicit ZipWriter(const QString& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    // fast: the quickest deflate, for machine-made text written as it is made; large: ZIP64 sizes,
    // for an entry that may pass 4 GB.
    bool beginEntry(const QString& name, bool fast = false, bool large = false);
    bool write(const char* data, qint64 size);
    bool endEntry();
    // Writes the directory; false (and no file) when anything could not be written.
    bool finish();
    void discard();

private:
    QString m_path;
    void* m_zip = nullptr;
    QDateTime m_time;
    bool m_inEntry = false;
};
// True when the file starts like a ZIP archive (an .xlsx or .docx rather than an old binary file).
bool looksLikeZip(const QString& path);

} // namespace proc
