/*
 * Writes a report held in memory out as plain text, one property to a line in a fixed order, so
 * two models can be compared line by line. The public function makes a Dumper over the report,
 * whose run walks the page and report settings first, then the bands with their elements, the
 * groups, the sub-details and the sums, gathering lines in one list that is joined at the end.
 * References between parts come out as positions such as "band 3" or "sum 0", taken from the same
 * lists the parts are numbered by. The report is only read, and it must not change while the
 * Dumper lives, because the band list is taken once at the start.
 */
#include "platform/report/ModelFile.h"

#include "platform/report/ModelParts.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace rep {

using namespace model;

namespace {

// The shortest digits that read back to the same double, so 0.1 gives "0.1" and not a long tail,
// while two values that differ at all give different text.
QString numberValue(double v) {
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}
QString flagValue(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
// Quoted, with line breaks and quotes shown, so every property stays on its line.
QString textValue(const QString& s) {
    // The backslash has to be doubled first: later steps add backslashes of their own, which would
    // be doubled too. A real line break becomes \n, while a backslash followed by the letter n
    // becomes \\n, so the two stay apart.
    QString t = s;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}
// The name a handler or rows are saved under, "?" when set without one, "-" when unset.
QString bound(const QString& name, bool set) {
    // The name wins over the set flag, so a named binding shows its name even when nothing stands
    // behind it. A name is quoted, so one that reads ? or - cannot be taken for the bare marks.
    return !name.isEmpty() ? textValue(name) : set ? QStringLiteral("?") : QStringLiteral("-");
}
template <class Sig> QString bound(const Hook<Sig>& h) {
    return bound(h.name(), bool(h));
}
QString bound(const RowsRef& r) {
    // Goes through the conversion of RowsRef to a pointer; only its being null or not counts, and
    // the rows themselves are not touched.
    return bound(r.name(), static_cast<Rows*>(r) != nullptr);
}
QString pictureValue(const QImage& img) {
    if (img.isNull()) return QStringLiteral("-");
    // Brought to one pixel format first, so the same pixels stored in another format give the same
    // hash.
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    // Hashed row by row with exactly four bytes a pixel, so padding a scan line might carry stays
    // out. A picture 10 pixels wide gives 40 bytes a row.
    for (int y = 0; y < argb.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)),
                                 qsizetype(argb.width()) * 4));
    // The size stands beside the hash because the hashed bytes do not hold it: 2x8 and 4x4
    // pictures of one colour hash alike and differ only here.
    return QStringLiteral("%1x%2 %3")
        .arg(img.width())
        .arg(img.height())
        .arg(QString::fromLatin1(h.result().toHex()));
}

// Made as Dumper{report}: the band list fills itself from r, so r has to stay declared before it.
struct Dumper {
    const Report& r;
    std::vector<const Band*> bands = allBands(r);
    QStringList out;

    void line(const QString& who, const char* what, const QString& value) {
        out << who + QStringLiteral(": ") + QLatin1String(what) + QStringLiteral(" = ") + value;
    }
    // The position of the band in the list run prints from, so "band 2" here is also how the lines
    // of that band start. A null pointer gives "-" and a band that is not in this report "?".
    QString bandRef(const Band* b) const {
        if (!b) return QStringLiteral("-");
        const auto it = std::find(bands.begin(), bands.end(), b);
        return it == bands.end() ? QStringLiteral("?") : QStringLiteral("band %1").arg(it - bands.begin());
    }
    // Finds the part by address, not by name, since names may repeat or be empty. The marks for
    // null and for a foreign part are those of bandRef.
    template <class T>
    static QString indexRef(const char* kind, const std::vector<std::unique_ptr<T>>& v, const T* p) {
        if (!p) return QStringLiteral("-");
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].get() == p) return QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(i);
        return QStringLiteral("?");
    }

    // All properties are written whatever the kind of the element, so a value left over in a field
    // its kind does not use shows as well.
    void element(const QString& who, const Element& e) {
        line(who, "kind", word(kElementKinds, e.kind));
        line(who, "left", numberValue(e.left));
        line(who, "top", numberValue(e.top));
        line(who, "width", numberValue(e.width));
        line(who, "height", numberValue(e.height));
        line(who, "font.family", textValue(e.font.family()));
        line(who, "font.size", numberValue(e.font.pointSizeF()));
        line(who, "font.weight", QString::number(int(e.font.weight())));
        line(who, "font.italic", flagValue(e.font.italic()));
        line(who, "font.underline", flagValue(e.font.underline()));
        line(who, "font.strikeOut", flagValue(e.font.strikeOut()));
        line(who, "align", alignmentWords(e.align));
        line(who, "enabled", flagValue(e.enabled));
        line(who, "stretch", flagValue(e.stretch));
        line(who, "autoSize", flagValue(e.autoSize));
        line(who, "charset", QString::number(e.charset));
        line(who, "rotation", numberValue(e.rotation));
        line(who, "caption", textValue(e.caption));
        line(who, "field", textValue(e.field));
        line(who, "mask", textValue(e.mask));
        line(who, "rows", bound(e.rows));
        line(who, "expression", bound(e.expression));
        line(who, "sum", indexRef("sum", r.sums(), e.sum));
        line(who, "sys", word(kSysKinds, e.sys));
        line(who, "image", pictureValue(e.image));
        line(who, "imageFile", textValue(e.imageFile));
        line(who, "shape", word(kShapes, e.shape));
        line(who, "penMm", numberValue(e.penMm));
        line(who, "penStyle", word(kPenStyles, e.penStyle));
        line(who, "onPrint", bound(e.onPrint));
    }

    void band(const Band* b) {
        // Position and name together: the position tells apart bands of one name, the name keeps
        // the line readable.
        const QString who = QStringLiteral("%1 %2").arg(bandRef(b), textValue(b->name));
        line(who, "kind", word(kBandKinds, b->kind));
        // The bands are listed flat, so nesting shows only through this reference; a band without
        // a parent gives "-".
        line(who, "parent", bandRef(b->parent()));
        line(who, "height", numberValue(b->height));
        line(who, "enabled", flagValue(b->enabled));
        line(who, "newPageBefore", flagValue(b->newPageBefore));
        line(who, "alignBottom", flagValue(b->alignBottom));
        // only where set, so the dumps of the reports without it read as before
        if (b->repeatOnNewPage) line(who, "repeatOnNewPage", flagValue(true));
        line(who, "frame.top", flagValue(b->frame.top));
        line(who, "frame.bottom", flagValue(b->frame.bottom));
        line(who, "frame.left", flagValue(b->frame.left));
        line(who, "frame.right", flagValue(b->frame.right));
        line(who, "frame.penMm", numberValue(b->frame.penMm));
        line(who, "frame.style", word(kPenStyles, b->frame.style));
        line(who, "rows", bound(b->rows));
        line(who, "beforePrint", bound(b->beforePrint));
        line(who, "afterPrint", bound(b->afterPrint));
        // Elements are numbered afresh within each band, in the order the band holds them.
        int i = 0;
        for (const auto& e : b->elements())
            element(QStringLiteral("%1 / element %2 %3").arg(who).arg(i++).arg(textValue(e->name)), *e);
    }

    QString run() {
        const QString rep = QStringLiteral("report");
        const PageSetup& p = r.page;
        line(rep, "title", textValue(r.title));
        line(rep, "page.paper", word(kPapers, p.paper));
        // The custom size is written whatever paper is chosen, so a change to it shows even while
        // a named paper is set.
        line(rep, "page.widthMm", numberValue(p.customMm.width()));
        line(rep, "page.heightMm", numberValue(p.customMm.height()));
        line(rep, "page.landscape", flagValue(p.landscape));
        line(rep, "page.leftMm", numberValue(p.leftMm));
        line(rep, "page.topMm", numberValue(p.topMm));
        line(rep, "page.rightMm", numberValue(p.rightMm));
        line(rep, "page.bottomMm", numberValue(p.bottomMm));
        line(rep, "printIfEmpty", flagValue(r.printIfEmpty));
        line(rep, "firstPageHeader", flagValue(r.firstPageHeader));
        line(rep, "lastPageFooter", flagValue(r.lastPageFooter));
        line(rep, "previewZoom", word(kZooms, r.previewZoom));
        line(rep, "previewPercent", QString::number(r.previewPercent));
        line(rep, "rows", bound(r.rows));
        line(rep, "beforePrint", bound(r.beforePrint));
        line(rep, "afterPrint", bound(r.afterPrint));
        line(rep, "onRow", bound(r.onRow));
        line(rep, "onStartPage", bound(r.onStartPage));
        line(rep, "clock", bound(r.clock));
        line(rep, "afterPreview", bound(r.afterPreview));
        for (const Band* b : bands)
            band(b);
        // The bands of a group have had their lines above already; here stand only references to
        // them and what belongs to the group itself.
        for (size_t i = 0; i < r.groups().size(); ++i) {
            const Group& g = *r.groups()[i];
            const QString who = QStringLiteral("group %1 %2").arg(i).arg(textValue(g.name));
            line(who, "header", bandRef(g.header()));
            line(who, "footer", bandRef(g.footer()));
            // The key fields in their order joined by a plus sign: fields A and B give "A+B" in
            // quotes, B and A another line.
            line(who, "fields", textValue(g.fields.join(QLatin1Char('+'))));
            line(who, "key", bound(g.key));
        }
        for (size_t i = 0; i < r.subDetails().size(); ++i) {
            const SubDetail& s = *r.subDetails()[i];
            const QString who = QStringLiteral("subDetail %1 %2").arg(i).arg(textValue(s.name));
            line(who, "header", bandRef(s.header()));
            line(who, "band", bandRef(s.band()));
            line(who, "footer", bandRef(s.footer()));
            line(who, "enabled", flagValue(s.enabled));
            line(who, "rows", bound(s.rows));
            line(who, "onMasterRow", bound(s.onMasterRow));
        }
        // The position printed here is the number the "sum" line of an element refers to.
        for (size_t i = 0; i < r.sums().size(); ++i) {
            const Sum& s = *r.sums()[i];
            const QString who = QStringLiteral("sum %1 %2").arg(i).arg(textValue(s.name));
            line(who, "mode", word(kSumModes, s.mode));
            line(who, "field", textValue(s.field));
            line(who, "valueOf", bound(s.valueOf));
            line(who, "over", bandRef(s.over));
            // "-" stands for a sum without a reset group.
            line(who, "resetGroup", indexRef("group", r.groups(), s.resetGroup));
            line(who, "includeSuppressed", flagValue(s.includeSuppressed));
        }
        return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
};

} // namespace

// The Dumper is a temporary that holds a reference to the report, which outlives it as the
// caller's argument.
QString dumpModel(const Report& report) {
    return Dumper{report}.run();
}

} // namespace rep
