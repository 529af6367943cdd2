#pragma once
// The bare sides of the print benches: the rows a form prints drawn with QPdfWriter as one text line a
// row, and a laid-out document's own elements drawn straight, with nothing of our engine.
#include "platform/db/Query.h"
#include "platform/report/Fonts.h"
#include "platform/report/Format.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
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

// The printed field elements of a report's detail band and its children, in the order the fields come.
inline std::vector<const rep::Element*> drukatieElementi(const rep::Report& r) {
    std::vector<const rep::Element*> e;
    for (const rep::Band* b = r.band(rep::BandKind::Detail); b; b = b->child())
        for (const auto& x : b->elements())
            if (x->enabled && x->kind == rep::ElementKind::Field && !x->field.isEmpty()) e.push_back(x.get());
    return e;
}

// What a laid-out document printed of each detail row: the texts of `elementi` (by their names) in the
// detail band and its children, a row's joined by "|", in the order the rows were printed.
inline QStringList detalasTeksti(const rep::Document& dok, const rep::Report& r,
                                 const std::vector<const rep::Element*>& elementi) {
    const rep::Band* detala = r.band(rep::BandKind::Detail);
    QStringList rindas;
    std::vector<QString> rinda;
    const auto beigt = [&] {
        if (!rinda.empty()) rindas << QStringList(rinda.begin(), rinda.end()).join(QLatin1Char('|'));
        rinda.clear();
    };
    for (const rep::Page& lapa : dok.pages)
        for (const rep::PlacedBand& b : lapa.bands) {
            bool musu = false;
            for (const rep::Band* x = detala; x; x = x->child())
                musu = musu || x->name == b.name;
            if (!musu) continue;
            if (b.name == detala->name) {
                beigt();
                rinda.assign(elementi.size(), QString());
            }
            for (const rep::Item& it : b.items)
                for (size_t i = 0; i < elementi.size(); ++i)
                    if (elementi[i]->name == it.element && i < rinda.size()) rinda[i] = it.text;
        }
    beigt();
    return rindas;
}

// A column's value as the report's rows hand it to a field.
inline QVariant laukaVertiba(const db::Value& v) {
    if (v.isInt()) return QVariant(qlonglong(v.toInt64()));
    if (v.isDouble()) return QVariant(v.toDouble());
    if (v.isString()) return QVariant(v.toString());
    if (v.isDateTime()) return QVariant(v.toDateTime());
    return QVariant();
}

// The fair bare of a form's detail lines: the rows of `sql` read and, of each row, every printed field
// element of the detail band and its children that the statement holds, written through the element's
// display format and drawn at the element's own place in its own font (a right or centred text placed
// by its width), a row under the other onto as many A4 pages as ours printed: the texts a detail line
// of ours draws, with nothing of our layout. A field the statement does not hold (a form's calculated
// one) is given by `aprekinats` from the row, worked out by hand as the form works it out, else left
// empty. Returns each row's texts as detalasTeksti() gives ours'.
using AprekinatsLauks = std::function<QVariant(const db::Query& rinda, const QString& lauks)>;
inline QStringList lauguTekstiPdf(db::Connection& c, const QString& sql, const rep::Report& r,
                                  const QString& fails, size_t lapas,
                                  const AprekinatsLauks& aprekinats = {}) {
    const std::vector<const rep::Element*> elementi = drukatieElementi(r);
    std::vector<double> augsa; // each element's band's top within a row, mm
    double rindasAugstums = 0;
    for (const rep::Band* b = r.band(rep::BandKind::Detail); b; b = b->child()) {
        for (const auto& x : b->elements())
            if (x->enabled && x->kind == rep::ElementKind::Field && !x->field.isEmpty())
                augsa.push_back(rindasAugstums);
        rindasAugstums += b->height;
    }
    db::Query q(c, sql);
    std::vector<int> kolonnas;
    QStringList teksti;
    std::vector<std::vector<QString>> rindas;
    for (q.open(); !q.eof(); q.next()) {
        if (kolonnas.empty())
            for (const rep::Element* e : elementi) {
                int k = -1;
                for (int i = 0; i < q.fieldCount(); ++i)
                    if (q.fieldName(i).compare(e->field, Qt::CaseInsensitive) == 0) k = i;
                kolonnas.push_back(k);
            }
        std::vector<QString> rinda;
        for (size_t i = 0; i < elementi.size(); ++i)
            rinda.push_back(
                kolonnas[i] >= 0
                    ? rep::formatValue(laukaVertiba(q.field(kolonnas[i]).value()), elementi[i]->mask)
                : aprekinats ? rep::formatValue(aprekinats(q, elementi[i]->field), elementi[i]->mask)
                             : QString());
        teksti << QStringList(rinda.begin(), rinda.end()).join(QLatin1Char('|'));
        rindas.push_back(std::move(rinda));
    }
    QSaveFile f(fails);
    f.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&f);
        w.setResolution(600);
        w.setPageSize(QPageSize(QPageSize::A4));
        QPainter zim(&w);
        const double s = w.resolution() / 25.4;
        std::vector<QFont> fonti;
        for (const rep::Element* e : elementi) {
            QFont fonts = rep::printFont(rep::textFont(e->font));
            fonts.setPixelSize(std::max(1, int(std::lround(e->font.pointSizeF() * 25.4 / 72.0 * s))));
            fonti.push_back(fonts);
        }
        const size_t uzLapu = std::max<size_t>(1, (rindas.size() + std::max<size_t>(lapas, 1) - 1) /
                                                      std::max<size_t>(lapas, 1));
        for (size_t n = 0; n < rindas.size(); ++n) {
            if (n > 0 && n % uzLapu == 0) w.newPage();
            const double y0 = 20 + double(n % uzLapu) * rindasAugstums;
            for (size_t i = 0; i < elementi.size(); ++i) {
                const QString& t = rindas[n][i];
                if (t.isEmpty()) continue;
                const rep::Element& e = *elementi[i];
                zim.setFont(fonti[i]);
                const QRectF rr(e.left * s, (y0 + augsa[i] + e.top) * s, e.width * s, e.height * s);
                double x = rr.left();
                if (e.align & (Qt::AlignRight | Qt::AlignHCenter)) {
                    const double platums = zim.fontMetrics().horizontalAdvance(t);
                    x = e.align & Qt::AlignRight ? rr.right() - platums : rr.center().x() - platums / 2;
                }
                zim.drawText(QPointF(x, rr.top() + zim.fontMetrics().ascent()), t);
            }
        }
    }
    f.commit();
    return teksti;
}
