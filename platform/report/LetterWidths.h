#pragma once
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <array>
#include <cmath>
#include <limits>

namespace rep {

// Advances of single letters of one font on one device, read once each. A text whose letters'
// own advances leave a tenth of its width spare surely fits: kerning moves a pair by far less, so
// the many short values of a long run need not be shaped to be measured or placed.
class LetterWidths {
public:
    void clear() {
        m_letters.clear();
        m_low.fill(kUnknown);
    }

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
            const double a = known(c);
            if (std::isnan(a) || a < 0) return false;
        }
        return true;
    }

private:
    // The advance; stored negative (less one) for a letter the font itself lacks.
    double advance(const QFontMetricsF& fm, QChar c) {
        double a = known(c);
        if (std::isnan(a)) {
            const double adv = fm.horizontalAdvance(c);
            a = fm.inFont(c) ? adv : -adv - 1;
            if (c.unicode() < kLow)
                m_low[c.unicode()] = a;
            else
                m_letters.insert(c.unicode(), a);
        }
        return a;
    }
    // NaN while not measured yet
    double known(QChar c) const {
        if (c.unicode() < kLow) return m_low[c.unicode()];
        const auto it = m_letters.constFind(c.unicode());
        return it == m_letters.constEnd() ? kUnknown : *it;
    }
    // Latin, Latvian and the digits are looked up in place; the rest (Cyrillic, symbols) by hash.
    static constexpr char16_t kLow = 0x180;
    static constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
    std::array<double, kLow> m_low = filled();
    static std::array<double, kLow> filled() {
        std::array<double, kLow> a;
        a.fill(kUnknown);
        return a;
    }
    QHash<char16_t, double> m_letters;
};

} // namespace rep
