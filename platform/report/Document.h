#pragma once
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <vector>

namespace rep {

enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    SubDetail,
    GroupFooter,
    Summary,
    PageFooter,
    Child
};
QString bandKindName(BandKind kind);

enum class ShapeKind { HLine, VLine, Rect, Ellipse };

// One positioned thing on a page; all positions in millimetres from the page's top left.
struct Item {
    enum class Kind { Text, Image, Qr, Ean13, Shape };
    Item() = default;
    // in this font from the start: a default item looks the application font up under a lock
    explicit Item(const QFont& f) : font(f) {}
    // the small fields first, so they pack together: a long run keeps a great many items
    Kind kind = Kind::Text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    ShapeKind shape = ShapeKind::HLine;
    Qt::PenStyle penStyle = Qt::SolidLine;
    bool wrap = false;
    bool shrunk = false; // the font made smaller than designed, so the text fits its width
    QString element;     // the element's name
    QString text;        // printed text; the payload of a QR or EAN-13
    QVariant value;      // the number or date behind the text, for spreadsheet export; null for text
    QString mask;        // the display format the text was made with
    QRectF mm;
    QFont font;
    double rotation = 0; // degrees, counter-clockwise
    QImage image;
    double penMm = 0.2;
};

// A band as it landed on a page, with its items.
struct PlacedBand {
    QString name;
    BandKind kind = BandKind::Detail;
    double top = 0, height = 0; // mm
    std::vector<Item> items;
};

struct Page {
    QSizeF sizeMm{210, 297};
    std::vector<PlacedBand> bands;
};

struct Document {
    QString title;
    std::vector<Page> pages;
    void append(const Document& other);
    void append(Document&& other); // takes the pages over instead of copying their items
};

// Stable text form of the pages for tests: page, band, element, text, position (mm, 1 decimal);
// a text shrunk to fit its width also gives its printed point size.
QString dump(const Document& doc);

} // namespace rep
