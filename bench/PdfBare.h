#pragma once
// The bare sides of the print benches: the rows a form prints drawn with QPdfWriter as one text line a
// row, and a laid-out document's own elements drawn straight, with nothing of our engine.
#include "platform/db/Query.h"
#include "platform/report/Fonts.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

// The fields a report prints a row of: its detail band's and that band's children's field elements
// that are on.
inline QStringList drukatieLauki(const rep::Report& r) {
    QStringList lauki;
    for (const rep::Band* b = r.band(rep::BandKind::Detail); b; b = b->child())
        for (const auto& e : b->elements())
            if (e->enabled && e->kind == rep::ElementKind::Field && !e->field.isEmpty()) lauki << e->field;
    return lauki;
}

// The rows of `sql` read and, of each row, the texts of `lauki` that the statement has (every field
// when empty) drawn as one text line into a PDF file of `lapas` A4 pages, spread evenly over them, in the
// font ours would draw the default one with in a PDF (the installed face's copy for PDF output).
// Returns the rows read.
inline size_t teksaRindasPdf(db::Connection& c, const QString& sql, const db::Params& p,
                             const QStringList& lauki, const QString& fails, size_t lapas) {
    db::Query q(c, sql);
    q.setParams(p);
    std::vector<QString> rindas;
    std::vector<int> kolonnas;
    for (q.open(); !q.eof(); q.next()) {
        if (kolonnas.empty()) {
            for (int i = 0; i < q.fieldCount(); ++i)
                if (lauki.isEmpty() || lauki.contains(q.fieldName(i), Qt::CaseInsensitive))
                    kolonnas.push_back(i);
        }
        QStringList r;
        for (int i : kolonnas)
            r << q.field(i).asString();
        rindas.push_back(r.join(QLatin1Char(' ')));
    }
    QPdfWriter w(fails);
    w.setPageSize(QPageSize(QPageSize::A4));
    QPainter zim(&w);
    zim.setFont(rep::printFont(rep::textFont(zim.font())));
    const size_t uzLapu =
        std::max<size_t>(1, (rindas.size() + std::max<size_t>(lapas, 1) - 1) / std::max<size_t>(lapas, 1));
    const int augstums = w.height() / int(uzLapu + 1);
    for (size_t i = 0; i < rindas.size(); ++i) {
        if (i > 0 && i % uzLapu == 0) w.newPage();
        zim.drawText(0, int(i % uzLapu + 1) * augstums, rindas[i]);
    }
    return rindas.size();
}

// A laid-out document's own elements drawn straight with QPainter into a PDF file saved as ours saves
// it, every page of it: every text in the PDF copy of its font at its place (its baseline from the
// font's ascent, a right or centred text placed by its width, a wrapped one as one line), every line
// and frame; what Qt's writer costs for such pages with nothing of our engine. Images, codes and bar
// codes are left out (the benches' forms have none on).
inline void lapasElementi(const rep::Document& dok, const QString& fails) {
    QSaveFile f(fails);
    f.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&f);
        w.setResolution(600);
        w.setPageSize(QPageSize(QPageSize::A4));
        QPainter zim(&w);
        const double s = w.resolution() / 25.4;
        QFont pedejais;
        bool iestatits = false;
        for (const rep::Page& lapa : dok.pages) {
            if (&lapa != &dok.pages.front()) w.newPage();
            for (const rep::PlacedBand& b : lapa.bands)
                for (const rep::Item& it : b.items) {
                    const QRectF r(it.mm.x() * s, it.mm.y() * s, it.mm.width() * s, it.mm.height() * s);
                    if (it.kind == rep::Item::Kind::Shape) {
                        zim.drawLine(r.topLeft(),
                                     it.shape == rep::ShapeKind::VLine ? r.bottomLeft() : r.topRight());
                        continue;
                    }
                    if (it.kind != rep::Item::Kind::Text || it.text.isEmpty()) continue;
                    if (!iestatits || !(it.font == pedejais)) {
                        QFont fonts = rep::printFont(rep::textFont(it.font));
                        fonts.setPixelSize(
                            std::max(1, int(std::lround(it.font.pointSizeF() * 25.4 / 72.0 * s))));
                        zim.setFont(fonts);
                        pedejais = it.font;
                        iestatits = true;
                    }
                    double x = r.left();
                    if (it.align & (Qt::AlignRight | Qt::AlignHCenter)) {
                        const double platums = zim.fontMetrics().horizontalAdvance(it.text);
                        x = it.align & Qt::AlignRight ? r.right() - platums : r.center().x() - platums / 2;
                    }
                    zim.drawText(QPointF(x, r.top() + zim.fontMetrics().ascent()), it.text);
                }
        }
    }
    f.commit();
}
