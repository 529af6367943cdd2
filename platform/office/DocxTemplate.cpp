/*
 * Loads a zip package into memory, parses its main document, header and footer parts into XML
 * trees, and lets callers rewrite paragraphs there before packing it again. open must succeed
 * first: it keeps the raw entries beside the parsed parts, and the nodes handed out by body and
 * headersAndFooters live in those trees, so the next open ends them. save joins the two by part
 * name. The static paragraph functions share one walk over runs, so reading and writing agree on
 * which text belongs to a paragraph.
 */
#include "platform/office/DocxTemplate.h"

#include "platform/core/FileLimits.h"
#include "platform/proc/Zip.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace office {
namespace {

const QString kRun = QStringLiteral("w:r");
const QString kText = QStringLiteral("w:t");

// Matches word/document.xml, word/header1.xml or word/footer2.xml; styles, footnotes and the like
// stay plain bytes in m_entries.
bool isTextPart(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^word/(document|header\\d*|footer\\d*)\\.xml$"));
    return re.match(name).hasMatch();
}

// Runs of a paragraph in document order, not those of paragraphs nested in text boxes.
void collectRuns(XmlNode* n, QVector<XmlNode*>& runs) {
    for (int i = 0; i < n->childCount(); ++i) {
        XmlNode* c = n->child(i);
        // A nested w:p is a paragraph of its own, and w:pPr holds properties, not text. Other
        // wrappers, such as a hyperlink, are searched inside, so their runs count too.
        if (c->kind() != XmlNode::Element || c->name() == QLatin1String("w:p") ||
            c->name() == QLatin1String("w:pPr"))
            continue;
        if (c->name() == kRun)
            runs.append(c);
        else
            collectRuns(c, runs);
    }
}

// What setParagraphText takes out of a run. Run properties (w:rPr) and pictures are not listed, so
// they stay.
bool isContent(const XmlNode* c) {
    return c->kind() == XmlNode::Element &&
           (c->name() == kText || c->name() == QLatin1String("w:tab") || c->name() == QLatin1String("w:br") ||
            c->name() == QLatin1String("w:cr"));
}

QString nodeText(const XmlNode* n) {
    QString s;
    for (int i = 0; i < n->childCount(); ++i)
        if (n->child(i)->kind() == XmlNode::Text) s += n->child(i)->value();
    return s;
}

} // namespace

bool DocxTemplate::open(const QString& path, QString* error) {
    m_parts.clear();
    if (!proc::looksLikeZip(path)) {
        if (error) *error = QStringLiteral("Fails nav .docx formātā: %1").arg(path);
        return false;
    }
    // The size is checked before readZip takes the package into memory.
    if (const QString tooLarge =
            core::outerFileSizeError(path, QFileInfo(path).size(), core::OuterFile::Docx);
        !tooLarge.isEmpty()) {
        if (error) *error = tooLarge;
        return false;
    }
    if (!proc::readZip(path, m_entries, error)) return false;
    bool haveDocument = false;
    for (const proc::ZipEntry& e : m_entries) {
        if (!isTextPart(e.name)) continue;
        auto tree = std::make_unique<XmlTree>();
        QString xmlError;
        if (!tree->parse(e.data, &xmlError)) {
            if (error) *error = QStringLiteral("Bojāta faila %1 daļa %2: %3").arg(path, e.name, xmlError);
            return false;
        }
        haveDocument |= e.name == QLatin1String("word/document.xml");
        m_parts.push_back({e.name, std::move(tree)});
    }
    // A document part without w:body is refused too, so callers can use body() right after a
    // successful open.
    if (!haveDocument || !body()) {
        if (error) *error = QStringLiteral("Failā nav dokumenta daļas word/document.xml: %1").arg(path);
        return false;
    }
    return true;
}

bool DocxTemplate::save(const QString& path, QString* error) {
    // Serializes into a copy, so m_entries keeps the bytes as read and save can be called again
    // after more edits.
    QVector<proc::ZipEntry> out = m_entries;
    for (proc::ZipEntry& e : out)
        for (const Part& p : m_parts)
            if (p.name == e.name) e.data = p.tree->serialize();
    return proc::writeZip(path, out, error);
}

XmlNode* DocxTemplate::body() const {
    for (const Part& p : m_parts)
        if (p.name == QLatin1String("word/document.xml"))
            if (XmlNode* doc = p.tree->documentElement()) return doc->firstChild(QStringLiteral("w:body"));
    return nullptr;
}

QVector<XmlNode*> DocxTemplate::headersAndFooters() const {
    QVector<XmlNode*> out;
    for (const Part& p : m_parts)
        if (p.name != QLatin1String("word/document.xml")) out.append(p.tree->documentElement());
    return out;
}

QString DocxTemplate::paragraphText(const XmlNode* p) {
    QVector<XmlNode*> runs;
    collectRuns(const_cast<XmlNode*>(p), runs);
    QString s;
    for (XmlNode* r : runs)
        for (int i = 0; i < r->childCount(); ++i) {
            XmlNode* c = r->child(i);
            if (c->isElement(kText))
                s += nodeText(c);
            else if (c->isElement(QStringLiteral("w:tab")))
                s += QLatin1Char('\t');
            else if (c->isElement(QStringLiteral("w:br")) || c->isElement(QStringLiteral("w:cr")))
                s += QLatin1Char('\n');
        }
    return s;
}

// Old text is taken out of the runs first, then the new text is built in one run: "a\tb" becomes
// w:t "a", w:tab, w:t "b".
void DocxTemplate::setParagraphText(XmlNode* p, const QString& text) {
    QVector<XmlNode*> runs;
    collectRuns(p, runs);
    XmlNode* first = nullptr;
    for (XmlNode* r : runs) {
        bool hasContent = false;
        // Backwards, because take(i) shifts the later children down.
        for (int i = r->childCount() - 1; i >= 0; --i)
            if (isContent(r->child(i))) {
                hasContent = true;
                r->take(i);
            }
        if (!first && hasContent) first = r;
    }
    if (text.isEmpty()) return;
    // With no run that held text, the first run is used, and a paragraph without runs gets a new
    // one.
    if (!first) {
        first = runs.isEmpty() ? p->append(XmlNode::element(kRun)) : runs.first();
    }
    QString chunk;
    auto flush = [&] {
        if (chunk.isEmpty()) return;
        XmlNode* t = first->append(XmlNode::element(kText));
        // Without this attribute a word processor may drop blanks at the ends of the text.
        t->setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        t->append(XmlNode::text(chunk));
        chunk.clear();
    };
    for (QChar c : text) {
        if (c == QLatin1Char('\t')) {
            flush();
            first->append(XmlNode::element(QStringLiteral("w:tab")));
        } else if (c == QLatin1Char('\n')) {
            flush();
            first->append(XmlNode::element(QStringLiteral("w:br")));
        } else if (c != QLatin1Char('\r')) {
            chunk += c;
        }
    }
    flush();
}

} // namespace office
