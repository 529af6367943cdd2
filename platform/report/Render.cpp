#include "platform/report/Render.h"
#include "platform/core/Ean.h"
#include "platform/core/Texts.h"

#include "platform/core/Error.h"
#include "platform/core/PrivateFile.h"
#include "platform/office/XlsxWriter.h"
#include "platform/report/Fonts.h"
#include "platform/report/Format.h"
#include "platform/report/LetterWidths.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <qrencode.h>

namespace rep {

namespace {

QFont deviceFont(const QFont& f, double pxPerMm, bool pdf) {
    QFont out = pdf ? printFont(textFont(f)) : textFont(f);
    // Point sizes to device pixels, independent of the device's own logical dpi.
    const double px = f.pointSizeF() * 25.4 / 72.0 * pxPerMm;
    out.setPixelSize(std::max(1, int(std::lround(px))));
    return out;
}

const char* const kEanL[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                               "0110001", "0101111", "0111011", "0110111", "0001011"};
const char* const kEanParity[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                    "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

// 95 modules of an EAN-13 symbol.
QString eanModules(const QString& d) {
    QString bits = QStringLiteral("101");
    const int first = d.at(0).digitValue();
    for (int i = 1; i <= 6; ++i) {
        const QString l = QString::fromLatin1(kEanL[d.at(i).digitValue()]);
        if (kEanParity[first][i - 1] == 'L') {
            bits += l;
        } else { // G: the R pattern reversed; R is L inverted
            QString g;
            for (int k = 6; k >= 0; --k)
                g += l.at(k) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
            bits += g;
        }
    }
    bits += QStringLiteral("01010");
    for (int i = 7; i <= 12; ++i) {
        const QString l = QString::fromLatin1(kEanL[d.at(i).digitValue()]);
        for (QChar c : l)
            bits += c == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    }
    bits += QStringLiteral("101");
    return bits;
}

// A font as a page is painted with on one kind of device, with its metrics, its letters' widths and
// the widths of the texts drawn in it. Kept from page to page and from file to file: a run of many
// files draws the same captions, names and numbers again and again, and shaping a text to place it
// is a good part of painting a page.
struct PaintFont {
    QFont source;
    double pxPerMm;
    bool pdf;
    int dpi; // the device's logical resolution: the metrics are of a device of it
    QFont device;
    QFontMetricsF metrics;
    LetterWidths letters;
    QHash<QString, double> widths; // device pixels of a one-line text

    double width(const QString& text) {
        auto it = widths.constFind(text);
        if (it != widths.constEnd()) return *it;
        if (widths.size() >= 20000) widths.clear();
        return *widths.insert(text, metrics.horizontalAdvance(text));
    }

    // A one-line text shaped once: its glyphs placed from the line's top left, and the line's ascent.
    struct Shaped {
        QList<QGlyphRun> runs;
        double ascent = 0;
    };
    QHash<QString, Shaped> shapedTexts;
    QSet<QString> seenTexts; // drawn once: a text is kept shaped from its second time on
    // Null the first time a text comes: most texts of a long run (codes, row numbers) come once, and
    // keeping their shapes would cost more than shaping them to draw.
    const Shaped* shaped(const QString& text, const QPaintDevice* dev) {
        auto it = shapedTexts.constFind(text);
        if (it != shapedTexts.constEnd()) return &*it;
        if (seenTexts.size() >= 20000) seenTexts.clear();
        if (!seenTexts.contains(text)) {
            seenTexts.insert(text);
            return nullptr;
        }
        if (shapedTexts.size() >= 20000) shapedTexts.clear();
        QTextLayout layout(text, device, dev);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setNumColumns(int(text.size()));
        layout.endLayout();
        return &*shapedTexts.insert(text, Shaped{layout.glyphRuns(), line.ascent()});
    }
};

PaintFont& paintFontOf(const QFont& f, double pxPerMm, bool pdf, const QPaintDevice* dev) {
    static std::vector<std::unique_ptr<PaintFont>> kept;
    const int dpi = dev ? dev->logicalDpiY() : 0;
    for (const auto& k : kept)
        if (k->pxPerMm == pxPerMm && k->pdf == pdf && k->dpi == dpi && k->source == f) return *k;
    if (kept.size() >= 64) kept.clear();
    const QFont device = deviceFont(f, pxPerMm, pdf);
    kept.push_back(std::unique_ptr<PaintFont>(
        new PaintFont{f, pxPerMm, pdf, dpi, device, QFontMetricsF(device, dev), {}, {}}));
    return *kept.back();
}

// The painter's font is set only when it changes: font switches are the slow part of PDF output.
struct FontState {
    bool pdf = false; // the painter writes PDF: fonts for it come from printFont
    QFont source;
    bool set = false;
    PaintFont* font = nullptr;
    void apply(QPainter& p, const QFont& f, double pxPerMm) {
        if (set && f == source) return;
        source = f;
        set = true;
        font = &paintFontOf(f, pxPerMm, pdf, p.device());
        p.setFont(font->device);
    }
};

// True when word wrapping leaves a text as the one line the one-line drawing makes of it: it fits
// the width, has no control character (a line break, a tab) and no letter from a fallback font (its
// line could be taller, and the baseline lower). A right or centred text ending in a blank is left to
// the wrapping, which places it without the blank.
bool oneWrappedLine(PaintFont& pf, const QString& text, double widthPx, bool left) {
    if (!left && !text.isEmpty() && text.back().isSpace()) return false;
    if (!pf.letters.surelyOneOwnLine(pf.metrics, text, std::numeric_limits<double>::infinity())) return false;
    return pf.letters.surelyFits(pf.metrics, text, widthPx) || pf.width(text) <= widthPx;
}

void paintItem(QPainter& p, const Item& it, double s, FontState& fonts) {
    const QRectF r(it.mm.x() * s, it.mm.y() * s, it.mm.width() * s, it.mm.height() * s);
    switch (it.kind) {
    case Item::Kind::Text: {
        if (it.text.isEmpty()) return;
        fonts.apply(p, it.font, s);
        p.setPen(Qt::black);
        int flags = int(it.align);
        if (it.wrap) flags |= Qt::TextWordWrap;
        if (it.rotation != 0) {
            p.save();
            p.translate(r.center());
            p.rotate(-it.rotation);
            const bool quarter = std::fmod(std::fabs(it.rotation), 180.0) == 90.0;
            const QSizeF sz = quarter ? QSizeF(r.height(), r.width()) : r.size();
            p.drawText(QRectF(-sz.width() / 2, -sz.height() / 2, sz.width(), sz.height()), flags, it.text);
            p.restore();
        } else if (const bool left = !(it.align & (Qt::AlignRight | Qt::AlignHCenter));
                   !it.text.contains(QLatin1Char('\n')) &&
                   (!it.wrap || oneWrappedLine(*fonts.font, it.text, r.width(), left))) {
            // One line, placed from the font's metrics. Laid out to fit on the layout's device, it
            // may come out a little wider on this one (whole-pixel font sizes): it is squeezed to
            // its slot then, never cut. A wrapped text that fits its width is the one line word
            // wrapping would make of it, in the same place.
            PaintFont& pf = *fonts.font;
            const QFontMetricsF& fm = pf.metrics;
            // a left-aligned text that surely fits is placed without its shaped width
            double adv = left && pf.letters.surelyFits(fm, it.text, r.width()) ? 0 : pf.width(it.text);
            const double squeeze = r.width() > 0 && adv > r.width() ? r.width() / adv : 1.0;
            adv *= squeeze;
            double x = r.left();
            if (it.align & Qt::AlignRight)
                x = r.right() - adv;
            else if (it.align & Qt::AlignHCenter)
                x = r.center().x() - adv / 2;
            double base = r.top() + fm.ascent();
            if (it.align & Qt::AlignBottom)
                base = r.bottom() - fm.descent();
            else if (it.align & Qt::AlignVCenter)
                base = r.center().y() - (fm.ascent() + fm.descent()) / 2 + fm.ascent();
            if (squeeze < 1) {
                p.save();
                p.translate(x, base);
                p.scale(squeeze, 1);
                p.drawText(QPointF(0, 0), it.text);
                p.restore();
            } else if (const PaintFont::Shaped* sh = fonts.pdf ? pf.shaped(it.text, p.device()) : nullptr) {
                // shaped once for every time the text comes again: the captions, names and numbers of
                // a long run or of many files
                for (const QGlyphRun& run : sh->runs)
                    p.drawGlyphRun(QPointF(x, base - sh->ascent), run);
            } else {
                p.drawText(QPointF(x, base), it.text);
            }
        } else {
            p.drawText(r, flags, it.text);
        }
        break;
    }
    case Item::Kind::Image: {
        const QSizeF fit = QSizeF(it.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(r.topLeft(), fit), it.image);
        break;
    }
    case Item::Kind::Qr: {
        const auto m = qrModules(it.text);
        if (m.empty()) return;
        const double side = std::min(r.width(), r.height());
        const double cell = side / double(m.size());
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (size_t y = 0; y < m.size(); ++y)
            for (size_t x = 0; x < m.size(); ++x)
                if (m[y][x]) p.drawRect(QRectF(r.x() + x * cell, r.y() + y * cell, cell, cell));
        p.restore();
        break;
    }
    case Item::Kind::Ean13: {
        const QString bits = eanModules(it.text);
        const double textH = r.height() * 0.2;
        const double barH = r.height() - textH;
        const double w = r.width() / bits.size();
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int i = 0; i < bits.size(); ++i)
            if (bits.at(i) == QLatin1Char('1')) p.drawRect(QRectF(r.x() + i * w, r.y(), w, barH));
        // The digits are sized by their own ink, not the font's line: a line's leading is no gap, and
        // at a label printer's few dots the digits' tops met the bars. A blank of a fifth of the text's
        // room stays between the bars and the digits, and the digits fit the symbol's width.
        const double gap = std::max(1.0, textH * 0.2);
        const double inkRoom = textH - gap;
        if (inkRoom >= 1.0) {
            QFont f = fonts.pdf ? printFont(textFont(it.font)) : textFont(it.font);
            f.setPixelSize(100);
            QRectF ink = QFontMetricsF(f, p.device()).tightBoundingRect(it.text);
            double size = 100.0;
            if (ink.height() > 0)
                size = std::min(size * inkRoom / ink.height(), size * r.width() / ink.width());
            f.setPixelSize(std::max(1, int(size)));
            p.setFont(f);
            fonts.set = false;
            const QFontMetricsF fm(f, p.device());
            ink = fm.tightBoundingRect(it.text);
            p.setPen(Qt::black);
            const double baseline = r.y() + barH + gap - ink.top();
            p.drawText(QPointF(r.x() + (r.width() - ink.width()) / 2 - ink.left(), baseline), it.text);
        }
        p.restore();
        break;
    }
    case Item::Kind::Shape: {
        QPen pen(Qt::black);
        pen.setWidthF(std::max(0.5, it.penMm * s));
        pen.setStyle(it.penStyle);
        p.save();
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        switch (it.shape) {
        case ShapeKind::HLine:
            p.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
            break;
        case ShapeKind::VLine:
            p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
            break;
        case ShapeKind::Rect:
            p.drawRect(r);
            break;
        case ShapeKind::Ellipse:
            p.drawEllipse(r);
            break;
        }
        p.restore();
        break;
    }
    }
}

QPageLayout layoutFor(const Page& page) {
    const QSizeF s = page.sizeMm;
    const bool landscape = s.width() > s.height();
    const QPageSize size(landscape ? s.transposed() : s, QPageSize::Millimeter);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Pages of `doc` on a paged device: each page keeps its own size and orientation.
template <typename Device>
void paintDocument(Device& dev, const Document& doc, int copies, ui::IProgress& progress = ui::noProgress()) {
    if (doc.pages.empty()) return;
    progress.setRange(int(doc.pages.size()) * copies);
    dev.setPageLayout(layoutFor(doc.pages.front()));
    QPainter painter;
    if (!painter.begin(&dev))
        throw core::Error(core::tl(QStringLiteral("Render"), QStringLiteral("PrintNotStarted"),
                                   QStringLiteral("Neizdevās sākt drukāšanu")));
    bool first = true;
    for (int c = 0; c < copies; ++c) {
        for (const Page& page : doc.pages) {
            if (!first) {
                dev.setPageLayout(layoutFor(page));
                dev.newPage();
            }
            first = false;
            paintPage(painter, page, dev.resolution() / 25.4);
            progress.tick();
        }
    }
    painter.end();
}

struct TextCell {
    double left, right, top;
    Qt::Alignment align;
    QString text;
    QVariant value; // number or date behind the text, else null
    QString mask;
};

// Text items of one page grouped into lines (top to bottom), each line left to right.
std::vector<std::vector<TextCell>> pageLines(const Page& page) {
    std::vector<TextCell> cells;
    for (const PlacedBand& b : page.bands)
        for (const Item& it : b.items)
            if (it.kind == Item::Kind::Text && !it.text.trimmed().isEmpty()) {
                QString t = it.text;
                t.replace(QLatin1Char('\n'), QLatin1Char(' '));
                cells.push_back({it.mm.left(), it.mm.right(), it.mm.top(), it.align, t, it.value, it.mask});
            }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const TextCell& a, const TextCell& b) { return a.top < b.top; });
    std::vector<std::vector<TextCell>> lines;
    double lineTop = -1e9;
    for (const TextCell& c : cells) {
        if (lines.empty() || c.top - lineTop > 1.5) {
            lines.emplace_back();
            lineTop = c.top;
        }
        lines.back().push_back(c);
    }
    for (auto& l : lines)
        std::stable_sort(l.begin(), l.end(),
                         [](const TextCell& a, const TextCell& b) { return a.left < b.left; });
    return lines;
}

} // namespace

QFont textFont(const QFont& font) {
    QFont out = installedFont(font);
    if (out.letterSpacing() != 0) return out;
    // Any letter spacing turns the ligatures off in Qt's shaping; 100 % keeps the glyphs where they were.
    out.setLetterSpacing(QFont::PercentageSpacing, 100);
    return out;
}

void paintPage(QPainter& painter, const Page& page, double pxPerMm) {
    FontState fonts;
    fonts.pdf = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
    for (const PlacedBand& b : page.bands)
        for (const Item& it : b.items)
            paintItem(painter, it, pxPerMm, fonts);
}

QImage renderPage(const Page& page, double dpi) {
    const double s = dpi / 25.4;
    QImage img(QSize(int(page.sizeMm.width() * s), int(page.sizeMm.height() * s)), QImage::Format_RGB32);
    const int dpm = int(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintPage(p, page, s);
    return img;
}

void writePdf(const Document& doc, const QString& path, ui::IProgress& progress) {
    const auto cannot = [&] {
        return core::Error(core::tl(QStringLiteral("Render"), QStringLiteral("CannotWrite"),
                                    QStringLiteral("Nevar ierakstīt failu: %1"))
                               .arg(path));
    };
    QSaveFile file(path);
    if (!core::openPrivate(file)) throw cannot();
    {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setTitle(doc.title);
        writer.setCreator(QStringLiteral("Zovade"));
        if (doc.pages.empty()) {
            // An empty run still leaves a valid, empty file behind.
            QPainter p;
            if (!p.begin(&writer)) throw cannot();
            p.end();
        } else {
            paintDocument(writer, doc, 1, progress);
        }
    }
    if (!file.commit()) throw cannot();
}

std::unique_ptr<QPrinter> openPrinter(const PrinterSettings& settings) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);
    if (!settings.outputFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(settings.outputFile);
    } else {
        const QPrinterInfo info = settings.printerName.isEmpty()
                                      ? QPrinterInfo::defaultPrinter()
                                      : QPrinterInfo::printerInfo(settings.printerName);
        if (info.isNull())
            throw core::Error(settings.printerName.isEmpty()
                                  ? core::tl(QStringLiteral("Render"), QStringLiteral("NoDefaultPrinter"),
                                             QStringLiteral("Nav atrasts noklusētais printeris"))
                                  : core::tl(QStringLiteral("Render"), QStringLiteral("NoPrinter"),
                                             QStringLiteral("Nav atrasts printeris \"%1\""))
                                        .arg(settings.printerName));
        printer->setPrinterName(info.printerName());
    }
    return printer;
}

void printDocument(const Document& doc, QPrinter& printer, int copies) {
    copies = std::max(1, copies);
    printer.setDocName(doc.title);
    printer.setCopyCount(copies);
    // Where the device cannot make copies itself, the pages are sent that many times.
    const bool deviceCopies =
        printer.outputFormat() == QPrinter::NativeFormat && printer.supportsMultipleCopies();
    if (!deviceCopies) printer.setCopyCount(1);
    paintDocument(printer, doc, deviceCopies ? 1 : copies);
}

void printDocument(const Document& doc, const PrinterSettings& settings) {
    const std::unique_ptr<QPrinter> printer = openPrinter(settings);
    printDocument(doc, *printer, settings.copies);
}

namespace {

// A report date mask ("dd.mm.yyyy", "hh:nn:ss") as a spreadsheet date format.
QString xlsxDateFormat(const QVariant& v, const QString& mask) {
    if (mask.trimmed().isEmpty()) {
        if (v.typeId() == QMetaType::QTime) return QStringLiteral("hh:mm:ss");
        if (v.typeId() == QMetaType::QDateTime && v.toDateTime().time() != QTime(0, 0))
            return QStringLiteral("dd.mm.yyyy hh:mm:ss");
        return QStringLiteral("dd.mm.yyyy");
    }
    QString out, literal;
    for (const QChar ch : mask) {
        const QChar c = ch.toLower();
        if (QStringLiteral("dmyhs").contains(c) || c == QLatin1Char('n')) {
            out += office::formatLiteral(literal) + (c == QLatin1Char('n') ? QLatin1Char('m') : c);
            literal.clear();
        } else if (c.isLetter() || c == QLatin1Char('"')) {
            literal += ch;
        } else {
            out +=
                office::formatLiteral(literal) + (c == QLatin1Char(' ') ? QStringLiteral("\\ ") : QString(c));
            literal.clear();
        }
    }
    return out + office::formatLiteral(literal);
}

} // namespace

void writeXlsx(const Document& doc, const QString& path, ui::IProgress& progress) {
    // Columns: every distinct left edge of the document, edges within 2 mm merged.
    std::vector<double> lefts;
    for (const Page& page : doc.pages)
        for (const auto& line : pageLines(page))
            for (const TextCell& c : line)
                lefts.push_back(c.left);
    std::sort(lefts.begin(), lefts.end());
    std::vector<double> cols;
    for (double l : lefts)
        if (cols.empty() || l - cols.back() > 2.0) cols.push_back(l);
    auto colOf = [&](double left) {
        auto it = std::upper_bound(cols.begin(), cols.end(), left + 2.0);
        return int(std::max<ptrdiff_t>(0, (it - cols.begin()) - 1));
    };

    office::XlsxWriter book(path);
    // a stop or a fault midway drops the part written: the writer's end would make it a file
    struct Abandon {
        office::XlsxWriter& book;
        bool whole = false;
        ~Abandon() {
            if (!whole) book.abandon();
        }
    } abandon{book};
    book.addSheet(QStringLiteral("Sheet1"));
    std::vector<office::XlsxWriter::Cell> row;
    std::vector<QByteArray> texts;
    progress.setRange(int(doc.pages.size()));
    for (const Page& page : doc.pages) {
        progress.tick();
        for (const auto& line : pageLines(page)) {
            // A column's text items; one item with a number or date behind it becomes a typed cell.
            std::map<int, std::vector<const TextCell*>> cells;
            for (const TextCell& c : line)
                cells[colOf(c.left)].push_back(&c);
            row.assign(cells.empty() ? 0 : size_t(cells.rbegin()->first) + 1,
                       office::XlsxWriter::Cell{nullptr, std::nan(""), 0});
            texts.clear();
            texts.reserve(cells.size()); // the cells point into it
            for (const auto& [col, items] : cells) {
                office::XlsxWriter::Cell& cell = row[size_t(col)];
                const QVariant v = items.size() == 1 ? items[0]->value : QVariant();
                // an integer past 15 digits keeps its digits as the text printed
                const bool exact =
                    (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::ULongLong) &&
                    office::tooManyDigits(v.toString());
                if (isNumber(v) && !exact && office::sheetHolds(v.toDouble())) {
                    cell = {nullptr, v.toDouble(),
                            book.numberFormat(office::numberFormatForMask(items[0]->mask))};
                    continue;
                }
                const int type = v.typeId();
                if (type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime) {
                    if (const auto serial = office::spreadsheetSerial(v)) {
                        cell = {nullptr, *serial, book.numberFormat(xlsxDateFormat(v, items[0]->mask))};
                        continue;
                    }
                }
                QString text;
                for (const TextCell* t : items)
                    text = text.isEmpty() ? t->text : text + QLatin1Char(' ') + t->text;
                texts.push_back(text.toUtf8());
                cell.text = texts.back().constData();
            }
            book.writeCells(row.data(), qsizetype(row.size()));
        }
    }
    abandon.whole = true;
    QString error;
    if (!book.close(&error)) throw core::Error(error);
}

QString toText(const Document& doc) {
    constexpr double kCharMm = 2.54; // ten characters to the inch
    QString out;
    bool firstPage = true;
    for (const Page& page : doc.pages) {
        if (!firstPage) out += QLatin1Char('\f');
        firstPage = false;
        for (const auto& line : pageLines(page)) {
            QString text;
            for (const TextCell& c : line) {
                int col = int(std::lround(c.left / kCharMm));
                if (c.align & Qt::AlignRight)
                    col = std::max(col, int(std::lround(c.right / kCharMm)) - int(c.text.size()));
                else if (c.align & Qt::AlignHCenter)
                    col = std::max(col, int(std::lround((c.left + c.right) / 2 / kCharMm)) -
                                            int(c.text.size()) / 2);
                if (col < text.size() + (text.isEmpty() ? 0 : 1))
                    col = text.size() + (text.isEmpty() ? 0 : 1);
                text += QString(col - text.size(), QLatin1Char(' ')) + c.text;
            }
            out += text + QLatin1Char('\n');
        }
    }
    return out;
}

void writeText(const Document& doc, const QString& path) {
    QSaveFile f(path);
    if (!core::openPrivate(f) || f.write(toText(doc).toUtf8()) < 0 || !f.commit())
        throw core::Error(core::tl(QStringLiteral("Render"), QStringLiteral("CannotWrite"),
                                   QStringLiteral("Nevar ierakstīt failu: %1"))
                              .arg(path));
}

std::vector<std::vector<bool>> qrModules(const QString& text) {
    return qrModulesOfBytes(text.toUtf8());
}

std::vector<std::vector<bool>> qrModulesOfBytes(const QByteArray& bytes) {
    QRcode* code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    std::vector<std::vector<bool>> m;
    if (!code) return m;
    m.assign(size_t(code->width), std::vector<bool>(size_t(code->width)));
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            m[size_t(y)][size_t(x)] = code->data[y * code->width + x] & 1;
    QRcode_free(code);
    return m;
}

QString ean13Digits(const QString& codeIn) {
    const QString code = codeIn.trimmed();
    if (code.startsWith(QLatin1Char('!'))) return core::ean13FromBarFont(code); // bar-code font text
    if ((code.size() != 12 && code.size() != 13) || !std::all_of(code.begin(), code.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return QString();
    const int check = core::ean13CheckDigit(code);
    if (code.size() == 13) return code.at(12).digitValue() == check ? code : QString();
    return code + QString::number(check);
}

} // namespace rep
