#pragma once
#include <QFontMetricsF>
#include <QString>
#include <array>
#include <memory>

namespace rep {

// Advances of single letters of one font on one device, read once each. A text whose letters'
// own advances leave a tenth of its width spare surely fits: kerning moves a pair by far less, so
// the many short values of a long run need not be shaped to be measured or placed.
class LetterWidths {
public:
    void clear() {
        for (auto& b : m_blocks)
            b.reset();
    }

    bool surelyFits(const QFontMetricsF& fm, const QString& text, double widthPx) {
        const double limit = widthPx * 0.9;
        double px = 0;
        const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
        for (const char16_t* end = p + text.size(); p != end; ++p) {
            px += advance(fm, *p);
            if (px > limit) return false;
        }
        return true;
    }

    // surelyFits, and only letters of the font itself: no line break, tab or control character,
    // nothing drawn from a fallback font (its line may be taller). One pass over the text.
    bool surelyOneOwnLine(const QFontMetricsF& fm, const QString& text, double widthPx) {
        const double limit = widthPx * 0.9;
        double px = 0;
        const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
        for (const char16_t* end = p + text.size(); p != end; ++p) {
            const char16_t u = *p;
            if (u < 0x20 || u == 0x2028 || u == 0x2029) return false; // the line and paragraph separators
            const Letter* l = known(u);
            if (!l) l = &measure(fm, u);
            if (!l->own) return false;
            px += l->advance;
            if (px > limit) return false;
        }
        return true;
    }

private:
    struct Letter {
        double advance = -1; // negative while not measured
        bool own = false;    // the font itself has it (not a fallback font)
    };
    const Letter* known(char16_t u) const {
        const Letter* block = m_blocks[u >> 8].get();
        return block && block[u & 0xff].advance >= 0 ? &block[u & 0xff] : nullptr;
    }
    double advance(const QFontMetricsF& fm, char16_t u) {
        const Letter* l = known(u);
        return Q_LIKELY(l) ? l->advance : measure(fm, u).advance;
    }
    Q_NEVER_INLINE const Letter& measure(const QFontMetricsF& fm, char16_t u) {
        std::unique_ptr<Letter[]>& block = m_blocks[u >> 8];
        if (!block) block = std::make_unique<Letter[]>(256);
        Letter& l = block[u & 0xff];
        l.advance = fm.horizontalAdvance(QChar(u));
        l.own = fm.inFont(QChar(u));
        return l;
    }
    // Letters by their 256-letter block of the code plane, each block made when its first letter
    // comes: a look-up is two loads for Latin, Latvian, Cyrillic and punctuation alike.
    std::array<std::unique_ptr<Letter[]>, 256> m_blocks;
};

} // namespace rep
