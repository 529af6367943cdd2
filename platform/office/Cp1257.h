#pragma once
#include <QByteArray>
#include <QString>

namespace office {

// Windows-1257 (Baltic), the code page of the 8-bit files we exchange.
// A character the code page lacks becomes '?'.
QByteArray toCp1257(const QString& text);
QString fromCp1257(const QByteArray& bytes);

// Text as it survives a trip through the code page: characters the code page lacks become '?'.
QString through1257(const QString& text);

} // namespace office
