#include "platform/report/Report.h"
#include "platform/core/Clock.h"
#include "platform/core/Texts.h"

#include "platform/core/Error.h"
#include "platform/report/Format.h"
#include "platform/report/LetterWidths.h"
#include "platform/report/Render.h"
#include "platform/ui/Busy.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

namespace rep {

double PageSetup::bodyWidthMm() const {
    return sizeMm().width() - leftMm - rightMm;
}

QSizeF PageSetup::sizeMm() const {
    QSizeF s = paper == Paper::A4 ? QSizeF(210, 297) : paper == Paper::A5 ? QSizeF(148, 210) : customMm;
    if (landscape) s.transpose();
    return s;
}

PageSetup PageSetup::a4(bool landscape) {
    PageSetup p;
    p.landscape = landscape;
    return p;
}

PageSetup PageSetup::a5(bool landscape) {
    PageSetup p;
    p.paper = Paper::A5;
    p.landscape = landscape;
    return p;
}

PageSetup PageSetup::custom(double widthMm, double heightMm) {
    PageSetup p;
    p.paper = Paper::Custom;
    p.customMm = QSizeF(widthMm, heightMm);
    return p;
}

double LabelSheet::labelWidthMm(const PageSetup& p) const {
    if (widthMm > 0) return widthMm;
    const int n = std::max(columns, 1);
    return std::max(0.0, (p.bodyWidthMm() - (n - 1) * spacingMm) / n);
}

QFont defaultFont(double pointSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

// ---- Band ----

Band::Band(BandKind kind, QString name, double heightMm)
    : kind(kind), name(std::move(name)), height(heightMm) {}
Band::~Band() = default;

Element* Band::add(ElementKind kind, const QString& name, double left, double top, double width,
                   double height) {
    auto e = std::make_unique<Element>();
    e->kind = kind;
    e->name = name;
    e->left = left;
    e->top = top;
    e->width = width;
    e->height = height;
    m_elements.push_back(std::move(e));
    return m_elements.back().get();
}

Element* Band::addLabel(const QString& name, double left, double top, double width, double height,
                        const QString& caption) {
    Element* e = add(ElementKind::Label, name, left, top, width, height);
    e->caption = caption;
    return e;
}

Element* Band::addField(const QString& name, double left, double top, double width, double height,
                        const QString& field, const QString& mask) {
    Element* e = add(ElementKind::Field, name, left, top, width, height);
    e->field = field;
    e->mask = mask;
    return e;
}

Element* Band::addExpression(const QString& name, double left, double top, double width, double height,
                             Hook<QVariant()> expr, const QString& mask) {
    Element* e = add(ElementKind::Expression, name, left, top, width, height);
    e->expression = std::move(expr);
    e->mask = mask;
    return e;
}

Element* Band::addSum(const QString& name, double left, double top, double width, double height, Sum* sum,
                      const QString& mask) {
    Element* e = add(ElementKind::Sum, name, left, top, width, height);
    e->sum = sum;
    e->mask = mask;
    e->align = Qt::AlignRight | Qt::AlignTop;
    return e;
}

Element* Band::addSysData(const QString& name, double left, double top, double width, double height,
                          SysDataKind kind, const QString& prefix) {
    Element* e = add(ElementKind::SysData, name, left, top, width, height);
    e->sys = kind;
    e->caption = prefix;
    return e;
}

Element* Band::addImage(const QString& name, double left, double top, double width, double height,
                        const QImage& image) {
    Element* e = add(ElementKind::Image, name, left, top, width, height);
    e->image = image;
    return e;
}

Element* Band::addQr(const QString& name, double left, double top, double size) {
    return add(ElementKind::Qr, name, left, top, size, size);
}

Element* Band::addEan13(const QString& name, double left, double top, double width, double height) {
    return add(ElementKind::Ean13, name, left, top, width, height);
}

Element* Band::addShape(const QString& name, double left, double top, double width, double height,
                        ShapeKind shape) {
    Element* e = add(ElementKind::Shape, name, left, top, width, height);
    e->shape = shape;
    return e;
}

Band* Band::addChild(const QString& childName, double heightMm) {
    if (m_child) return m_child->addChild(childName, heightMm);
    m_child = std::make_unique<Band>(BandKind::Child, childName, heightMm);
    m_child->m_parent = this;
    return m_child.get();
}

Element* Band::element(const QString& elName) const {
    for (const auto& e : m_elements)
        if (e->name == elName) return e.get();
    return nullptr;
}

// ---- the run ----

namespace {

// Text measurement on a fixed 300 dpi device, so layout does not depend on the screen.
constexpr double kMeasureDpi = 300.0;

const QImage& measureDevice() {
    static QImage img = [] {
        QImage i(4, 4, QImage::Format_ARGB32);
        const int dpm = int(kMeasureDpi / 0.0254 + 0.5);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return img;
}

} // namespace

// Metrics of the few fonts a report uses, kept with their letters' widths and the measures of the
// texts laid out with them: a long run prints the same captions, names and numbers again and again,
// and shaping a text is what laying out a page costs. (This and MeasureRef lie outside the anonymous
// namespace, as the runner declared in the header holds them.)
struct Measure {
    QFont font;
    QFontMetricsF metrics;
    LetterWidths letters;             // device pixels
    double lineHeight = -1;           // device pixels of one wrapped line; unknown while negative
    std::vector<double> linesHeights; // device pixels of a text of 2, 3, … lines; negative while unknown
    QHash<QString, double> widths;    // device pixels of a text's widest line
    QHash<QString, double> widest;    // millimetres of a text's widest word
    struct Wrap {
        QString text;
        double px;
        int flags;
        bool operator==(const Wrap& o) const { return px == o.px && flags == o.flags && text == o.text; }
    };
    friend size_t qHash(const Wrap& w, size_t seed = 0) { return qHashMulti(seed, w.text, w.px, w.flags); }
    QHash<Wrap, double> wrapped; // device pixels of a wrapped text's height
    // Wrapped texts that hardly come again (a document number per line) are not kept: a window of
    // look-ups that found few decides that the next window keeps nothing, and then one keeps again.
    int wrapLookups = 0, wrapFound = 0;
    bool keepWrapped = true;
    // How a text that may not fit its slot is printed: all a slot needs, found in one look-up.
    struct Fit {
        bool shrunk = false, wrap = false;
        QFont font;          // the smaller font when shrunk
        double heightMm = 0; // of the wrapped text
    };
    struct Slot {
        QString text;
        double widthMm;
        int align;
        bool operator==(const Slot& o) const {
            return widthMm == o.widthMm && align == o.align && text == o.text;
        }
    };
    friend size_t qHash(const Slot& k, size_t seed = 0) {
        return qHashMulti(seed, k.text, k.widthMm, k.align);
    }
    QHash<Slot, Fit> fits;
};

namespace {

// The measures kept per font; past this many texts a font's measures start afresh.
constexpr qsizetype kKeptTexts = 20000;

template <class K, class V> void keepBounded(QHash<K, V>& h) {
    if (h.size() >= kKeptTexts) h.clear();
}

// Counts the times the kept measures started afresh: a Measure* taken before is stale after.
unsigned measureGeneration = 0;

Measure& measureOf(const QFont& font) {
    static std::vector<std::unique_ptr<Measure>> cache;
    static Measure* last = nullptr; // most texts of a band share the previous one's font
    if (last && last->font == font) return *last;
    for (const auto& m : cache)
        if (m->font == font) return *(last = m.get());
    if (cache.size() >= 64) {
        cache.clear();
        ++measureGeneration;
    }
    cache.push_back(std::make_unique<Measure>(
        Measure{font, QFontMetricsF(textFont(font), &measureDevice()), {}, -1, {}, {}, {}, {}, {}}));
    return *(last = cache.back().get());
}

} // namespace

// An element's measures, kept while its font stays: a copy of the element's font shares its data,
// so the check is a pointer compare until a handler changes the font.
struct MeasureRef {
    QFont font;
    Measure* measure = nullptr;
    unsigned generation = 0;
    Measure& of(const QFont& f) {
        if (!measure || generation != measureGeneration || !(font == f)) {
            measure = &measureOf(f);
            generation = measureGeneration;
            font = f;
        }
        return *measure;
    }
};

namespace {

// True when the text surely fits its width without shaping it.
bool surelyFits(Measure& m, const QString& text, double widthMm) {
    return m.letters.surelyFits(m.metrics, text, widthMm * kMeasureDpi / 25.4);
}

// `keep`: also keep the height for the next time the same text comes.
double wrappedHeightMm(Measure& m, double widthMm, Qt::Alignment align, const QString& text,
                       bool keep = true) {
    if (text.isEmpty()) return 0;
    const double px = widthMm * kMeasureDpi / 25.4;
    // Most wrapped cells of a long run hold one short line: its height is the font's, laid out once.
    const bool oneLine = m.letters.surelyOneOwnLine(m.metrics, text, px);
    if (oneLine && m.lineHeight >= 0) return m.lineHeight * 25.4 / kMeasureDpi;
    const int flags = int(align) | Qt::TextWordWrap;
    Measure::Wrap key{text, px, flags};
    if (keep) {
        const auto it = m.wrapped.constFind(key);
        if (++m.wrapLookups == 4096) {
            m.keepWrapped = !m.keepWrapped || m.wrapFound >= m.wrapLookups / 4;
            m.wrapLookups = m.wrapFound = 0;
        }
        if (it != m.wrapped.constEnd()) {
            ++m.wrapFound;
            if (oneLine) m.lineHeight = *it;
            return *it * 25.4 / kMeasureDpi;
        }
    }
    // A text of many lines that each come once (a document number per line) is not shaped where its
    // letters tell its lines: the height of that many lines is the font's, laid out once.
    const int lines = oneLine ? 1 : m.letters.surelyWrappedLines(m.metrics, text, px);
    double h = 0;
    if (lines > 1) {
        if (m.linesHeights.size() < size_t(lines - 1)) m.linesHeights.resize(size_t(lines - 1), -1);
        double& known = m.linesHeights[size_t(lines - 2)];
        if (known < 0) {
            QString x = QStringLiteral("x");
            for (int i = 1; i < lines; ++i)
                x += QStringLiteral("\nx");
            known = m.metrics.boundingRect(QRectF(0, 0, px, 1e6), flags, x).height();
        }
        h = known;
    } else
        h = m.metrics.boundingRect(QRectF(0, 0, px, 1e6), flags, text).height();
    if (keep && m.keepWrapped) {
        keepBounded(m.wrapped);
        m.wrapped.insert(std::move(key), h);
    }
    if (oneLine) m.lineHeight = h;
    return h * 25.4 / kMeasureDpi;
}

// Device pixels of the widest line, shaped now.
double shapedWidthPx(const Measure& m, const QString& text) {
    if (!text.contains(QLatin1Char('\n'))) return m.metrics.horizontalAdvance(text);
    double w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, m.metrics.horizontalAdvance(line));
    return w;
}

double textWidthPx(Measure& m, const QString& text) {
    auto it = m.widths.constFind(text);
    if (it != m.widths.constEnd()) return *it;
    const double w = shapedWidthPx(m, text);
    keepBounded(m.widths);
    m.widths.insert(text, w);
    return w;
}

double textWidthMm(Measure& m, const QString& text) {
    return textWidthPx(m, text) * 25.4 / kMeasureDpi;
}

// True when the text is one word for widestWordMm (its blanks are those of "\\s": ASCII only).
bool oneWord(const QString& text) {
    for (QChar c : text)
        if (c == QLatin1Char(' ') || (c.unicode() >= 9 && c.unicode() <= 13)) return false;
    return true;
}

// Width of the widest word: what word wrapping cannot break.
double widestWordMm(Measure& m, const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    auto it = m.widest.constFind(text);
    if (it == m.widest.constEnd()) {
        double w = 0;
        for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
            w = std::max(w, textWidthMm(m, word));
        keepBounded(m.widest);
        it = m.widest.insert(text, w);
    }
    return *it;
}

// A text wider than its slot is never cut: it gets a smaller font, down to this share of its own
// size, and past that it wraps (shrunk only as far as its longest word needs) and its band grows.
constexpr double kMinShrink = 0.7;

// How a text is printed in a slot of this width. Most such texts of a long run (row numbers, codes)
// come once, so a new one is measured directly instead of through the per-text measures as well.
// `m` holds the measures of `font`.
const Measure::Fit& fitOf(Measure& m, const QFont& font, const QString& text, double widthMm,
                          Qt::Alignment align) {
    Measure::Slot key{text, widthMm, int(align)};
    auto it = m.fits.constFind(key);
    if (it != m.fits.constEnd()) return *it;
    Measure::Fit f{false, false, font, 0};
    const double w = shapedWidthPx(m, text) * 25.4 / kMeasureDpi;
    if (w > widthMm + 0.01) {
        double scale = widthMm / w;
        if (scale < kMinShrink) {
            f.wrap = true;
            // one word is as wide as the text
            scale = std::min(1.0, widthMm / (oneWord(text) ? w : widestWordMm(m, text)));
        }
        if (scale < 1) {
            // a tenth of a point below the exact fit, so rounding cannot push it over
            f.font.setPointSizeF(std::floor(font.pointSizeF() * scale * 10 - 1) / 10);
            f.shrunk = true;
        }
        if (f.wrap) {
            const unsigned generation = measureGeneration;
            Measure& shrunk = f.shrunk ? measureOf(f.font) : m;
            f.heightMm = wrappedHeightMm(shrunk, widthMm, align, text, false);
            // measureOf may have made room for other fonts meanwhile: look the font's measures up again
            if (generation != measureGeneration) return fitOf(measureOf(font), font, text, widthMm, align);
        }
    }
    keepBounded(m.fits);
    return *m.fits.insert(std::move(key), std::move(f));
}

QString groupKeyText(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

} // namespace

struct ReportRunner {
    Report& r;
    ui::IProgress& progress;
    Document doc;
    QDateTime now;
    int pageNo = 0;
    double y = 0;          // next free position on the page, mm
    double bodyTop = 0;    // where the page's body started (after its headers)
    double bodyBottom = 0; // where the footer's reserve starts
    int printedRows = 0;
    Band* pageHeader = nullptr;
    Band* pageFooter = nullptr;
    Band* title = nullptr;
    Band* columnHeader = nullptr;
    Band* detail = nullptr;
    Band* summary = nullptr;
    // A label sheet's detail: the place across of the next label, where its row began and ends,
    // and the shift of the label being built from the body's left edge.
    int labelColumn = 0;
    bool labelsStarted = false;
    double labelRowTop = 0, labelRowBottom = 0;
    double xShift = 0;
    double bandWidth = 0; // the width a band's frame spans; 0: the body's

    enum class Place { Flow, Fixed, Top };

    // What an element keeps from row to row within one run: its field resolved to a column, the
    // field's own display format and the texts of the numbers it printed. Every cached thing is
    // checked against what it was made from, so handlers may still change the element.
    struct ElementRun {
        Rows* rows = nullptr; // the rows `field` and `fieldMask` belong to
        FieldRef field;
        bool fieldMaskKnown = false;
        QString fieldMask;
        QString numberMask;
        QHash<quint64, QString> numbers; // by the value's bits: -0 and NaN stay apart
        QString dateMask;
        QHash<qint64, QString> dates; // by the day and the time of day the text shows
        MeasureRef measure;           // of the element's font
    };
    QHash<const Band*, std::vector<ElementRun>> elementRuns;
    std::vector<FieldRef> sumFields;                // one per sum of the report
    std::vector<std::vector<FieldRef>> groupFields; // per group, its key fields
    // The repeating headers of the groups and sub-details now open, outermost first, each with its
    // level (a group's index; a sub-detail's after every group's).
    std::vector<std::pair<size_t, Band*>> openHeaders;

    ReportRunner(Report& report, ui::IProgress& progress) : r(report), progress(progress) {}

    std::vector<ElementRun>& runsOf(const Band& b) {
        std::vector<ElementRun>& runs = elementRuns[&b];
        if (runs.size() < b.elements().size()) runs.resize(b.elements().size());
        return runs;
    }

    static QVariant valueOf(Rows* rows, ElementRun& run, const QString& field) {
        if (run.rows != rows || run.field.field != field) {
            run.rows = rows;
            run.field = FieldRef(field);
            run.fieldMaskKnown = false;
        }
        return rows->value(run.field);
    }

    // The text of a number under a mask; a column prints the same few values again and again.
    static QString numberText(ElementRun& run, double v, const QString& mask) {
        if (run.numberMask != mask) {
            run.numberMask = mask;
            run.numbers.clear();
        }
        const quint64 bits = std::bit_cast<quint64>(v);
        auto it = run.numbers.constFind(bits);
        if (it != run.numbers.constEnd()) return *it;
        if (run.numbers.size() >= 4096) run.numbers.clear();
        return *run.numbers.insert(bits, formatNumber(v, mask));
    }

    // The text of a moment under a mask: a date column prints the few days of its period again and
    // again, and a date's text is dear to make. A mask shows the day and the time of day only.
    static QString dateText(ElementRun& run, const QVariant& v, const QString& mask) {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid()) return formatValue(v, mask);
        if (run.dateMask != mask) {
            run.dateMask = mask;
            run.dates.clear();
        }
        const qint64 key = dt.date().toJulianDay() * 86400000 + dt.time().msecsSinceStartOfDay();
        auto it = run.dates.constFind(key);
        if (it != run.dates.constEnd()) return *it;
        if (run.dates.size() >= 4096) run.dates.clear();
        return *run.dates.insert(key, formatValue(v, mask));
    }

    Page& page() { return doc.pages.back(); }

    Rows* rowsOf(const Band* b, const Element* e) const {
        if (e && e->rows) return e->rows;
        for (const Band* x = b; x; x = x->parent()) // a child band reads its parent's rows
            if (x->rows) return x->rows;
        return r.rows;
    }

    static bool usable(const Rows* rows) { return rows && rows->isOpen() && !rows->isEmpty(); }

    QString sysText(const Element& e) const {
        switch (e.sys) {
        case SysDataKind::PageNumber:
            return e.caption + QString::number(pageNo);
        case SysDataKind::Date:
            return e.caption + formatValue(now.date(), e.mask);
        case SysDataKind::Time:
            return e.caption + formatValue(now.time(), e.mask);
        case SysDataKind::DateTime:
            return e.caption + (e.mask.isEmpty() ? now.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                                                 : formatValue(now, e.mask));
        case SysDataKind::Title:
            return e.caption + r.title;
        case SysDataKind::RowNumber:
            return e.caption + QString::number(printedRows + 1);
        }
        return QString();
    }

    // The printed text; `value` and `mask` get what it was made of, for typed spreadsheet cells.
    QString sourceText(const Band& b, const Element& e, ElementRun& run, QVariant* value = nullptr,
                       QString* mask = nullptr) const {
        QVariant own;
        QVariant& v = value ? *value : own; // read straight into the item: a QVariant copy less per cell
        QString m = e.mask;
        if (!e.field.isEmpty()) {
            Rows* rows = rowsOf(&b, &e);
            if (!usable(rows)) return QString();
            v = valueOf(rows, run, e.field);
            if (m.isEmpty()) {
                if (!run.fieldMaskKnown) {
                    run.fieldMask = rows->displayFormat(e.field);
                    run.fieldMaskKnown = true;
                }
                m = run.fieldMask;
            }
        } else if (e.expression) {
            v = e.expression();
        } else {
            return e.caption;
        }
        if (mask) *mask = m;
        if (v.isValid() && !v.isNull() && isNumber(v)) return numberText(run, v.toDouble(), m);
        if (v.typeId() == QMetaType::QDateTime && !v.isNull()) return dateText(run, v, m);
        return formatValue(v, m);
    }

    QImage imageOf(const Band& b, const Element& e) const {
        if (!e.image.isNull()) return e.image;
        if (!e.imageFile.isEmpty()) return QImage(e.imageFile);
        if (!e.field.isEmpty()) {
            Rows* rows = rowsOf(&b, &e);
            if (usable(rows)) return QImage::fromData(rows->value(e.field).toByteArray());
        }
        return QImage();
    }

    // Builds the band's items at band top 0; returns its height and the page-number items.
    double build(Band& b, PlacedBand& pb, std::vector<size_t>& pageNoItems) {
        double height = b.height;
        const double x0 = r.page.leftMm + xShift;
        // One allocation per band, of the size it needs: growing item by item copied every item
        // again several times per band, and room left over is memory a long run fills in vain.
        size_t room = size_t(b.frame.top) + b.frame.bottom + b.frame.left + b.frame.right;
        for (const auto& e : b.elements())
            room += e->enabled;
        pb.items.reserve(room);
        std::vector<ElementRun>& runs = runsOf(b);
        for (size_t n = 0; n < b.elements().size(); ++n) {
            Element& e = *b.elements()[n];
            if (!e.enabled) continue;
            // built in place: an item is large, and most of a long run's are kept
            ElementRun& run = runs[n];
            Item& it = pb.items.emplace_back(e.font);
            it.element = e.name;
            QString text;
            switch (e.kind) {
            case ElementKind::Label:
            case ElementKind::Field:
            case ElementKind::Expression:
                text = e.kind == ElementKind::Label ? e.caption : sourceText(b, e, run, &it.value, &it.mask);
                break;
            case ElementKind::Sum:
                if (e.sum) {
                    it.value = e.sum->mode == Sum::Mode::Count ? double(e.sum->count()) : e.sum->value();
                    it.mask = e.mask;
                    text = numberText(run, it.value.toDouble(), e.mask);
                }
                break;
            case ElementKind::SysData:
                text = sysText(e);
                break;
            case ElementKind::Qr:
            case ElementKind::Ean13:
                text = sourceText(b, e, run);
                break;
            case ElementKind::Image:
            case ElementKind::Shape:
                break;
            }
            if (e.kind != ElementKind::Image && e.kind != ElementKind::Shape && e.onPrint) {
                const QString printed = text;
                e.onPrint(text);
                if (text != printed) it.value = QVariant(); // the handler's text is what counts
                if (!e.enabled) {                           // the handler may hide it
                    pb.items.pop_back();
                    continue;
                }
            }
            e.printedText = text;
            it.text = text;
            it.font = e.font; // a handler may have changed it
            it.align = e.align;
            it.rotation = e.rotation;
            double h = e.height, left = e.left, width = e.width;
            switch (e.kind) {
            case ElementKind::Image:
                it.kind = Item::Kind::Image;
                it.image = imageOf(b, e);
                if (it.image.isNull()) {
                    pb.items.pop_back();
                    continue;
                }
                break;
            case ElementKind::Qr:
                it.kind = Item::Kind::Qr;
                if (text.isEmpty()) {
                    pb.items.pop_back();
                    continue;
                }
                break;
            case ElementKind::Ean13:
                it.kind = Item::Kind::Ean13;
                it.text = ean13Digits(text);
                if (it.text.isEmpty()) {
                    pb.items.pop_back();
                    continue;
                }
                break;
            case ElementKind::Shape:
                it.kind = Item::Kind::Shape;
                it.shape = e.shape;
                it.penMm = e.penMm;
                it.penStyle = e.penStyle;
                break;
            default:
                it.kind = Item::Kind::Text;
                if (e.stretch && e.rotation == 0) {
                    it.wrap = true;
                    h = std::max(h, wrappedHeightMm(run.measure.of(e.font), e.width, e.align, text));
                } else if (e.autoSize && e.rotation == 0) {
                    const double w = textWidthMm(run.measure.of(e.font), text);
                    left += e.align & Qt::AlignRight     ? e.width - w
                            : e.align & Qt::AlignHCenter ? (e.width - w) / 2
                                                         : 0;
                    width = w;
                } else if (e.rotation == 0 && !text.isEmpty() && e.width > 0 &&
                           !surelyFits(run.measure.of(e.font), text, e.width)) {
                    const Measure::Fit& fit = fitOf(run.measure.of(e.font), e.font, text, e.width, e.align);
                    if (fit.shrunk) {
                        it.font = fit.font;
                        it.shrunk = true;
                    }
                    if (fit.wrap) {
                        it.wrap = true;
                        h = std::max(h, fit.heightMm);
                    }
                }
                if (e.kind == ElementKind::SysData && e.sys == SysDataKind::PageNumber && !e.onPrint)
                    pageNoItems.push_back(pb.items.size() - 1);
                break;
            }
            it.mm = QRectF(x0 + left, e.top, width, h);
            height = std::max(height, e.top + h);
        }
        const double w = bandWidth > 0 ? bandWidth : r.page.bodyWidthMm();
        auto line = [&](double x1, double y1, double x2, double y2, ShapeKind kind) {
            Item it;
            it.kind = Item::Kind::Shape;
            it.element = QStringLiteral("frame");
            it.shape = kind;
            it.penMm = b.frame.penMm;
            it.penStyle = b.frame.style;
            it.mm = QRectF(QPointF(x1, y1), QPointF(x2, y2));
            pb.items.push_back(it);
        };
        if (b.frame.top) line(x0, 0, x0 + w, 0, ShapeKind::HLine);
        if (b.frame.bottom) line(x0, height, x0 + w, height, ShapeKind::HLine);
        if (b.frame.left) line(x0, 0, x0, height, ShapeKind::VLine);
        if (b.frame.right) line(x0 + w, 0, x0 + w, height, ShapeKind::VLine);
        return height;
    }

    struct Outcome {
        bool printed = false;
        bool suppressed = false;
    };

    // One band for the current record: before-print, items, placement, after-print, then its children.
    Outcome printBand(Band* b, Place place = Place::Flow, double fixedTop = 0,
                      const std::function<void(bool suppressed)>& decided = {}) {
        Outcome out;
        if (!b) return out;
        if (b->enabled) {
            const bool ok = b->beforePrint ? b->beforePrint() : true;
            out.suppressed = !ok;
            if (decided) decided(!ok);
            // A zero-height band counts as printed but leaves nothing on the page.
            out.printed = ok;
            const bool label = ok && b == detail && place == Place::Flow && r.labels.active();
            if (ok && place == Place::Flow && !label && labelColumn > 0) endLabelRow();
            if (label) startLabel();
            if (ok && b->height > 0) {
                PlacedBand pb;
                pb.name = b->name;
                pb.kind = b->kind;
                std::vector<size_t> pageNoItems;
                const double h = build(*b, pb, pageNoItems);
                xShift = 0;
                bandWidth = 0;
                double top = y;
                if (label && labelColumn > 0) {
                    top = labelRowTop; // beside the row's first label
                } else if (place == Place::Fixed) {
                    top = fixedTop;
                } else if (place == Place::Flow) {
                    const int pageBefore = pageNo;
                    if (b->newPageBefore && y > bodyTop + 1e-6)
                        breakPage();
                    else if (y + h > bodyBottom + 1e-6 && y > bodyTop + 1e-6)
                        breakPage();
                    if (pageNo != pageBefore)
                        for (size_t i : pageNoItems) {
                            const Element* e = b->element(pb.items[i].element);
                            pb.items[i].text = e ? e->caption + QString::number(pageNo) : pb.items[i].text;
                        }
                    top = b->alignBottom ? std::max(y, bodyBottom - h) : y;
                }
                pb.top = top;
                pb.height = h;
                for (Item& it : pb.items)
                    it.mm.translate(0, top);
                page().bands.push_back(std::move(pb));
                if (label) {
                    if (labelColumn == 0) labelRowTop = top;
                    labelRowBottom = std::max(labelColumn == 0 ? top : labelRowBottom, top + h);
                    y = labelRowBottom;
                } else if (place != Place::Fixed) {
                    y = top + h;
                } else {
                    fixedTop += h;
                }
            }
            xShift = 0;
            bandWidth = 0;
            if (label && ++labelColumn >= std::max(r.labels.columns, 1)) endLabelRow();
        } else if (decided) {
            decided(false);
        }
        if (b->afterPrint) b->afterPrint(out.printed);
        if (b->child()) {
            if (place == Place::Fixed)
                printBand(b->child(), Place::Fixed, fixedTop); // right under its parent
            else
                printBand(b->child(), place);
        }
        return out;
    }

    // Before a label of the sheet is built: the empty places of a used sheet skipped on the first,
    // then the label's place across.
    void startLabel() {
        const LabelSheet& l = r.labels;
        const int columns = std::max(l.columns, 1);
        if (!labelsStarted) {
            labelsStarted = true;
            const int skip = std::max(l.firstLabel, 0);
            const double height = detail ? detail->height : 0;
            // the used rows, a page at a time: a row that would pass the page's end starts the next
            for (int row = 0; row < skip / columns; ++row) {
                if (y + height > bodyBottom + 1e-6 && y > bodyTop + 1e-6) breakPage();
                y += height + l.rowSpacingMm;
            }
            labelColumn = skip % columns;
            if (labelColumn > 0 && y + height > bodyBottom + 1e-6 && y > bodyTop + 1e-6) breakPage();
            labelRowTop = y;
            labelRowBottom = y + (labelColumn > 0 ? height : 0);
        }
        const double width = l.labelWidthMm(r.page);
        xShift = labelColumn * (width + l.spacingMm);
        bandWidth = width;
    }

    // The row of labels is full, or another band comes: what follows goes under the row.
    void endLabelRow() {
        y = labelRowBottom + r.labels.rowSpacingMm;
        labelColumn = 0;
    }

    void startPage() {
        ++pageNo;
        progress.line(
            core::tl(QStringLiteral("Report"), QStringLiteral("Page"), QStringLiteral("Lapa %1")).arg(pageNo),
            pageNo > 1);
        progress.check();
        Page p;
        p.sizeMm = r.page.sizeMm();
        doc.pages.push_back(std::move(p));
        y = r.page.topMm;
        bodyTop = y;
        const double footerReserve = pageFooter && pageFooter->enabled ? pageFooter->height : 0;
        bodyBottom = r.page.sizeMm().height() - r.page.bottomMm - footerReserve;
        if (r.onStartPage) r.onStartPage(pageNo);
        if (pageHeader && (pageNo > 1 || r.firstPageHeader)) printBand(pageHeader, Place::Top);
        bodyTop = y;
        const int thisPage = pageNo;
        if (pageNo == 1 && title) printBand(title);
        if (columnHeader && pageNo == thisPage) {
            printBand(columnHeader, Place::Top);
        }
        for (const auto& [level, header] : openHeaders)
            printBand(header, Place::Top);
        bodyTop = std::max(bodyTop, y);
    }

    void endPage(bool last) {
        if (pageFooter && (!last || r.lastPageFooter)) {
            const double top = r.page.sizeMm().height() - r.page.bottomMm - pageFooter->height;
            printBand(pageFooter, Place::Fixed, top);
        }
    }

    void breakPage() {
        endPage(false);
        startPage();
    }

    void moved() {
        if (r.onRow) r.onRow();
    }

    // A field read on every row by name: `ref` keeps it resolved while the name stays.
    static QVariant fieldValue(Rows* rows, FieldRef& ref, const QString& field) {
        if (ref.field != field) ref = FieldRef(field);
        return rows->value(ref);
    }

    std::vector<QVariant> keys() {
        std::vector<QVariant> k;
        k.reserve(r.m_groups.size());
        groupFields.resize(r.m_groups.size());
        for (size_t i = 0; i < r.m_groups.size(); ++i) {
            const Group& g = *r.m_groups[i];
            if (g.key) {
                k.push_back(g.key());
            } else {
                std::vector<FieldRef>& refs = groupFields[i];
                refs.resize(size_t(g.fields.size()));
                QString s;
                for (qsizetype f = 0; f < g.fields.size(); ++f)
                    s += groupKeyText(r.rows ? fieldValue(r.rows, refs[size_t(f)], g.fields.at(f))
                                             : QVariant());
                k.push_back(s);
            }
        }
        return k;
    }

    void addSums(Band* over, bool suppressed) {
        sumFields.resize(r.m_sums.size());
        for (size_t i = 0; i < r.m_sums.size(); ++i) {
            Sum* s = r.m_sums[i].get();
            Band* target = s->over ? s->over : detail;
            if (target != over || (suppressed && !s->includeSuppressed)) continue;
            if (s->mode == Sum::Mode::Count) {
                s->add(0);
            } else if (s->valueOf) {
                s->add(s->valueOf());
            } else {
                Rows* rows = over && over->rows ? over->rows : r.rows;
                s->add(usable(rows) ? fieldValue(rows, sumFields[i], s->field).toDouble() : 0.0);
            }
        }
    }

    // A header opened at `level` repeats on the pages after it (the page it breaks to itself included:
    // it is put on the list only once printed); closing a level ends its header and those inside it.
    void openHeader(size_t level, Band* header) {
        if (header && header->repeatOnNewPage) openHeaders.emplace_back(level, header);
    }
    void closeHeaders(size_t from) {
        while (!openHeaders.empty() && openHeaders.back().first >= from)
            openHeaders.pop_back();
    }

    void groupFooters(size_t from) {
        for (size_t i = r.m_groups.size(); i-- > from;) {
            Group* g = r.m_groups[i].get();
            printBand(g->footer());
            closeHeaders(i);
            for (const auto& s : r.m_sums)
                if (s->resetGroup == g) s->reset();
        }
    }

    void groupHeaders(size_t from) {
        for (size_t i = from; i < r.m_groups.size(); ++i) {
            printBand(r.m_groups[i]->header());
            openHeader(i, r.m_groups[i]->header());
        }
    }

    void detailRow() {
        if (!detail) // a report of group bands only still sums its rows
            addSums(nullptr, false);
        const Outcome o =
            printBand(detail, Place::Flow, 0, [&](bool suppressed) { addSums(detail, suppressed); });
        if (o.printed) ++printedRows;
        for (const auto& sub : r.m_subs) {
            if (!sub->enabled) continue;
            if (sub->onMasterRow) sub->onMasterRow();
            Rows* rows = sub->rows;
            if (!usable(rows) || !rows->first()) continue;
            const size_t level = r.m_groups.size();
            printBand(sub->header());
            openHeader(level, sub->header());
            do {
                printBand(sub->band(), Place::Flow, 0,
                          [&](bool suppressed) { addSums(sub->band(), suppressed); });
                progress.check();
            } while (rows->next());
            printBand(sub->footer());
            closeHeaders(level);
        }
    }

    Document run() {
        now = r.clock ? r.clock() : core::now();
        doc.title = r.title;
        pageHeader = r.band(BandKind::PageHeader);
        pageFooter = r.band(BandKind::PageFooter);
        title = r.band(BandKind::Title);
        columnHeader = r.band(BandKind::ColumnHeader);
        detail = r.band(BandKind::Detail);
        summary = r.band(BandKind::Summary);
        for (const auto& s : r.m_sums)
            s->reset();

        Rows* rows = r.rows;
        const bool hasRows = usable(rows) && rows->first();
        if (!hasRows && !r.printIfEmpty) {
            // No page at all; the summary's after-print still closes the run.
            if (summary && summary->afterPrint) summary->afterPrint(false);
            return std::move(doc);
        }
        progress.setRange(hasRows ? std::max(0, rows->count()) : 0);
        startPage();
        if (hasRows) {
            moved();
            std::vector<QVariant> current = keys();
            groupHeaders(0);
            for (;;) {
                detailRow();
                progress.tick();
                if (!rows->next()) break;
                moved();
                std::vector<QVariant> next = keys();
                size_t level = 0;
                while (level < next.size() && next[level] == current[level])
                    ++level;
                if (level < next.size()) {
                    const bool back = rows->prior(); // footers read the group's last row
                    if (back) moved();
                    groupFooters(level);
                    if (back) {
                        rows->next();
                        moved();
                    }
                    current = std::move(next);
                    groupHeaders(level);
                }
            }
            groupFooters(0);
        }
        printBand(summary);
        endPage(true);
        return std::move(doc);
    }
};

Report::Report() = default;
Report::~Report() = default;

Band* Report::addBand(BandKind kind, const QString& name, double heightMm) {
    // Groups, sub-details and children have their own calls; the other kinds exist once.
    if (kind == BandKind::GroupHeader || kind == BandKind::GroupFooter || kind == BandKind::SubDetail ||
        kind == BandKind::Child || band(kind))
        throw core::Error(
            QStringLiteral("Atskaitei nevar pievienot joslu %1 (%2)").arg(name, bandKindName(kind)));
    return newBand(kind, name, heightMm);
}

Band* Report::newBand(BandKind kind, const QString& name, double heightMm) {
    m_bands.push_back(std::make_unique<Band>(kind, name, heightMm));
    return m_bands.back().get();
}

Group* Report::addGroup(const QString& name, const QStringList& fields, double headerMm, double footerMm) {
    Group* g = addGroup(name, Hook<QVariant()>(), headerMm, footerMm);
    g->fields = fields;
    return g;
}

Group* Report::addGroup(const QString& name, Hook<QVariant()> key, double headerMm, double footerMm) {
    Band* header = newBand(BandKind::GroupHeader, name, headerMm);
    Band* footer = newBand(BandKind::GroupFooter, name + QStringLiteral("Footer"), footerMm);
    m_groups.push_back(std::make_unique<Group>(name, header, footer));
    m_groups.back()->key = std::move(key);
    return m_groups.back().get();
}

SubDetail* Report::addSubDetail(const QString& name, Rows* subRows, double heightMm) {
    auto sub = std::make_unique<SubDetail>();
    sub->name = name;
    sub->rows = subRows;
    sub->m_header = newBand(BandKind::GroupHeader, name + QStringLiteral("Header"), 0);
    sub->m_band = newBand(BandKind::SubDetail, name, heightMm);
    sub->m_footer = newBand(BandKind::GroupFooter, name + QStringLiteral("Footer"), 0);
    sub->m_header->rows = sub->m_band->rows = sub->m_footer->rows = subRows;
    m_subs.push_back(std::move(sub));
    return m_subs.back().get();
}

Sum* Report::addSum(const QString& name, const QString& field, Group* resetGroup) {
    m_sums.push_back(std::make_unique<Sum>());
    Sum* s = m_sums.back().get();
    s->name = name;
    s->field = field;
    s->resetGroup = resetGroup;
    return s;
}

Sum* Report::addSum(const QString& name, Hook<double()> valueOf, Group* resetGroup) {
    Sum* s = addSum(name, QString(), resetGroup);
    s->valueOf = std::move(valueOf);
    return s;
}

Sum* Report::addCount(const QString& name, Group* resetGroup) {
    Sum* s = addSum(name, QString(), resetGroup);
    s->mode = Sum::Mode::Count;
    return s;
}

Band* Report::band(BandKind kind) const {
    for (const auto& b : m_bands)
        if (b->kind == kind) return b.get();
    return nullptr;
}

Band* Report::band(const QString& name) const {
    for (const auto& b : m_bands)
        for (Band* c = b.get(); c; c = c->child())
            if (c->name == name) return c;
    return nullptr;
}

Element* Report::element(const QString& name) const {
    for (const auto& b : m_bands)
        for (Band* c = b.get(); c; c = c->child())
            if (Element* e = c->element(name)) return e;
    return nullptr;
}

int Report::pageNumber() const {
    return m_run ? m_run->pageNo : 0;
}
double Report::currentYMm() const {
    return m_run ? m_run->y : 0;
}
double Report::bodyBottomMm() const {
    return m_run ? m_run->bodyBottom : 0;
}
int Report::printedRows() const {
    return m_run ? m_run->printedRows : 0;
}

Document Report::runOnce() {
    if (m_run)
        throw core::Error(core::tl(QStringLiteral("Report"), QStringLiteral("Running"),
                                   QStringLiteral("Atskaite jau tiek veidota")));
    if (beforePrint) beforePrint();
    ReportRunner runner(*this, progress());
    m_run = &runner;
    struct Reset {
        Report* r;
        ~Reset() { r->m_run = nullptr; }
    } reset{this};
    return runner.run();
}

void Report::raiseAfterPrint() {
    if (afterPrint) afterPrint();
}

// ---- Composite ----

Document Composite::runOnce() {
    if (addReports) addReports();
    Document doc;
    doc.title = title;
    for (Report* r : reports) {
        const RunTarget saved = r->m_target;
        ui::IProgress* savedProgress = r->m_progress;
        r->m_target = m_target;
        r->m_progress = m_progress;
        struct Restore {
            Report* r;
            RunTarget t;
            ui::IProgress* progress;
            ~Restore() { r->m_target = t, r->m_progress = progress; }
        } restore{r, saved, savedProgress};
        doc.append(static_cast<Printable*>(r)->runOnce());
        if (afterEachReport) afterEachReport(*r);
    }
    return doc;
}

void Composite::raiseAfterPrint() {
    for (Report* r : reports)
        static_cast<Printable*>(r)->raiseAfterPrint();
    if (afterPrint) afterPrint();
}

// ---- Printable ----

Printable::~Printable() = default;

Document Printable::run(RunTarget target, ui::IProgress& runProgress) {
    const RunTarget saved = m_target;
    ui::IProgress* savedProgress = m_progress;
    m_target = target;
    m_progress = &runProgress;
    struct Restore {
        Printable* p;
        RunTarget t;
        ui::IProgress* progress;
        ~Restore() { p->m_target = t, p->m_progress = progress; }
    } restore{this, saved, savedProgress};
    return runOnce();
}

ui::IProgress& Printable::progress() const {
    return m_progress ? *m_progress : ui::noProgress();
}

Document Printable::prepare() {
    return run(RunTarget::Prepare, ui::noProgress());
}

Document Printable::prepare(ui::IProgress& runProgress) {
    return run(RunTarget::Prepare, runProgress);
}

void Printable::printToPrinter(ui::IProgress& runProgress) {
    // The printer is found first: a missing printer must not cost a run and its side effects.
    const std::unique_ptr<QPrinter> device = openPrinter(printer);
    const Document doc = run(RunTarget::Printer, runProgress);
    printDocument(doc, *device, printer.copies);
    raiseAfterPrint();
}

bool Printable::printJob(QWidget* owner) {
    return ui::runJob(
        owner, documentTitle(), [this](ui::IProgress& p) { printToPrinter(p); }, ui::ShowJob::WhenLong);
}

void Printable::print(int copies) {
    const int saved = printer.copies;
    if (copies > 0) printer.copies = copies;
    struct Restore {
        PrinterSettings& s;
        int c;
        ~Restore() { s.copies = c; }
    } restore{printer, saved};
    printJob(nullptr);
}

FileFormat formatForPath(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("xlsx") || ext == QLatin1String("xls")) return FileFormat::Xlsx;
    if (ext == QLatin1String("txt")) return FileFormat::Text;
    return FileFormat::Pdf;
}

void writeFile(const Document& doc, const QString& path, FileFormat format) {
    writeFile(doc, path, format, ui::noProgress());
}

void writeFile(const Document& doc, const QString& path, FileFormat format, ui::IProgress& progress) {
    switch (format) {
    case FileFormat::Pdf:
        writePdf(doc, path, progress);
        break;
    case FileFormat::Xlsx:
        writeXlsx(doc, path, progress);
        break;
    case FileFormat::Text:
        progress.check();
        writeText(doc, path);
        break;
    }
}

void Printable::exportFile(const QString& path, FileFormat format, ui::IProgress& runProgress) {
    const Document doc = run(RunTarget::File, runProgress);
    runProgress.line(
        core::tl(QStringLiteral("Report"), QStringLiteral("Writing"), QStringLiteral("Raksta failu %1"))
            .arg(QFileInfo(path).fileName()));
    writeFile(doc, path, format, runProgress);
}

void Printable::exportFile(const QString& path, FileFormat format) {
    ui::runJob(
        nullptr, documentTitle(), [&](ui::IProgress& p) { exportFile(path, format, p); },
        ui::ShowJob::WhenLong);
}

void Printable::exportFile(const QString& path) {
    exportFile(path, formatForPath(path));
}

} // namespace rep
