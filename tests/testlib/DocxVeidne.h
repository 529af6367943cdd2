/*
 * Writes a minimal word document with one section, one default header and one default footer,
 * around XML the test supplies. makeDocx gathers the zip entries in memory, the fixed package
 * parts first and then the three parts with the caller's content, and writes them in one go at the
 * end. The parts refer to each other by name and relationship id, so renaming one means changing
 * the content types, the relationships and the section properties together.
 */
#pragma once
#include "platform/proc/Zip.h"
#include <QString>
#include <QVector>
#include <gtest/gtest.h>

namespace testlib {

// The namespaces of a word document's parts.
inline const char* kDocNs = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// A .docx built from parts, as a word processor would store it.
inline void makeDocx(const QString& path, const QString& body, const QString& header, const QString& footer) {
    QVector<proc::ZipEntry> e;
    // Gives each part its type: the defaults go by extension, and the overrides are needed because
    // document, header and footer would otherwise count as plain application/xml.
    e.append(proc::ZipEntry{
        "[Content_Types].xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override PartName=\"/word/header1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
        "<Override PartName=\"/word/footer1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
        "</Types>"});
    // The package's entry point: a reader finds the main document through this relationship.
    e.append(proc::ZipEntry{
        "_rels/.rels",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/></Relationships>"});
    // Targets are relative to the word folder, so header1.xml means word/header1.xml. The ids rId1
    // and rId2 are the ones the section properties below refer to.
    e.append(proc::ZipEntry{
        "word/_rels/document.xml.rels",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
        "Target=\"header1.xml\"/>"
        "<Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" "
        "Target=\"footer1.xml\"/>"
        "</Relationships>"});
    const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    // `body` goes in unescaped, so it must be well-formed markup such as whole w:p elements. The
    // section properties come after it, as the format wants them last in the body. arg fills only
    // the opening tag, before the joining, so a "%1" within `body` stays as it is.
    e.append(proc::ZipEntry{
        "word/document.xml",
        (head + QStringLiteral("<w:document %1><w:body>").arg(QLatin1String(kDocNs)) + body +
         QStringLiteral(
             "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId1\"/>"
             "<w:footerReference w:type=\"default\" r:id=\"rId2\"/></w:sectPr></w:body></w:document>"))
            .toUtf8()});
    // As with the body, `header` and `footer` are raw markup using the w and r prefixes that
    // kDocNs declares on the root element.
    e.append(proc::ZipEntry{
        "word/header1.xml",
        (head + QStringLiteral("<w:hdr %1>").arg(QLatin1String(kDocNs)) + header + QStringLiteral("</w:hdr>"))
            .toUtf8()});
    e.append(proc::ZipEntry{
        "word/footer1.xml",
        (head + QStringLiteral("<w:ftr %1>").arg(QLatin1String(kDocNs)) + footer + QStringLiteral("</w:ftr>"))
            .toUtf8()});
    // The assertion needs a function returning void and leaves only this helper: the calling test
    // runs on after a failed write unless it checks for that itself.
    ASSERT_TRUE(proc::writeZip(path, e));
}

} // namespace testlib
