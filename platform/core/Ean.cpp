/*
 * Computes EAN-13 check digits and reads a code back from its bar-font text. The reader checks the
 * frame, decodes the left half while noting each digit's parity set, finds the leading digit from
 * that pattern, then decodes the right half. For example "!23E5GH-ijabci!" has the pattern ABABB,
 * which means 1, and gives 1234567890128.
 */
#include "platform/core/Ean.h"

#include <cstring>

namespace core {

int ean13CheckDigit(QStringView digits) {
    // Longer text is fine, only the first twelve count; ean13FromBarFont passes all 13.
    if (digits.size() < 12) return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = digits.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        sum += (c.unicode() - '0') * (i % 2 ? 3 : 1);
    }
    // 123456789012 sums to 92 and gives 8; the outer remainder turns 10 into 0 when the sum ends
    // in 0.
    return (10 - sum % 10) % 10;
}

QString ean13FromBarFont(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.size() != 15 || t[0] != u'!' || t[7] != u'-' || t[14] != u'!') return {};
    auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (!digit(t[1])) return {};
    // the leading digit's parity patterns of the five left digits after the first
    static const char* const kParities[] = {"AAAAA", "ABABB", "ABBAB", "ABBBA", "BAABB",
                                            "BBAAB", "BBBAA", "BABAB", "BABBA", "BBABA"};
    QString code(13, u'0');
    code[1] = t[1];
    // Zero-filled with one spare cell, so that strcmp finds the end.
    char pattern[6] = {};
    for (int i = 0; i < 5; ++i) {
        const QChar c = t[2 + i];
        if (digit(c)) {
            pattern[i] = 'A';
            code[2 + i] = c;
        } else if (c >= u'A' && c <= u'J') {
            pattern[i] = 'B';
            code[2 + i] = QChar(u'0' + (c.unicode() - u'A'));
        } else {
            return {};
        }
    }
    int lead = -1;
    for (int d = 0; d < 10; ++d)
        if (std::strcmp(pattern, kParities[d]) == 0) lead = d;
    if (lead < 0) return {};
    code[0] = QChar(u'0' + lead);
    for (int i = 0; i < 6; ++i) {
        const QChar c = t[8 + i];
        if (c < u'a' || c > u'j') return {};
        code[7 + i] = QChar(u'0' + (c.unicode() - u'a'));
    }
    return ean13CheckDigit(code) == code[12].unicode() - u'0' ? code : QString();
}

} // namespace core
