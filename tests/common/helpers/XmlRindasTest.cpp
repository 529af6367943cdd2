// The line reader of partners' XML files: by line and occurrence, within an element, and the texts
// it leaves empty.
#include "common/helpers/XmlRindas.h"
#include <gtest/gtest.h>

namespace {

const QStringList kFails = {
    QStringLiteral("<?xml version=\"1.0\"?>"),
    QStringLiteral("<Document-Order>"),
    QStringLiteral("  <OrderNumber>P-17</OrderNumber>"),
    QStringLiteral("  <Remarks>A &amp; B</Remarks><Remarks>otrs</Remarks>"),
    QStringLiteral("  <Line>"),
    QStringLiteral("    <EAN>4750000000017</EAN>"),
    QStringLiteral("    <OrderedQuantity>2.5</OrderedQuantity>"),
    QStringLiteral("  </Line>"),
    QStringLiteral("  <Line>"),
    QStringLiteral("    <OrderedQuantity>4</OrderedQuantity>"),
    QStringLiteral("  </Line>"),
    QStringLiteral("  <Line>"),
    QStringLiteral("    <EAN>4750000000024</EAN>"),
    QStringLiteral("    <EAN>4750000000031</EAN>"),
    QStringLiteral("  </Line>"),
    QStringLiteral("  <Note>vairākās"),
    QStringLiteral("  rindās</Note>"),
    QStringLiteral("  <Tukss></Tukss>"),
};

TEST(XmlRindas, ValuesByLineAndOccurrence) {
    const struct {
        const char* elements;
        int n, m;
        const char* apaks;
        const char* vertiba;
    } gadijumi[] = {
        {"OrderNumber", 1, 0, "", "P-17"},
        // counted by lines: two on one line are one; the value is not unescaped
        {"Remarks", 1, 0, "", "A &amp; B"},
        {"Remarks", 2, 0, "", ""},
        {"OrderNumber", 2, 0, "", ""},
        {"OrderNumber", 0, 0, "", ""},
        // a value over several lines has no "</" on its line
        {"Note", 1, 0, "", ""},
        {"Tukss", 1, 0, "", ""},
        {"Nav", 1, 0, "", ""},
        // within the n-th element, up to its end tag
        {"Line", 1, 1, "EAN", "4750000000017"},
        {"Line", 1, 1, "OrderedQuantity", "2.5"},
        {"Line", 2, 1, "EAN", ""}, // the next line's EAN lies past this one's end
        {"Line", 2, 1, "OrderedQuantity", "4"},
        {"Line", 3, 2, "EAN", "4750000000031"},
        {"Line", 3, 3, "EAN", ""},
        {"Line", 4, 1, "EAN", ""},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(std::string(g.elements) + " " + std::to_string(g.n) + " " + g.apaks);
        EXPECT_EQ(
            XMLRindasVertiba(kFails, QString::fromLatin1(g.elements), g.n, g.m, QString::fromLatin1(g.apaks)),
            QString::fromUtf8(g.vertiba));
    }
}

} // namespace
