/*
 * Turns tags, attributes and values into lines of bytes in the file's encoding and gathers them in
 * m_data; nothing reaches the disk before commit(). A start tag is built by startTag(), a value
 * passes through appendEscaped(), and line() adds the indent, the encoded text and CR LF. Tag and
 * attribute names are checked, not escaped, and a bad one throws core::Error. No stack of open
 * tags is kept, so the caller matches open() with close() and gives the indent of each line. The
 * byte-order mark and the declaration have to be asked for before the first element.
 */
#include "platform/xml/XmlTextWriter.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/PrivateFile.h"

namespace xml {

namespace {

// Names are the callers' constants, but a wrong one would make the whole file unreadable.
void checkName(const QString& name) {
    // The empty test comes first because at(0) needs a character. A colon passes after the first
    // character, so "ns:Tag" is accepted, while "1a" and "a b" throw.
    bool ok = !name.isEmpty() && (name.at(0).isLetter() || name.at(0) == QLatin1Char('_'));
    for (QChar c : name)
        ok = ok && (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') ||
                    c == QLatin1Char('.') || c == QLatin1Char(':'));
    if (!ok) throw core::Error(QStringLiteral("Nederīgs XML nosaukums: \"%1\"").arg(name));
}

// The decimal form: a tab (code 9) gives "&#9;".
QString reference(uint code) {
    return QStringLiteral("&#%1;").arg(code);
}

} // namespace

// encode() reads m_encoding, so that member has to stay declared before m_indent in the class:
// members are initialised in the order of their declaration.
XmlTextWriter::XmlTextWriter(const QString& path, Encoding encoding, const QString& indentUnit)
    : m_file(path), m_encoding(encoding), m_indent(encode(indentUnit)) {}

void XmlTextWriter::byteOrderMark() {
    // Once m_data holds a byte the call does nothing, since the mark counts as one only at the
    // very start of a file.
    if (m_encoding == Encoding::Utf8 && m_data.isEmpty()) m_data += "\xEF\xBB\xBF";
}

namespace {
// Whether a character goes into the text as it is: no entity, reference or dropping needed.
bool plain(char16_t u, Encoding encoding) {
    // Within ASCII this refuses the control characters and the five characters that have entities.
    if (u < 0x80) return u >= 0x20 && u != '&' && u != '<' && u != '>' && u != '"' && u != '\'';
    // Surrogates are refused even when they form a good pair, so that the slower loop of
    // appendEscaped() sees both halves together.
    if (QChar::isSurrogate(u) || u == 0xFFFE || u == 0xFFFF) return false;
    return encoding != Encoding::Cp1257 || core::inCp1257(QChar(u));
}
} // namespace

// Appends to what the target already holds; element() uses this to add a value behind its start
// tag. For "A&B" the plain start "A" is copied whole, then the loop adds "&amp;" and "B".
void XmlTextWriter::appendEscaped(QString& r, const QString& value, Encoding encoding) {
    // most values need nothing done: their plain start goes in whole
    qsizetype i = 0;
    const char16_t* v = reinterpret_cast<const char16_t*>(value.utf16());
    while (i < value.size() && plain(v[i], encoding))
        ++i;
    r.append(value.constData(), i);
    for (; i < value.size(); ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case '&':
            r += QLatin1String("&amp;");
            continue;
        case '<':
            r += QLatin1String("&lt;");
            continue;
        case '>':
            r += QLatin1String("&gt;");
            continue;
        case '"':
            r += QLatin1String("&quot;");
            continue;
        case '\'':
            r += QLatin1String("&apos;");
            continue;
        // An XML parser turns a raw tab or line end in an attribute into a blank, and a raw CR LF
        // in text into LF; as references they come back unchanged.
        case '\t':
        case '\n':
        case '\r':
            r += reference(c.unicode());
            continue;
        default:
            break;
        }
        // Tab, LF and CR were dealt with in the switch above, so what is dropped here are the
        // characters XML 1.0 cannot hold even as a reference.
        if (c.unicode() < 0x20 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) continue;
        if (c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
            // The two halves make one code point, which gets one reference: D83D DE00 is U+1F600,
            // written "&#128512;" with Cp1257 and as the character itself with UTF-8.
            const uint code = QChar::surrogateToUcs4(c, value.at(i + 1));
            // Steps over the low half; without it the next turn would meet it alone.
            ++i;
            if (encoding == Encoding::Cp1257)
                r += reference(code);
            else
                r += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            continue;
        }
        if (c.isSurrogate()) continue; // half a pair is no character
        if (encoding == Encoding::Cp1257 && !core::inCp1257(c)) {
            r += reference(c.unicode());
            continue;
        }
        r += c;
    }
}

QString XmlTextWriter::escape(const QString& value, Encoding encoding) {
    QString r;
    r.reserve(value.size());
    appendEscaped(r, value, encoding);
    return r;
}

// Gives the tag without its closing bracket, because the callers end it differently: ">" in open()
// and element(), "/>" in empty(), nothing yet in openSpread().
QString XmlTextWriter::startTag(const QString& tag, const Attributes& attributes) const {
    checkName(tag);
    QString t = QLatin1Char('<') + tag;
    for (const auto& [name, value] : attributes) {
        checkName(name);
        t += QLatin1Char(' ') + name + QLatin1String("=\"") + escape(value, m_encoding) + QLatin1Char('"');
    }
    return t;
}

QByteArray XmlTextWriter::encode(const QString& text) const {
    return m_encoding == Encoding::Cp1257 ? core::toCp1257(text) : text.toUtf8();
}

void XmlTextWriter::line(int indent, const QString& text) {
    for (int i = 0; i < indent; ++i)
        m_data += m_indent;
    m_data += encode(text);
    m_data += "\r\n";
}

void XmlTextWriter::declaration(bool blankBeforeEnd) {
    // The name written here follows m_encoding, as encode() does, so the declaration agrees with
    // the bytes after it.
    line(0,
         QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"%2?>")
             .arg(m_encoding == Encoding::Cp1257 ? QStringLiteral("windows-1257") : QStringLiteral("UTF-8"),
                  blankBeforeEnd ? QStringLiteral(" ") : QString()));
}

void XmlTextWriter::open(int indent, const QString& tag, const Attributes& attributes) {
    line(indent, startTag(tag, attributes) + QLatin1Char('>'));
}

void XmlTextWriter::openSpread(int indent, const QString& tag, const Attributes& attributes) {
    // With no or one attribute there is nothing to spread. The return also guards front() below
    // against an empty list.
    if (attributes.size() < 2) return open(indent, tag, attributes);
    line(indent, startTag(tag, {attributes.front()}));
    // With three attributes at indent 1, the tag and the first stand at indent 1, the second and
    // third at indent 2, and the third ends with ">".
    for (size_t i = 1; i < attributes.size(); ++i) {
        const auto& [name, value] = attributes[i];
        checkName(name);
        line(indent + 1, name + QLatin1String("=\"") + escape(value, m_encoding) + QLatin1Char('"') +
                             (i + 1 == attributes.size() ? QStringLiteral(">") : QString()));
    }
}

void XmlTextWriter::close(int indent, const QString& tag) {
    checkName(tag);
    line(indent, QLatin1String("</") + tag + QLatin1Char('>'));
}

void XmlTextWriter::element(int indent, const QString& tag, const QString& value,
                            const Attributes& attributes) {
    // Both ways through this method give the same form of line. An empty value gives "<a></a>",
    // not the short form of empty().
    if (!attributes.empty()) {
        QString t = startTag(tag, attributes) + QLatin1Char('>');
        appendEscaped(t, value, m_encoding);
        line(indent, t + QLatin1String("</") + tag + QLatin1Char('>'));
        return;
    }
    // the commonest line of a file, put together in the file's bytes at once
    checkName(tag);
    // appendEscaped() only adds, so the previous element's value has to go first.
    m_text.clear();
    appendEscaped(m_text, value, m_encoding);
    for (int i = 0; i < indent; ++i)
        m_data += m_indent;
    const QByteArray name = encode(tag);
    m_data += '<';
    m_data += name;
    m_data += '>';
    m_data += encode(m_text);
    m_data += "</";
    m_data += name;
    m_data += ">\r\n";
}

void XmlTextWriter::empty(int indent, const QString& tag, const Attributes& attributes) {
    line(indent, startTag(tag, attributes) + QLatin1String("/>"));
}

void XmlTextWriter::commit() {
    // The order matters: open, write, then rename over the target. The first step that fails stops
    // the rest, and a short write counts as a failure, so the older file is replaced only by a
    // complete one.
    if (!core::openPrivate(m_file) || m_file.write(m_data) != m_data.size() || !m_file.commit())
        throw core::Error(
            QStringLiteral("Nevar ierakstīt failu %1: %2").arg(m_file.fileName(), m_file.errorString()));
}

} // namespace xml
