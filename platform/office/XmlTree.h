#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>
#include <memory>
#include <utility>
#include <vector>

namespace office {

// A small XML tree that keeps qualified names, attributes and every text node
// (also whitespace-only ones, which WordprocessingML needs) exactly as read.
class XmlNode {
public:
    enum Kind { Element, Text };

    static std::unique_ptr<XmlNode> element(const QString& name);
    static std::unique_ptr<XmlNode> text(const QString& value);

    Kind kind() const { return m_kind; }
    bool isElement(const QString& name) const { return m_kind == Element && m_name == name; }
    const QString& name() const { return m_name; }
    const QString& value() const { return m_text; }
    void setValue(const QString& v) { m_text = v; }

    QString attribute(const QString& name) const;
    void setAttribute(const QString& name, const QString& value);
    const QVector<std::pair<QString, QString>>& attributes() const { return m_attrs; }

    XmlNode* parent() const { return m_parent; }
    int childCount() const { return int(m_children.size()); }
    XmlNode* child(int i) const { return m_children[size_t(i)].get(); }
    int indexOf(const XmlNode* child) const;
    XmlNode* insert(int index, std::unique_ptr<XmlNode> child);
    XmlNode* append(std::unique_ptr<XmlNode> child) { return insert(childCount(), std::move(child)); }
    std::unique_ptr<XmlNode> take(int index);
    void removeChild(XmlNode* child) { take(indexOf(child)); }
    std::unique_ptr<XmlNode> clone() const;

    // Children elements with that name, and all descendants with that name in document order
    // (not descending below a match).
    QVector<XmlNode*> children(const QString& name) const;
    QVector<XmlNode*> descendants(const QString& name) const;
    XmlNode* firstChild(const QString& name) const;

private:
    Kind m_kind = Element;
    QString m_name;
    QString m_text;
    QVector<std::pair<QString, QString>> m_attrs;
    std::vector<std::unique_ptr<XmlNode>> m_children;
    XmlNode* m_parent = nullptr;
};

// A parsed XML part. The root is an artificial element holding the document element.
class XmlTree {
public:
    // Deepest nesting of elements parse() accepts; the tree's walks recurse this deep at most.
    static constexpr int kMaxDepth = 256;
    // Most elements and text nodes parse() accepts (some 200 MB of tree).
    static constexpr int kMaxNodes = 1'000'000;

    bool parse(const QByteArray& data, QString* error = nullptr);
    QByteArray serialize() const;
    XmlNode* root() const { return m_root.get(); }
    XmlNode* documentElement() const;

private:
    std::unique_ptr<XmlNode> m_root;
    bool m_standalone = true;
};

} // namespace office
