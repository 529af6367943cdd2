/*
 * Reads a whole ZIP archive into a list of named byte arrays and writes such a list back, through
 * minizip. Both loops stop at the first failing entry, close the archive in either case and then
 * set the error text; a failed write also removes the file.
 */
#include "platform/office/Zip.h"

#include <QFile>
#include <minizip/unzip.h>
#include <minizip/zip.h>

namespace office {
namespace {

void setZipError(QString* error, const QString& text) {
    if (error) *error = text;
}

} // namespace

bool readZip(const QString& path, QVector<ZipEntry>& entries, QString* error) {
    entries.clear();
    unzFile zf = unzOpen64(QFile::encodeName(path).constData());
    if (!zf) {
        setZipError(error, QStringLiteral("Nevar atvērt ZIP arhīvu: %1").arg(path));
        return false;
    }
    bool ok = true;
    for (int rc = unzGoToFirstFile(zf); rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
        unz_file_info64 info{};
        char name[1024];
        if (unzGetCurrentFileInfo64(zf, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zf) != UNZ_OK) {
            ok = false;
            break;
        }
        QByteArray data;
        data.resize(qsizetype(info.uncompressed_size));
        qsizetype got = 0;
        while (got < data.size()) {
            // Parts of at most 1 MiB keep the length within minizip's unsigned argument. Zero is
            // the entry's end and a negative value an error; either one too early leaves `got`
            // short and fails the check below.
            const int n = unzReadCurrentFile(zf, data.data() + got,
                                             unsigned(std::min<qsizetype>(data.size() - got, 1 << 20)));
            if (n <= 0) break;
            got += n;
        }
        // minizip compares the checksum when a fully read entry is closed, so this result is part
        // of the read.
        const bool crcOk = unzCloseCurrentFile(zf) == UNZ_OK;
        if (got != data.size() || !crcOk) {
            ok = false;
            break;
        }
        // Names in OOXML packages are UTF-8.
        entries.append({QString::fromUtf8(name), std::move(data)});
    }
    unzClose(zf);
    if (!ok) setZipError(error, QStringLiteral("Bojāts ZIP arhīvs: %1").arg(path));
    return ok;
}

bool writeZip(const QString& path, const QVector<ZipEntry>& entries, QString* error) {
    zipFile zf = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zf) {
        setZipError(error, QStringLiteral("Nevar izveidot failu: %1").arg(path));
        return false;
    }
    bool ok = true;
    for (const ZipEntry& e : entries) {
        zip_fileinfo zi{};
        const QByteArray name = e.name.toUtf8();
        if (zipOpenNewFileInZip64(zf, name.constData(), &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0) != ZIP_OK ||
            zipWriteInFileInZip(zf, e.data.constData(), unsigned(e.data.size())) != ZIP_OK ||
            zipCloseFileInZip(zf) != ZIP_OK) {
            ok = false;
            break;
        }
    }
    // Closing writes the central directory, without which the file is no archive; it also runs
    // after a failed entry, to free the handle before the file is removed.
    if (zipClose(zf, nullptr) != ZIP_OK) ok = false;
    if (!ok) {
        QFile::remove(path);
        setZipError(error, QStringLiteral("Kļūda rakstot failu: %1").arg(path));
    }
    return ok;
}

bool looksLikeZip(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // An archive without entries starts with another signature and gives false.
    return f.read(4) == QByteArray("PK\x03\x04", 4);
}

} // namespace office
