#pragma once
#include <QFontMetricsF>
#include <QString>
#include <QTextBoundaryFinder>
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

    // The lines word wrapping lays the text out in, at that width, where its letters' own advances
    // leave every choice of the layout clear: each word that starts a line far too wide to join the
    // line before, each other far inside it. 0 when a word comes too near the width to be sure, or
    // the text holds anything but the font's own letters and plain blanks, or starts with a blank.
    // The places a line may break are Unicode's, as the text layout itself finds them.
    int surelyWrappedLines(const QFontMetricsF& fm, const QString& text, double widthPx) {
        if (text.isEmpty() || text.front() == QLatin1Char(' ')) return 0;
        // a glyph's overhang past its advance is a little more at any width
        const double pad = fm.height() * 0.1, fits = widthPx * 0.9 - pad, over = (widthPx + pad) / 0.9;
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        int lines = 1;
        double line = -1; // the line's advance with its trailing blanks; negative while empty
        qsizetype start = 0;
        for (qsizetype end = breaks.toNextBoundary(); end > start; end = breaks.toNextBoundary()) {
            // a word and the blanks after it, up to the next place a line may break
            double word = 0, blanks = 0;
            for (qsizetype i = start; i < end; ++i) {
                const char16_t u = text.at(i).unicode();
                if (u == u' ') {
                    blanks += advance(fm, u);
                    continue;
                }
                if (blanks > 0 || !plainLetter(u)) return 0;
                const Letter* l = known(u);
                if (!l) l = &measure(fm, u);
                if (!l->own) return 0;
                word += l->advance;
            }
            if (line < 0)
                line = word + blanks; // the first word of a line goes on it whatever its width
            else if (line + word <= fits)
                line += word + blanks;
            else if (line + word >= over) {
                ++lines;
                line = word + blanks;
            } else
                return 0;
            start = end;
        }
        return start == text.size() ? lines : 0;
    }

private:
    // A letter that takes its own advance on a line: of the Latin, Greek or Cyrillic scripts or their
    // punctuation and signs; no control, blank, mark, format character or half of a pair of surrogates.
    static bool plainLetter(char16_t u) {
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || (u >= 0xd800 && u < 0xe000)) return false;
        // Hebrew, Arabic, the Indic scripts, Thai, Hangul, CJK and on: their letters take other shapes in
        // a word or break otherwise; the text layout measures them
        if ((u >= 0x0590 && u < 0x1e00) || u >= 0x2e80) return false;
        switch (QChar::category(char32_t(u))) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
            return false;
        default:
            return true;
        }
    }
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
