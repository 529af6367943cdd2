/*
 * Writes a zip of three parts at `cels`: the content types, the package relationship that leads a
 * reader to word/document.xml, and the document body with the caller's bytes joined into its one
 * text run. The zip writer's result is handed straight back, so a failed write shows only in the
 * return value.
 */
#pragma once
#include "platform/proc/Zip.h"
#include <QByteArray>
#include <QString>

// The least .docx a word processor and the template filler accept: one paragraph holding `teksts`
// (placeholders as &lt;NAME&gt;).
inline bool veidotSablonaDocx(const QString& cels, const QByteArray& teksts) {
    // `teksts` goes in unescaped under a UTF-8 declaration, so pass UTF-8 bytes with markup
    // characters as entities. The override, relationship target and entry name share one path;
    // change them together.
    return proc::writeZip(
        cels, {{"[Content_Types].xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/"
                "package/2006/content-types\"><Default Extension=\"rels\" ContentType=\"application/"
                "vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" ContentType=\""
                "application/xml\"/><Override PartName=\"/word/document.xml\" ContentType=\"application/"
                "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
               {"_rels/.rels",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas."
                "openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://"
                "schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                "Target=\"word/document.xml\"/></Relationships>"},
               {"word/document.xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas."
                "openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p><w:r><w:t>" +
                    teksts + "</w:t></w:r></w:p></w:body></w:document>"}});
}
