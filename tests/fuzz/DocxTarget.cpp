/*
 * Opens the input as a .docx, appends a letter to the text of each paragraph and saves the result
 * under another name. Both open and save may refuse, but only with a message.
 */
#include "platform/office/DocxTemplate.h"
#include "tests/fuzz/DocxSeed.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::writeInput(data, size, QStringLiteral("x.docx"));
    office::DocxTemplate docx;
    QString error;
    if (!docx.open(path, &error)) {
        if (error.isEmpty()) fuzz::fail("DocxTemplate::open failed without a message");
        return 0;
    }
    // What a filling does: read and rewrite every paragraph, then save.
    QVector<office::XmlNode*> roots = docx.headersAndFooters();
    // The body joins the headers and footers, so one loop covers them all. Paragraphs are searched
    // as descendants because those in table cells lie deeper than the root's children.
    roots.prepend(docx.body());
    for (office::XmlNode* root : roots)
        for (office::XmlNode* p : root->descendants(QStringLiteral("w:p")))
            office::DocxTemplate::setParagraphText(p, office::DocxTemplate::paragraphText(p) +
                                                          QStringLiteral("x"));
    if (!docx.save(fuzz::scratchPath(QStringLiteral("out.docx")), &error) && error.isEmpty())
        fuzz::fail("DocxTemplate::save failed without a message");
    return 0;
}

// The input is the packed ZIP itself, so a mutation can break the archive as well as the XML
// inside it.
QVector<QByteArray> fuzzSeeds() {
    return {fuzz::docxSeed()};
}
