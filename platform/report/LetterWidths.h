#pragma once
#include <QFontMetricsF>
#include <QHash>
#include <QString>

namespace rep {

// Advances of single letters of one font on one device, read once each. A text whose letters'
// own advances leave a tenth of its width spare surely fits: kerning moves a pair by far less, so
// the many short values of a long run need not be shaped to be measured or placed.
class LetterWidths {
public:
    void clear() { m_letters.clear(); }

    bool surelyFits(const QFontMetricsF& fm, const QString& text, double widthPx) {
        const double limit = widthPx * 0.9;
        double px = 0;
        for (QChar c : text) {
            const double a = advance(fm, c);
            px += a < 0 ? -a - 1 : a;
            if (px > limit) return false;
        }
        return true;
    }

    // Only letters of the font itself, as far as they were measured: no line break, tab or control
    // character, nothing drawn from a fallback font (its line may be taller).
    bool ownLetters(const QString& text) const {
        for (QChar c : text) {
            if (c.unicode() < 0x20 || c.category() == QChar::Separator_Line ||
                c.category() == QChar::Separator_Paragraph)
                return false;
            const auto it = m_letters.constFind(c.unicode());
            if (it == m_letters.constEnd() || *it < 0) return false;
        }
        return true;
    }

private:
    // The advance; stored negative (less one) for a letter the font itself lacks.
    double advance(const QFontMetricsF& fm, QChar c) {
        auto it = m_letters.constFind(c.unicode());
        if (it == m_letters.constEnd()) {
            const double adv = fm.horizontalAdvance(c);
            it = m_letters.insert(c.unicode(), fm.inFont(c) ? adv : -adv - 1);
        }
        return *it;
    }
    QHash<char16_t, double> m_letters;
};

} // namespace rep
