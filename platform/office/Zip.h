#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>

namespace office {

struct ZipEntry {
    QString name;
    QByteArray data;
};

// Whole archives in memory: the office files we handle are small next to memory.
bool readZip(const QString& path, QVector<ZipEntry>& entries, QString* error = nullptr);
bool writeZip(const QString& path, const QVector<ZipEntry>& entries, QString* error = nullptr);

// True when the file starts like a ZIP archive (an .xlsx or .docx rather than an old binary file).
bool looksLikeZip(const QString& path);

} // namespace office
