/*
 * Checks the XML writer byte for byte: escaping, line layout, the two encodings and the handling
 * of the target file. The layout tests write a small document, commit it and compare the raw bytes
 * read back. The caller passes the indent with each call, as the writer does not derive it from
 * the nesting. The target keeps its old content until commit, so a writer dropped earlier leaves
 * no trace in it.
 */
#include "platform/xml/XmlTextWriter.h"
#include "platform/core/Error.h"
#include "tests/testlib/TempDir.h"
#include <QFile>
#include <gtest/gtest.h>

using xml::Encoding;
using xml::XmlTextWriter;

namespace {

// Read without text mode, so the \r\n line ends stay as written. A file that cannot be opened
// gives "(nav)", which tells it apart from an empty one.
QByteArray lasit(const QString& cels) {
    QFile f(cels);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nav)");
}

TEST(XmlTextWriter, EscapingInBothEncodings) {
    // Line ends and tabs become character references, while the control character 0x07 is dropped.
    // In the code page, a letter it lacks becomes a decimal reference, as М gives &#1052;, but Ā
    // and € stay. The last emoji takes two UTF-16 units in a QString and must still give one
    // reference, &#128512;, not two.
    const struct {
        const char* vertiba;
        Encoding kods;
        const char* gaidits;
    } gadijumi[] = {
        {"A & B <c> \"d\" 'e'", Encoding::Utf8, "A &amp; B &lt;c&gt; &quot;d&quot; &apos;e&apos;"},
        {"rinda\r\notra\tcilne", Encoding::Utf8, "rinda&#13;&#10;otra&#9;cilne"},
        {"zvans\x07 nulle", Encoding::Utf8, "zvans nulle"},
        {"Ābols Молоко €", Encoding::Utf8, "Ābols Молоко €"},
        {"Ābols Молоко €", Encoding::Cp1257, "Ābols &#1052;&#1086;&#1083;&#1086;&#1082;&#1086; €"},
        {"\xF0\x9F\x98\x80", Encoding::Cp1257, "&#128512;"},
        {"", Encoding::Utf8, ""},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(XmlTextWriter::escape(QString::fromUtf8(g.vertiba), g.kods), QString::fromUtf8(g.gaidits))
            << g.vertiba;
}

TEST(XmlTextWriter, LinesIndentationEndingsAndCodePage) {
    testlib::TempDir dir;
    // The letter b after Ā is spelled \x62 because b is itself a hex digit and would otherwise be
    // read as part of the escape before it. Ā is two bytes in UTF-8, C4 80, and one in the code
    // page, C2.
    const struct {
        Encoding kods;
        QByteArray gaidits;
    } gadijumi[] = {
        {Encoding::Utf8, QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                    "<Invoice version=\"1-0\" note=\"a&amp;b\">\r\n"
                                    "  <Name>\xC4\x80\x62ols &lt;1&gt;</Name>\r\n"
                                    "    <Empty/>\r\n"
                                    "  <Sum>12.50</Sum>\r\n"
                                    "</Invoice>\r\n")},
        {Encoding::Cp1257, QByteArray("<?xml version=\"1.0\" encoding=\"windows-1257\"?>\r\n"
                                      "<Invoice version=\"1-0\" note=\"a&amp;b\">\r\n"
                                      "  <Name>\xC2\x62ols &lt;1&gt;</Name>\r\n"
                                      "    <Empty/>\r\n"
                                      "  <Sum>12.50</Sum>\r\n"
                                      "</Invoice>\r\n")},
    };
    for (const auto& g : gadijumi) {
        const QString cels = dir.file(QStringLiteral("a.xml"));
        XmlTextWriter w(cels, g.kods);
        w.byteOrderMark(); // none in the code page
        w.declaration();
        w.open(0, QStringLiteral("Invoice"), {{"version", "1-0"}, {"note", "a&b"}});
        w.element(2, QStringLiteral("Name"), QStringLiteral("Ābols <1>"));
        // Indented by 4 although it is a sibling of Name at 2: the number alone decides the
        // blanks.
        w.empty(4, QStringLiteral("Empty"));
        w.element(2, QStringLiteral("Sum"), QStringLiteral("12.50"));
        w.close(0, QStringLiteral("Invoice"));
        w.commit();
        EXPECT_EQ(lasit(cels), g.gaidits);
    }
}

TEST(XmlTextWriter, NothingWrittenWithoutCommitOrWithABadName) {
    testlib::TempDir dir;
    const QString cels = dir.file(QStringLiteral("b.xml"));
    {
        // The inner scope closes the file, so the old content is on disk before the writer starts.
        QFile f(cels);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecs");
    }
    {
        // Goes out of scope without a commit, so "jauns" is discarded.
        XmlTextWriter w(cels);
        w.element(0, QStringLiteral("A"), QStringLiteral("jauns"));
    }
    EXPECT_EQ(lasit(cels), QByteArray("vecs"));
    XmlTextWriter w(cels);
    // Names are refused where values would be escaped: empty, starting with a digit, or holding a
    // blank, a bracket or a whole attribute.
    for (const char* nosaukums : {"", "1A", "A B", "A>", "a=\"x\""})
        EXPECT_THROW(w.element(0, QString::fromUtf8(nosaukums), QString()), core::Error) << nosaukums;
    EXPECT_THROW(w.open(0, QStringLiteral("A"), {{"x y", "1"}}), core::Error);
    // The folder does not exist; the failure has to surface as an error by the time commit is
    // called, not pass silently.
    EXPECT_THROW(XmlTextWriter(dir.file(QStringLiteral("nav/c.xml"))).commit(), core::Error);
}

TEST(XmlTextWriter, TabIndentsAndTheDeclarationWithABlank) {
    testlib::TempDir dir;
    const QString cels = dir.file(QStringLiteral("t.xml"));
    // The third argument is the unit repeated for each indent step, so the 2 given for B makes two
    // tabs.
    XmlTextWriter w(cels, Encoding::Utf8, QStringLiteral("\t"));
    w.declaration(true);
    w.open(0, QStringLiteral("A"));
    w.element(2, QStringLiteral("B"), QStringLiteral("1"));
    w.close(0, QStringLiteral("A"));
    w.commit();
    EXPECT_EQ(lasit(cels),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<A>\r\n\t\t<B>1</B>\r\n</A>\r\n"));
}

TEST(XmlTextWriter, StartTagSpreadOverLines) {
    testlib::TempDir dir;
    const QString cels = dir.file(QStringLiteral("t.xml"));
    XmlTextWriter w(cels, Encoding::Utf8, QStringLiteral("\t"));
    // The first attribute stays on the tag's line and the second gets its own, one step deeper
    // than the tag: at indent 0, b follows one tab. C has a single attribute and so keeps to one
    // line.
    w.openSpread(
        0, QStringLiteral("A"),
        {{QStringLiteral("x:a"), QStringLiteral("1&2")}, {QStringLiteral("b"), QStringLiteral("3")}});
    w.openSpread(1, QStringLiteral("C"), {{QStringLiteral("d"), QStringLiteral("4")}});
    w.close(1, QStringLiteral("C"));
    w.close(0, QStringLiteral("A"));
    w.commit();
    EXPECT_EQ(lasit(cels),
              QByteArray("<A x:a=\"1&amp;2\"\r\n\tb=\"3\">\r\n\t<C d=\"4\">\r\n\t</C>\r\n</A>\r\n"));
}

} // namespace
