#include "platform/core/FileLimits.h"

#include "platform/core/Error.h"

#include <QFile>
#include <QFileInfo>

namespace core {

namespace {
QString megabytes(qint64 bytes) {
    // whole megabytes where they are whole, so the limit reads as it is set
    if (bytes % (1 << 20) == 0) return QString::number(bytes >> 20);
    return QString::number(double(bytes) / double(1 << 20), 'f', 1);
}
} // namespace

QString outerFileSizeError(const QString& path, qint64 size, OuterFile kind) {
    const OuterFileLimit& l = outerFileLimit(kind);
    if (size <= l.maxBytes) return QString();
    return QStringLiteral("Fails %1 ir par lielu (%2 MB): %3 fails nevar būt lielāks par %4 MB !!!")
        .arg(QFileInfo(path).fileName(), megabytes(size), QString::fromUtf8(l.what), megabytes(l.maxBytes));
}

QByteArray readOuterFile(const QString& path, OuterFile kind, const QString& openError) {
    QFile f(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw Error(openError.isEmpty() ? QStringLiteral("Nevar atvērt failu %1").arg(path) : openError);
    const QString tooLarge = outerFileSizeError(path, f.size(), kind);
    if (!tooLarge.isEmpty()) throw Error(tooLarge);
    const QByteArray data = f.readAll();
    // a file that grew while it was read is judged by what was read
    if (qint64(data.size()) > outerFileLimit(kind).maxBytes)
        throw Error(outerFileSizeError(path, data.size(), kind));
    return data;
}

} // namespace core
