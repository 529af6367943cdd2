/*
 * Collects each non-blank secret as written and percent-encoded, then makes one pass over the
 * message per form, longest first, putting a mark in place of each accepted hit.
 */
#include "platform/core/HiddenSecrets.h"

#include <QUrl>
#include <algorithm>

namespace core {

namespace {

constexpr int kShortSecret = 4;

bool inWord(const QString& t, qsizetype i) {
    return i >= 0 && i < t.size() && t.at(i).isLetterOrNumber();
}

} // namespace

QString hideSecrets(QString text, const QStringList& secrets) {
    QStringList forms;
    for (const QString& s : secrets) {
        if (s.trimmed().isEmpty()) continue; // a blank "secret" would match the spaces of every message
        forms << s;
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(s));
        if (encoded != s) forms << encoded;
    }
    // Were "abcd" replaced before "abcdef", the text would keep "***ef".
    std::stable_sort(forms.begin(), forms.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    forms.removeDuplicates();
    for (const QString& s : forms) {
        const bool isShort = s.size() < kShortSecret;
        const QString mark = isShort ? QStringLiteral("parole paslēpta") : QStringLiteral("***");
        for (qsizetype i = text.indexOf(s); i >= 0; i = text.indexOf(s, i)) {
            if (isShort && (inWord(text, i - 1) || inWord(text, i + s.size()))) {
                // Moves one character only, as a hit that counts may overlap this one.
                ++i;
                continue;
            }
            text.replace(i, s.size(), mark);
            // Goes on behind the mark, so inserted text is not searched again for this form.
            i += mark.size();
        }
    }
    return text;
}

} // namespace core
