/*
 * Screens XML from outside by three separate passes: a scan that bounds the bytes between two '<',
 * a cut that drops the texts of named elements, and a full parse that judges encoding, form and
 * root. The scan and the cut walk the raw bytes alike, by memchr from one '<' to the next, and ask
 * the same helper whether a run opens a named element. The scan has to come before the parse,
 * which already holds long texts in memory. Nothing is kept between calls, and a refusal is a
 * thrown core::Error with a line.
 */
#include "platform/core/OuterXml.h"
#include "platform/core/Error.h"
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>

namespace core {

int outerLineAt(const QByteArray& data, qsizetype offset) {
    const qsizetype end = qBound(qsizetype(0), offset, data.size());
    return int(QByteArrayView(data.constData(), end).count('\n')) + 1;
}

namespace {

// The offset of the first byte that is no part of a UTF-8 sequence, or -1.
qsizetype firstBadUtf8(const QByteArray& d) {
    // Read as unsigned: where char is signed, bytes from 0x80 up would be negative and pass below
    // as ASCII.
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData());
    const qsizetype n = d.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        int more = 0;
        // 0xC0 and 0xC1 could only begin overlong forms and 0xF5 upwards lies past U+10FFFF, so
        // they end in the last branch together with stray continuation bytes.
        if (c < 0x80)
            more = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            more = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            more = 3;
        else
            return i;
        // A sequence cut off by the end of the data is reported at its lead byte. Once this loop
        // has passed, p[i + 1] exists for the checks of E0, ED, F0 and F4.
        for (int k = 1; k <= more; ++k)
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80) return i;
        // overlong forms and surrogates are no UTF-8 either
        if ((c == 0xE0 && p[i + 1] < 0xA0) || (c == 0xED && p[i + 1] > 0x9F) ||
            (c == 0xF0 && p[i + 1] < 0x90) || (c == 0xF4 && p[i + 1] > 0x8F))
            return i;
        i += more + 1;
    }
    return -1;
}

} // namespace

namespace {

// Whether the run at `start` (a '<') opens one of `names` by its local name, and where the text after
// its start tag begins (past its '>'); -1 when it does not, or when the tag is not within `maxTag`.
qsizetype bulkyTextStart(const char* p, qsizetype start, qsizetype end, qsizetype maxTag,
                         std::initializer_list<QByteArrayView> names) {
    if (names.size() == 0 || start + 1 >= end) return -1;
    const char first = p[start + 1];
    if (first == '/' || first == '?' || first == '!') return -1;
    qsizetype i = start + 1;
    // Moves past a colon, so "<a:Bin x" is compared as "Bin".
    qsizetype local = i;
    while (i < end && i - start <= maxTag && p[i] != '>' && p[i] != '/' && p[i] != ' ' && p[i] != '\t' &&
           p[i] != '\r' && p[i] != '\n') {
        if (p[i] == ':') local = i + 1;
        ++i;
    }
    const QByteArrayView name(p + local, i - local);
    bool known = false;
    for (QByteArrayView n : names)
        known = known || n == name;
    if (!known) return -1;
    while (i < end && i - start <= maxTag && p[i] != '>')
        ++i;
    // an empty element (<a/>) has no text to pass
    if (i >= end || i - start > maxTag || p[i - 1] == '/') return -1;
    // Equals `end` when the next '<' follows the tag at once, so a result of 0 or more does not
    // yet mean there is text.
    return i + 1;
}

} // namespace

void checkOuterXmlRuns(const QByteArray& data, const OuterPlace& file, qsizetype maxRunBytes,
                       std::initializer_list<QByteArrayView> bulkyElements) {
    const char* p = data.constData();
    const qsizetype n = data.size();
    for (qsizetype start = 0; start < n;) {
        const void* next = memchr(p + start + 1, '<', size_t(std::max<qsizetype>(0, n - start - 1)));
        const qsizetype end = next ? static_cast<const char*>(next) - p : n;
        // The name is looked at only for a run already too long. A named element whose own tag
        // does not close within the limit gives -1 and is refused like the rest.
        if (end - start > maxRunBytes && bulkyTextStart(p, start, end, maxRunBytes, bulkyElements) < 0)
            throw Error(outerLineMessage(
                {file.file, outerLineAt(data, start)},
                QStringLiteral("teksts starp XML birkām ir garāks par %1 baitiem").arg(maxRunBytes)));
        start = end;
    }
}

QByteArray outerXmlWithoutTexts(const QByteArray& data, std::initializer_list<QByteArrayView> bulkyElements) {
    const char* p = data.constData();
    const qsizetype n = data.size();
    QByteArray out;
    qsizetype copied = 0; // data before this offset is in `out` (or left out)
    for (qsizetype start = 0; start < n;) {
        const void* next = memchr(p + start + 1, '<', size_t(std::max<qsizetype>(0, n - start - 1)));
        const qsizetype end = next ? static_cast<const char*>(next) - p : n;
        if (p[start] == '<') {
            const qsizetype text = bulkyTextStart(p, start, end, n, bulkyElements);
            if (text >= 0 && text < end) {
                // Copies up to and including the start tag, then skips to the '<' of the next tag:
                // in "<a>xyz</a>" with "a" named, text is 3 and end is 6, which leaves "<a></a>".
                out.append(p + copied, text - copied);
                copied = end;
            }
        }
        start = end;
    }
    if (copied == 0) return data;
    out.append(p + copied, n - copied);
    return out;
}

QString checkOuterXml(const QByteArray& data, const OuterPlace& file, const QString& formatName,
                      std::initializer_list<QStringView> roots) {
    if (const qsizetype bad = firstBadUtf8(data); bad >= 0)
        throw Error(outerLineMessage({file.file, outerLineAt(data, bad)},
                                     QStringLiteral("teksts nav UTF-8 kodējumā (cita kodu tabula?)")));
    QXmlStreamReader x(data);
    QString root;
    // The parse runs on after the root is known, since a missing end tag further down shows only
    // at the end.
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType t = x.readNext();
        if (t == QXmlStreamReader::StartElement && root.isEmpty()) {
            root = x.name().toString();
            bool known = roots.size() == 0;
            for (QStringView r : roots)
                known = known || r == root;
            if (!known) throw Error(outerFormatMessage({file.file, int(x.lineNumber())}, formatName));
        }
    }
    if (x.hasError() || root.isEmpty())
        throw Error(outerFormatMessage({file.file, qMax(1, int(x.lineNumber()))}, formatName));
    return root;
}

} // namespace core
