#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <utility>
#include <vector>

namespace xml {

enum class Encoding { Utf8, Cp1257 };

// Writes an XML file one element per line, indented as the caller says, lines ended by CR LF, for
// authorities and peers that compare files by line. Every text and attribute value is escaped; a
// character the code page lacks becomes a character reference, so nothing is lost. The file appears
// whole at commit() (a temporary file renamed over it); a writer dropped without commit() leaves any
// older file as it was.
//
//     xml::XmlTextWriter w(path, xml::Encoding::Cp1257, QStringLiteral("\t"));
//     w.declaration();
//     w.open(0, "Invoice", {{"version", "1-0"}});
//     w.element(1, "Number", nr);
//     w.close(0, "Invoice");
//     w.commit();
class XmlTextWriter {
public:
    using Attributes = std::vector<std::pair<QString, QString>>;

    // `indentUnit` is repeated `indent` times before each line (a blank, a tab, ...).
    XmlTextWriter(const QString& path, Encoding encoding = Encoding::Utf8,
                  const QString& indentUnit = QStringLiteral(" "));

    // The UTF-8 byte-order mark, for readers that want one; before anything else.
    void byteOrderMark();
    // <?xml version="1.0" encoding="UTF-8"?> or encoding="windows-1257"; with `blankBeforeEnd` the
    // form "... ?>" that some readers compare.
    void declaration(bool blankBeforeEnd = false);
    // <tag attributes>
    void open(int indent, const QString& tag, const Attributes& attributes = {});
    // <tag first-attribute, then each further attribute on a line of its own one level deeper, the
    // closing ">" after the last: for readers that compare a start tag written over several lines.
    void openSpread(int indent, const QString& tag, const Attributes& attributes);
    // </tag>
    void close(int indent, const QString& tag);
    // <tag attributes>value</tag>
    void element(int indent, const QString& tag, const QString& value, const Attributes& attributes = {});
    // <tag attributes/>
    void empty(int indent, const QString& tag, const Attributes& attributes = {});
    // Writes the file; core::Error when it cannot.
    void commit();

    // A value as it goes between tags or quotes: & < > " ' as entities, CR, LF and tab as character
    // references (so a value stays on its line), other control characters dropped (XML 1.0 has none);
    // with Cp1257 also every character outside the code page as a character reference.
    static QString escape(const QString& value, Encoding encoding = Encoding::Utf8);

private:
    static void appendEscaped(QString& to, const QString& value, Encoding encoding);
    QByteArray encode(const QString& text) const;
    void line(int indent, const QString& text);
    QString startTag(const QString& tag, const Attributes& attributes) const;
    QSaveFile m_file;
    Encoding m_encoding;
    QByteArray m_indent; // the indent unit in the file's encoding
    QByteArray m_data;
    QString m_text; // a value being escaped, kept so its room is made once
};

} // namespace xml
