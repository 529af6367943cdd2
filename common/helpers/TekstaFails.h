#pragma once
#include "platform/core/CodePage.h"
#include <QByteArray>
#include <QString>
#include <QStringDecoder>

// A text file's bytes as text: a byte-order mark chooses the encoding (and is dropped), otherwise the
// bytes are code page 1257, as the files from the firm's own systems and partners come.
inline QString AtkodetTekstaFailu(const QByteArray& baiti) {
    if (const auto bom = QStringConverter::encodingForData(baiti)) {
        QStringDecoder d(*bom, QStringDecoder::Flag::ConvertInitialBom);
        QString teksts = d.decode(baiti);
        if (teksts.startsWith(QChar(0xFEFF))) teksts.remove(0, 1);
        return teksts;
    }
    return core::fromCp1257(baiti);
}
