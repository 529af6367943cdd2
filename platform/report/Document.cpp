/*
 * Joins the page lists of laid-out reports and renders a finished document as plain text. The dump
 * walks pages, then the bands of each page, then the items of each band, and writes one line per
 * level with deeper indentation, in stored order. Nothing is sorted or measured here, so the
 * output follows the layout exactly as it was placed. The small helpers fix number format, names
 * and escaping so that equal layouts give equal text.
 */
#include "platform/report/Document.h"

namespace rep {

QString bandKindName(BandKind kind) {
    switch (kind) {
    case BandKind::Title:
        return QStringLiteral("Title");
    case BandKind::PageHeader:
        return QStringLiteral("PageHeader");
    case BandKind::ColumnHeader:
        return QStringLiteral("ColumnHeader");
    case BandKind::GroupHeader:
        return QStringLiteral("GroupHeader");
    case BandKind::Detail:
        return QStringLiteral("Detail");
    case BandKind::SubDetail:
        return QStringLiteral("SubDetail");
    case BandKind::GroupFooter:
        return QStringLiteral("GroupFooter");
    case BandKind::Summary:
        return QStringLiteral("Summary");
    case BandKind::PageFooter:
        return QStringLiteral("PageFooter");
    case BandKind::Child:
        return QStringLiteral("Child");
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler that
    // warns about switches can point out a newly added kind.
    return QString();
}

// Pages go to the end in their order; this document keeps its own title.
void Document::append(const Document& other) {
    pages.insert(pages.end(), other.pages.begin(), other.pages.end());
}

void Document::append(Document&& other) {
    // With no pages of its own, the whole vector changes hands and no page is touched one by one.
    if (pages.empty()) {
        pages = std::move(other.pages);
        return;
    }
    // Moves page by page, so `other` keeps its page count but its pages are left moved-from.
    pages.insert(pages.end(), std::make_move_iterator(other.pages.begin()),
                 std::make_move_iterator(other.pages.end()));
}

namespace {

// 12.34 gives "12.3", with a point as the decimal sign whatever the locale.
QString mm1(double v) {
    return QString::number(v, 'f', 1);
}

QString shapeName(ShapeKind s) {
    switch (s) {
    case ShapeKind::HLine:
        return QStringLiteral("hline");
    case ShapeKind::VLine:
        return QStringLiteral("vline");
    case ShapeKind::Rect:
        return QStringLiteral("rect");
    case ShapeKind::Ellipse:
        return QStringLiteral("ellipse");
    }
    return QString();
}

QString quoted(QString t) {
    // Backslashes must be doubled first: done last, this would also double those added for
    // newlines and quotes. The text a"b comes out as "a\"b".
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    t.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

} // namespace

QString dump(const Document& doc) {
    QString out;
    int n = 0;
    for (const Page& page : doc.pages) {
        out += QStringLiteral("page %1 %2x%3\n")
                   .arg(++n)
                   .arg(mm1(page.sizeMm.width()), mm1(page.sizeMm.height()));
        for (const PlacedBand& band : page.bands) {
            // The four strings go into one arg call, so a "%1" inside a band's name is printed as
            // it is and not filled in.
            out += QStringLiteral(" %1 %2 y=%3 h=%4\n")
                       .arg(bandKindName(band.kind), band.name, mm1(band.top), mm1(band.height));
            for (const Item& it : band.items) {
                QString what;
                switch (it.kind) {
                case Item::Kind::Text:
                    what = quoted(it.text);
                    // The size appears only for shrunk texts, so a change of the designed size
                    // alone leaves other lines as they were.
                    if (it.shrunk) what += QStringLiteral(" size=%1").arg(it.font.pointSizeF(), 0, 'f', 1);
                    if (it.rotation != 0) what += QStringLiteral(" rot=%1").arg(it.rotation);
                    break;
                case Item::Kind::Image:
                    // Size in pixels, unlike the millimetres at the end of the line; the picture's
                    // content does not show in the dump.
                    what = QStringLiteral("[image %1x%2]").arg(it.image.width()).arg(it.image.height());
                    break;
                case Item::Kind::Qr:
                    what = QStringLiteral("[qr %1]").arg(quoted(it.text));
                    break;
                case Item::Kind::Ean13:
                    what = QStringLiteral("[ean13 %1]").arg(it.text);
                    break;
                case Item::Kind::Shape:
                    what = QStringLiteral("[%1]").arg(shapeName(it.shape));
                    break;
                }
                // Again a single arg call, since printed text may itself hold a percent sign and a
                // digit.
                out += QStringLiteral("  %1 %2 %3,%4 %5x%6\n")
                           .arg(it.element, what, mm1(it.mm.x()), mm1(it.mm.y()), mm1(it.mm.width()),
                                mm1(it.mm.height()));
            }
        }
    }
    return out;
}

} // namespace rep
