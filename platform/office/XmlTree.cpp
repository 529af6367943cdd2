/*
 * Turns XML bytes into an editable tree of elements and texts and writes the tree back as XML.
 * Parsing follows the token stream with one cursor that goes down at a start tag and up at an end
 * tag; writing walks the tree recursively from the document element. A node owns its children,
 * while the link to its parent is a plain pointer that insert() sets and take() clears. Comments
 * and processing instructions are not kept.
 */
#include "platform/office/XmlTree.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace office {

std::unique_ptr<XmlNode> XmlNode::element(const QString& name) {
    auto n = std::make_unique<XmlNode>();
    n->m_kind = Element;
    n->m_name = name;
    return n;
}

std::unique_ptr<XmlNode> XmlNode::text(const QString& value) {
    auto n = std::make_unique<XmlNode>();
    n->m_kind = Text;
    n->m_text = value;
    return n;
}

QString XmlNode::attribute(const QString& name) const {
    for (const auto& a : m_attrs)
        if (a.first == name) return a.second;
    return {};
}

// A known name is overwritten in place and a new one goes last, so the attributes are written in
// the order they were read.
void XmlNode::setAttribute(const QString& name, const QString& value) {
    for (auto& a : m_attrs)
        if (a.first == name) {
            a.second = value;
            return;
        }
    m_attrs.append({name, value});
}

int XmlNode::indexOf(const XmlNode* child) const {
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child) return int(i);
    return -1;
}

// The index runs from 0 to childCount(). The returned pointer stays valid while siblings come and
// go, because the vector moves only the owning pointers, not the nodes.
XmlNode* XmlNode::insert(int index, std::unique_ptr<XmlNode> child) {
    child->m_parent = this;
    XmlNode* raw = child.get();
    m_children.insert(m_children.begin() + index, std::move(child));
    return raw;
}

// The index must be that of an existing child; removeChild() passes on what indexOf() found, so
// its argument must be a child of this node.
std::unique_ptr<XmlNode> XmlNode::take(int index) {
    auto n = std::move(m_children[size_t(index)]);
    m_children.erase(m_children.begin() + index);
    n->m_parent = nullptr;
    return n;
}

// The copy has no parent; the copied children get theirs through append().
std::unique_ptr<XmlNode> XmlNode::clone() const {
    auto n = std::make_unique<XmlNode>();
    n->m_kind = m_kind;
    n->m_name = m_name;
    n->m_text = m_text;
    n->m_attrs = m_attrs;
    for (const auto& c : m_children)
        n->append(c->clone());
    return n;
}

QVector<XmlNode*> XmlNode::children(const QString& name) const {
    QVector<XmlNode*> out;
    for (const auto& c : m_children)
        if (c->isElement(name)) out.append(c.get());
    return out;
}

namespace {
void collectDescendants(const XmlNode* n, const QString& name, QVector<XmlNode*>& out) {
    for (int i = 0; i < n->childCount(); ++i) {
        XmlNode* c = n->child(i);
        if (c->isElement(name))
            out.append(c);
        else if (c->kind() == XmlNode::Element)
            collectDescendants(c, name, out);
    }
}
} // namespace

QVector<XmlNode*> XmlNode::descendants(const QString& name) const {
    QVector<XmlNode*> out;
    collectDescendants(this, name, out);
    return out;
}

XmlNode* XmlNode::firstChild(const QString& name) const {
    for (const auto& c : m_children)
        if (c->isElement(name)) return c.get();
    return nullptr;
}

// The former tree is dropped first, so node pointers into it end here, even when the new data is
// refused.
bool XmlTree::parse(const QByteArray& data, QString* error) {
    m_root = XmlNode::element(QString());
    QXmlStreamReader r(data);
    // Prefixes stay part of the names ("w:p") and xmlns declarations arrive as plain attributes,
    // so both are written back.
    r.setNamespaceProcessing(false);
    XmlNode* cur = m_root.get();
    int depth = 0;
    int nodes = 0;
    const auto refuse = [&](const QString& what) {
        // This frees the node `cur` points at, so parse() must return right after it.
        m_root = XmlNode::element(QString());
        if (error) *error = QStringLiteral("%1 (rinda %2)").arg(what, QString::number(r.lineNumber()));
        return false;
    };
    // Every walk of the tree may recurse, so the file may not nest without end; and a small packed
    // part may unpack to millions of nodes, each far larger in memory than in the file.
    const QString tooMany = QStringLiteral("XML daļā ir vairāk nekā %1 elementu un tekstu").arg(kMaxNodes);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartDocument:
            m_standalone = r.isStandaloneDocument();
            break;
        case QXmlStreamReader::StartElement: {
            // Level 256 is still accepted; level 257 is refused before its node exists.
            if (++depth > kMaxDepth)
                return refuse(QStringLiteral("XML elementi ligzdoti dziļāk par %1 līmeņiem").arg(kMaxDepth));
            if (++nodes > kMaxNodes) return refuse(tooMany);
            auto e = XmlNode::element(r.qualifiedName().toString());
            for (const auto& a : r.attributes())
                e->setAttribute(a.qualifiedName().toString(), a.value().toString());
            cur = cur->append(std::move(e));
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            cur = cur->parent();
            break;
        case QXmlStreamReader::Characters:
            // Text outside the document element would hang on the artificial root, which
            // serialize() does not write.
            if (cur == m_root.get()) break;
            if (++nodes > kMaxNodes) return refuse(tooMany);
            cur->append(XmlNode::text(r.text().toString()));
            break;
        default:
            break;
        }
    }
    if (r.hasError()) return refuse(r.errorString());
    return documentElement() != nullptr;
}

namespace {
void writeNode(QXmlStreamWriter& w, const XmlNode* n) {
    if (n->kind() == XmlNode::Text) {
        w.writeCharacters(n->value());
        return;
    }
    w.writeStartElement(n->name());
    for (const auto& a : n->attributes())
        w.writeAttribute(a.first, a.second);
    for (int i = 0; i < n->childCount(); ++i)
        writeNode(w, n->child(i));
    w.writeEndElement();
}
} // namespace

QByteArray XmlTree::serialize() const {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"), m_standalone);
    // The root has an empty name and is not written itself; without a document element only the
    // XML declaration comes out.
    if (XmlNode* e = documentElement()) writeNode(w, e);
    w.writeEndDocument();
    return out;
}

XmlNode* XmlTree::documentElement() const {
    if (!m_root) return nullptr;
    for (int i = 0; i < m_root->childCount(); ++i)
        if (m_root->child(i)->kind() == XmlNode::Element) return m_root->child(i);
    return nullptr;
}

} // namespace office
