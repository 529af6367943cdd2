#pragma once
#include "platform/office/XmlTree.h"
#include "platform/proc/Zip.h"

#include <QString>
#include <QVector>
#include <memory>

namespace office {

// A .docx file opened for filling: the main document, its headers and footers as XML trees,
// every other part kept as bytes and written back unchanged.
class DocxTemplate {
public:
    // Fails for a file that is not a .docx package (an old binary .doc among them).
    bool open(const QString& path, QString* error = nullptr);
    // Writes the filled package to a new file; the template stays as it was.
    bool save(const QString& path, QString* error = nullptr);

    XmlNode* body() const;                       // w:body of word/document.xml
    QVector<XmlNode*> headersAndFooters() const; // document elements of word/header*.xml, word/footer*.xml

    // The text of a paragraph with its runs joined ("\t" for a tab, "\n" for a line break),
    // so a placeholder split over several runs reads as one.
    static QString paragraphText(const XmlNode* p);
    // Puts the text into the paragraph's first run and empties the others; the paragraph keeps
    // its properties and the first run's formatting.
    static void setParagraphText(XmlNode* p, const QString& text);

private:
    struct Part {
        QString name;
        std::unique_ptr<XmlTree> tree;
    };
    QVector<proc::ZipEntry> m_entries;
    std::vector<Part> m_parts;
};

} // namespace office
