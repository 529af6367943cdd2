#pragma once
// What the model file and the model dump share: the words for the model's kinds and the order
// the parts of a report are walked in.
#include "platform/report/Report.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace rep::model {

template <class E> using Words = std::initializer_list<std::pair<E, const char*>>;

inline const Words<ElementKind> kElementKinds = {
    {ElementKind::Label, "Label"}, {ElementKind::Field, "Field"},     {ElementKind::Expression, "Expression"},
    {ElementKind::Sum, "Sum"},     {ElementKind::SysData, "SysData"}, {ElementKind::Image, "Image"},
    {ElementKind::Qr, "Qr"},       {ElementKind::Ean13, "Ean13"},     {ElementKind::Shape, "Shape"},
};
inline const Words<SysDataKind> kSysKinds = {
    {SysDataKind::PageNumber, "PageNumber"},
    {SysDataKind::Date, "Date"},
    {SysDataKind::Time, "Time"},
    {SysDataKind::DateTime, "DateTime"},
    {SysDataKind::Title, "Title"},
    {SysDataKind::RowNumber, "RowNumber"},
};
inline const Words<ShapeKind> kShapes = {{ShapeKind::HLine, "HLine"},
                                         {ShapeKind::VLine, "VLine"},
                                         {ShapeKind::Rect, "Rect"},
                                         {ShapeKind::Ellipse, "Ellipse"}};
inline const Words<Qt::PenStyle> kPenStyles = {
    {Qt::NoPen, "NoPen"},
    {Qt::SolidLine, "SolidLine"},
    {Qt::DashLine, "DashLine"},
    {Qt::DotLine, "DotLine"},
    {Qt::DashDotLine, "DashDotLine"},
    {Qt::DashDotDotLine, "DashDotDotLine"},
    {Qt::CustomDashLine, "CustomDashLine"},
};
inline const Words<PageSetup::Paper> kPapers = {
    {PageSetup::Paper::A4, "A4"}, {PageSetup::Paper::A5, "A5"}, {PageSetup::Paper::Custom, "Custom"}};
inline const Words<PreviewZoom> kZooms = {{PreviewZoom::WholePage, "WholePage"},
                                          {PreviewZoom::PageWidth, "PageWidth"},
                                          {PreviewZoom::Percent, "Percent"}};
inline const Words<Sum::Mode> kSumModes = {{Sum::Mode::Sum, "Sum"}, {Sum::Mode::Count, "Count"}};
inline const Words<BandKind> kBandKinds = {
    {BandKind::Title, "Title"},
    {BandKind::PageHeader, "PageHeader"},
    {BandKind::ColumnHeader, "ColumnHeader"},
    {BandKind::GroupHeader, "GroupHeader"},
    {BandKind::Detail, "Detail"},
    {BandKind::SubDetail, "SubDetail"},
    {BandKind::GroupFooter, "GroupFooter"},
    {BandKind::Summary, "Summary"},
    {BandKind::PageFooter, "PageFooter"},
    {BandKind::Child, "Child"},
};
// Every bit of Qt::Alignment has its word.
inline const Words<Qt::AlignmentFlag> kAlignments = {
    {Qt::AlignLeft, "Left"},       {Qt::AlignRight, "Right"},       {Qt::AlignHCenter, "HCenter"},
    {Qt::AlignJustify, "Justify"}, {Qt::AlignAbsolute, "Absolute"}, {Qt::AlignTop, "Top"},
    {Qt::AlignBottom, "Bottom"},   {Qt::AlignVCenter, "VCenter"},   {Qt::AlignBaseline, "Baseline"},
};

template <class E> QString word(const Words<E>& words, E value) {
    for (const auto& [v, w] : words)
        if (v == value) return QString::fromLatin1(w);
    return QStringLiteral("%1").arg(int(value));
}
template <class E> std::optional<E> fromWord(const Words<E>& words, const QString& text) {
    for (const auto& [v, w] : words)
        if (text == QLatin1String(w)) return v;
    return std::nullopt;
}

QString alignmentWords(Qt::Alignment align); // "Right|Top"

// A top-level part of the report as it was added: a band of its own (with its children), a
// group (header and footer) or a sub-detail (header, band and footer).
struct Part {
    const Band* band = nullptr;
    const Group* group = nullptr;
    const SubDetail* sub = nullptr;
};
std::vector<Part> parts(const Report& report);

// Every band in the order of the parts, each followed by its children: what sums refer to by place.
std::vector<const Band*> allBands(const Report& report);

} // namespace rep::model
