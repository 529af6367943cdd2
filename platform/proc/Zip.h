#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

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
constexpr qint64 kZipMaxTotalSize = qint64(512) << 20;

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
bool readZip(const QString& path, QVector<ZipEntry>& entries, QString* error = nullptr);
bool writeZip(const QString& path, const QVector<ZipEntry>& entries, QString* error = nullptr);
// True when the file starts like a ZIP archive (an .xlsx or .docx rather than an old binary file).
bool looksLikeZip(const QString& path);

} // namespace proc
