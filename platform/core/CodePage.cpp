/*
 * Converts between UTF-16 text and code page 1257, one byte per unit, over tables filled from Qt's
 * decoder. The plain pair loses what the code page lacks; the total pair swaps the troublesome
 * bytes for private-use characters, so that bytes come back unchanged. Both pairs look up through
 * cp1257Tables(), so the first call that needs the tables builds them and may throw core::Error.
 */
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include <QHash>
#include <QStringDecoder>

namespace core {

namespace {
struct Cp1257Tables {
    QChar normal[256]; // the code page's own mapping, U+FFFD where it has none
    QChar total[256];
    QHash<char16_t, uchar> fromNormal;
    QHash<char16_t, uchar> fromTotal;

    Cp1257Tables() {
        QStringDecoder decoder("windows-1257");
        if (!decoder.isValid()) // Qt built without ICU
            throw Error(QStringLiteral("Nav pieejama kodu tabula windows-1257"));
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString chars = decoder(all);
        Q_ASSERT(chars.size() == 256);
        for (int b = 0; b < 256; ++b) {
            // Q_ASSERT is normally compiled out of release builds, so a short decoder result must
            // not be read past its end here.
            const QChar c = b < chars.size() ? chars[b] : QChar(QChar::ReplacementCharacter);
            normal[b] = c;
            if (c != QChar::ReplacementCharacter) fromNormal.insert(c.unicode(), uchar(b));
            // Undefined bytes come back as U+FFFD or as C1 controls: give them private-use characters.
            const bool undefined =
                b == 0 || c == QChar::ReplacementCharacter || (c >= u'\x80' && c <= u'\x9f');
            // Adding the byte keeps the replacements distinct: 0x00 becomes U+F700 and an
            // undefined 0x81 becomes U+F781, so fromTotal can lead each back to its byte.
            total[b] = undefined ? QChar(char16_t(0xF700 + b)) : c;
            fromTotal.insert(total[b].unicode(), uchar(b));
        }
    }
};

const Cp1257Tables& cp1257Tables() {
    // Built on first use, under the language's guard against two threads at once. If the
    // constructor throws, the next call tries again.
    static const Cp1257Tables tables;
    return tables;
}
} // namespace

QByteArray toCp1257(QStringView text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* o = out.data();
    const char16_t* in = text.utf16();
    const Cp1257Tables* t = nullptr;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        // ASCII is itself in the code page: a file's text is nearly all ASCII, no lookup for it
        if (c < 0x80) {
            o[i] = char(c);
            continue;
        }
        // Fetched only at the first non-ASCII character, so plain ASCII text converts even where
        // Qt lacks the code page.
        if (!t) t = &cp1257Tables();
        auto it = t->fromNormal.constFind(c);
        o[i] = it != t->fromNormal.constEnd() ? char(*it) : '?';
    }
    return out;
}

QString fromCp1257(const QByteArray& bytes) {
    const auto& t = cp1257Tables();
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = t.normal[uchar(bytes[i])];
    return out;
}

QChar cp1257TotalChar(uchar byte) {
    return cp1257Tables().total[byte];
}

QString fromCp1257Total(const QByteArray& bytes) {
    const auto& t = cp1257Tables();
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = t.total[uchar(bytes[i])];
    return out;
}

QByteArray toCp1257Total(QStringView text) {
    const auto& t = cp1257Tables();
    QByteArray out(text.size(), '?');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) { // ASCII, 0x00 included, is itself in the code page
            out[i] = char(c);
            continue;
        }
        auto it = t.fromTotal.constFind(c);
        if (it != t.fromTotal.constEnd()) {
            out[i] = char(*it);
        } else {
            // Catches a C1 control that the decoder gave for an undefined byte: total replaced it,
            // normal still holds it. A character in neither table keeps the '?' the array was
            // filled with.
            auto n = t.fromNormal.constFind(c);
            if (n != t.fromNormal.constEnd()) out[i] = char(*n);
        }
    }
    return out;
}

QString through1257(QStringView text) {
    return fromCp1257(toCp1257(text));
}

bool inCp1257(QChar c) {
    return c.unicode() < 0x80 || cp1257Tables().fromNormal.contains(c.unicode());
}

} // namespace core
