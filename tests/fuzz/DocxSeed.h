#pragma once
#include <QByteArray>

namespace fuzz {
// A small .docx made with our own ZIP writer: a paragraph split over runs, a table, a header.
QByteArray docxSeed();
QByteArray documentXml();
} // namespace fuzz
