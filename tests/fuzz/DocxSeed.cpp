/*
 * Builds the small Word document that the .docx target starts from: documentXml gives the body,
 * docxSeed packs it with a header part into a ZIP and returns the file's bytes.
 */
#include "tests/fuzz/DocxSeed.h"
#include "platform/proc/Zip.h"
#include "tests/fuzz/FuzzTarget.h"

namespace fuzz {

// The field <NOS> is cut in two, "<NO" in one run and "S>" in the next with a proofErr between
// them, so it can be found only in the joined text of the paragraph. <CENA> stands whole in a
// table cell.
QByteArray documentXml() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<w:document xmlns:w=\"urn:w\"><w:body><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>"
           "<w:r><w:rPr><w:b/></w:rPr><w:t>Sveiki &lt;NO</w:t></w:r><w:proofErr/>"
           "<w:r><w:t>S&gt;</w:t><w:tab/><w:t xml:space=\"preserve\"> </w:t></w:r></w:p>"
           "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>&lt;CENA&gt;</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
           "</w:body></w:document>";
}

QByteArray docxSeed() {
    // Each call writes the same scratch file again, so only the returned bytes should be kept.
    const QString path = scratchPath(QStringLiteral("seed.docx"));
    proc::writeZip(path,
                   {{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                    {QStringLiteral("word/document.xml"), documentXml()},
                    {QStringLiteral("word/header1.xml"),
                     "<w:hdr xmlns:w=\"urn:w\"><w:p><w:r><w:t>&lt;DATUMS&gt;</w:t></w:r></w:p></w:hdr>"}});
    return readFile(path);
}

} // namespace fuzz
