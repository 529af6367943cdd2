#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

namespace core {

// Windows code page 1257 (Baltic), the 8-bit text of files, devices and banks.
// One byte per UTF-16 unit: a character without a place in the code page becomes '?'.
QByteArray toCp1257(QStringView text);
QString fromCp1257(const QByteArray& bytes);
// Text as it survives a trip through the code page: characters it lacks become '?'.
QString through1257(QStringView text);
// Whether the code page holds the character, so that it survives that trip as itself.
bool inCp1257(QChar c);

// A total, bijective byte <-> character mapping over 1257: every byte has its own
// character, so any byte string survives bytes -> text -> bytes. Bytes that 1257 leaves
// undefined, and 0x00, map to private-use characters U+F700 + byte, so the text never
// holds U+0000 or a surrogate and fits a UTF-8 database column.
QChar cp1257TotalChar(uchar byte);
QString fromCp1257Total(const QByteArray& bytes);
// Inverse of fromCp1257Total; other characters convert as toCp1257 does.
QByteArray toCp1257Total(QStringView text);

} // namespace core
