#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace db {
class Connection;
}

// The invoice XML of one sales waybill for the outside retail program: code page 1257, CRLF line
// ends, tab indents; the goods name blanked of special characters and every value escaped.
QByteArray IzrakstXml(db::Connection& c, qint64 pavadzime);

// The file name of a waybill number: path separators, drive colons and the characters no file name
// may hold become "_", so the file always lands in the chosen folder; ".xml" follows.
QString IzrakstXmlFails(const QString& numurs);
// The same without the extension, for other files named after a waybill.
QString IzrakstFailaVards(const QString& numurs);
// An export's folder stored under "\IzrakstOrder" as `vertiba`; without one `jautatFailu` names a file
// whose folder is used and stored. "" when the question was cancelled (nothing stored).
QString IzrakstEksportaMape(const QString& vertiba, const std::function<QString()>& jautatFailu);
// Writes the file whole (or leaves the old one as it was); core::Error when it cannot.
void IzrakstRakstitFailu(const QString& cels, const QByteArray& dati);

// Writes the XML of the waybill into the folder stored in the register's settings ("Katalogs_XML");
// without one, `jautatFailu` gives a file whose folder is taken and stored. Returns the written
// file; empty (nothing written, nothing stored) when the user gave no file. core::Error when the
// file cannot be written.
QString EksportetIzrakstXml(db::Connection& c, qint64 pavadzime, const std::function<QString()>& jautatFailu);
