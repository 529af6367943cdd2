#pragma once
#include "platform/report/Document.h"
#include <QFontMetricsF>
#include <QStringList>

// Every printed text of an element, in page order.
inline QStringList textsOf(const rep::Document& doc, const QString& element) {
    QStringList out;
    for (const rep::Page& p : doc.pages)
        for (const rep::PlacedBand& b : p.bands)
            for (const rep::Item& it : b.items)
                if (it.element == element) out << it.text;
    return out;
}

// The one-line texts of a band printed over one another: each text's ink (its width in its font, from the
// side it is aligned to) against the others' on the lines it shares with them, as "A | B" pairs. The widths
// are the font's own at the screen's resolution, so the check holds with the test font of the kit.
inline QStringList overlappingTexts(const rep::Document& doc) {
    struct Tinte {
        QString teksts;
        double no, lidz, augsa, apaksa;
    };
    QStringList out;
    for (const rep::Page& p : doc.pages)
        for (const rep::PlacedBand& b : p.bands) {
            std::vector<Tinte> tintes;
            for (const rep::Item& it : b.items) {
                if (it.kind != rep::Item::Kind::Text || it.wrap || it.text.trimmed().isEmpty() ||
                    it.rotation != 0)
                    continue;
                const QFontMetricsF fm(it.font);
                const double mm = 25.4 / fm.fontDpi();
                // a text made smaller to fit prints within its width
                const double platums =
                    it.shrunk ? it.mm.width() : fm.horizontalAdvance(it.text.trimmed()) * mm;
                double no = it.mm.left();
                if (it.align & Qt::AlignRight)
                    no = it.mm.right() - platums;
                else if (it.align & Qt::AlignHCenter)
                    no = it.mm.center().x() - platums / 2;
                tintes.push_back({it.element + QStringLiteral(" \"") + it.text.trimmed() + QLatin1Char('"'),
                                  no, no + platums, it.mm.top(), it.mm.bottom()});
            }
            for (size_t i = 0; i < tintes.size(); ++i)
                for (size_t j = i + 1; j < tintes.size(); ++j) {
                    const Tinte &a = tintes[i], &c = tintes[j];
                    if (a.augsa < c.apaksa && c.augsa < a.apaksa && a.no < c.lidz && c.no < a.lidz)
                        out << a.teksts + QStringLiteral(" | ") + c.teksts;
                }
        }
    return out;
}
