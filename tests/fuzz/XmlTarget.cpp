/*
 * Input that does not parse is a normal end; once the parser accepts the bytes, a missing document
 * element or output that cannot be parsed again fails the run.
 */
#include "platform/office/XmlTree.h"
#include "tests/fuzz/DocxSeed.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    office::XmlTree tree;
    QString error;
    if (!tree.parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &error)) return 0;
    office::XmlNode* doc = tree.documentElement();
    if (!doc) fuzz::fail("parse succeeded without a document element");
    // Every walk of the tree: clone, search, serialise, and the written text parses again.
    auto copy = doc->clone();
    // The result is dropped: the search runs on the clone only to show that it gets through.
    copy->descendants(QStringLiteral("w:p"));
    const QByteArray out = tree.serialize();
    office::XmlTree again;
    if (!again.parse(out, &error)) fuzz::fail("serialised tree does not parse");
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {fuzz::documentXml(), "<a b=\"1\"><b>t</b> <c/></a>"};
}
