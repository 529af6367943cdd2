/*
 * Draws a report's bands one under another in pixels and turns mouse, keys and drops into changes
 * of its elements, which are kept in millimetres. The geometry comes from joslas, computed afresh
 * from the report on each call, so painting, hit tests and limits agree. A press records what is
 * dragged and its starting place, moves recompute from that start through Parvietot or
 * JoslasAugstums, and the release tells a real change through mainits. The report is fetched
 * through a callback and elements are remembered by name, so the owner may replace the report
 * between events.
 */
#include "designer/Laukums.h"

#include <QApplication>
#include <QDataStream>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMap>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace korvela {

namespace {

// On the grid; without one, to a tenth of a millimetre as the properties show it.
double pievilkt(double v, double rezgis) {
    // The outer rounding to a thousandth clears the binary remains of the multiplication. On a 0.5
    // grid 3.3 gives 7 steps, 3.5; without a grid 12.34 gives 123 tenths, 12.3.
    const double g = rezgis > 0 ? rezgis : 0.1;
    return std::round(std::round(v / g) * g * 1000) / 1000;
}

} // namespace

QRectF Parvietot(const QRectF& bija, int rokturis, double dx, double dy, const QSizeF& josla, double rezgis) {
    if (rokturis == 0) {
        // The limits come after the grid, so an element at the band's edge may lie off the grid:
        // 40.5 wide in a band of 190 on a 1 mm grid, it stops at 149.5. One larger than the band
        // is held at 0, since std::clamp needs an upper limit not below the lower one.
        const double x =
            std::clamp(pievilkt(bija.left() + dx, rezgis), 0.0, std::max(0.0, josla.width() - bija.width()));
        const double y =
            std::clamp(pievilkt(bija.top() + dy, rezgis), 0.0, std::max(0.0, josla.height() - bija.height()));
        return QRectF(x, y, bija.width(), bija.height());
    }
    // a side never comes nearer its opposite than one step, and never leaves the band
    const double min = std::max(rezgis, 1.0);
    // Each chosen side moves by itself and the opposite one stays. With the left side at 10, the
    // right one at 40 and a 5 mm grid, dragging the right side to 12 snaps it to 10 and then holds
    // it at 15.
    double l = bija.left(), t = bija.top(), r = bija.right(), b = bija.bottom();
    if (rokturis & kKreisa) l = std::clamp(pievilkt(l + dx, rezgis), 0.0, std::max(0.0, r - min));
    if (rokturis & kLaba) r = std::clamp(pievilkt(r + dx, rezgis), l + min, std::max(l + min, josla.width()));
    if (rokturis & kAugsa) t = std::clamp(pievilkt(t + dy, rezgis), 0.0, std::max(0.0, b - min));
    if (rokturis & kApaksa)
        b = std::clamp(pievilkt(b + dy, rezgis), t + min, std::max(t + min, josla.height()));
    return QRectF(QPointF(l, t), QPointF(r, b));
}

// The lowest element's end wins over both the grid and the page limit: with an element ending at
// 12.3 and a 5 mm grid, a drag to 11 snaps to 10 and comes back as 12.3. A band whose elements
// already reach past lidz keeps room for them.
double JoslasAugstums(const rep::Band& josla, double bija, double dy, double lidz, double rezgis) {
    double min = 0;
    for (const auto& e : josla.elements())
        min = std::max(min, e->top + e->height);
    return std::clamp(pievilkt(bija + dy, rezgis), min, std::max(min, lidz));
}

QString VelkamaisLauks(const QMimeData* m) {
    if (!m) return {};
    // rows of role -> value maps
    QByteArray b = m->data(QStringLiteral("application/x-qabstractitemmodeldatalist"));
    QDataStream s(&b, QIODevice::ReadOnly);
    // Rows are read until one has a display text, so a drag of several fields gives the first. The
    // status check ends the loop on data cut short; a drag without this format gives an empty
    // name.
    while (!s.atEnd()) {
        int rinda = 0, kolonna = 0;
        QMap<int, QVariant> lomas;
        s >> rinda >> kolonna >> lomas;
        if (s.status() != QDataStream::Ok) break;
        if (lomas.contains(Qt::DisplayRole)) return lomas.value(Qt::DisplayRole).toString();
    }
    return {};
}

} // namespace korvela

namespace {

constexpr double kMala = 10;       // px around the page
constexpr double kVirsraksts = 18; // px of a band's name strip
constexpr double kStarpa = 6;      // px between bands

const int kRokturi[8] = {korvela::kKreisa | korvela::kAugsa,  korvela::kAugsa,
                         korvela::kLaba | korvela::kAugsa,    korvela::kLaba,
                         korvela::kLaba | korvela::kApaksa,   korvela::kApaksa,
                         korvela::kKreisa | korvela::kApaksa, korvela::kKreisa};

QPointF roktVieta(const QRectF& r, int malas) {
    const double x = (malas & korvela::kKreisa) ? r.left()
                     : (malas & korvela::kLaba) ? r.right()
                                                : r.center().x();
    const double y = (malas & korvela::kAugsa)    ? r.top()
                     : (malas & korvela::kApaksa) ? r.bottom()
                                                  : r.center().y();
    return {x, y};
}

// A detail band of a label sheet (and what hangs under it) is one label wide.
bool uzlimesJosla(const rep::Band* b) {
    // The kind that counts is that of the band at the top of the chain, so a child under a title
    // is not cut to label width.
    while (b->parent())
        b = b->parent();
    return b->kind == rep::BandKind::Detail;
}

QString elementaTeksts(const rep::Element& e) {
    switch (e.kind) {
    case rep::ElementKind::Label:
        return e.caption;
    case rep::ElementKind::Field:
        return QStringLiteral("[%1]").arg(e.field);
    case rep::ElementKind::Expression:
        return e.formula;
    case rep::ElementKind::Image:
        return e.field.isEmpty() ? QStringLiteral("Attēls") : e.field;
    case rep::ElementKind::Qr:
        return QStringLiteral("QR ") + e.field;
    case rep::ElementKind::Ean13:
        return QStringLiteral("EAN-13 ") + e.field;
    case rep::ElementKind::Shape:
        return {};
    case rep::ElementKind::Sum:
        return QStringLiteral("Σ ") + (e.sum ? e.sum->field + e.sum->formula : QString());
    default:
        return e.caption + e.name;
    }
}

} // namespace

TJosluLaukums::TJosluLaukums(std::function<rep::Report&()> izkartojums, QWidget* parent)
    : QWidget(parent), m_izk(std::move(izkartojums)) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Mid);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    // This already calls the report callback, which must therefore be able to deliver a report
    // while the widget is being built.
    parzimet();
}

std::vector<TJosluLaukums::Josla> TJosluLaukums::joslas() const {
    std::vector<Josla> out;
    const rep::Report& r = m_izk();
    const double k = kPikseliMm;
    double y = kMala;
    for (const auto& b : r.bands())
        for (rep::Band* x = b.get(); x; x = x->child()) {
            const double mm =
                r.labels.active() && uzlimesJosla(x) ? r.labels.labelWidthMm(r.page) : r.page.bodyWidthMm();
            y += kVirsraksts;
            const QRectF vieta(kMala, y, mm * k, std::max(x->height * k, 2.0));
            out.push_back({x, vieta});
            y = vieta.bottom() + kStarpa;
        }
    return out;
}

QSize TJosluLaukums::sizeHint() const {
    double w = 200, h = kMala;
    for (const Josla& j : joslas()) {
        w = std::max(w, j.vieta.right() + kMala);
        h = j.vieta.bottom() + kMala;
    }
    return QSize(int(std::ceil(w)), int(std::ceil(h)));
}

// The minimum size is what makes a surrounding scroll area scroll; a resizable one would otherwise
// shrink the widget to fit.
void TJosluLaukums::parzimet() {
    setMinimumSize(sizeHint());
    updateGeometry();
    update();
}

// Does not call izvelejas, so a choice made in the tree and passed on here does not come back to
// the tree.
void TJosluLaukums::izvelet(const QString& elements) {
    if (elements == m_izvelets) return;
    m_izvelets = elements;
    update();
}

QRectF TJosluLaukums::elementaVieta(const QString& vards) const {
    const double k = kPikseliMm;
    for (const Josla& j : joslas())
        if (const rep::Element* e = j.josla->element(vards))
            return QRectF(j.vieta.left() + e->left * k, j.vieta.top() + e->top * k, e->width * k,
                          e->height * k);
    return {};
}

QRectF TJosluLaukums::joslasVieta(const QString& vards) const {
    for (const Josla& j : joslas())
        if (j.josla->name == vards) return j.vieta;
    return {};
}

QPointF TJosluLaukums::rokturis(const QString& elements, int malas) const {
    return roktVieta(elementaVieta(elements), malas);
}

int TJosluLaukums::rokturisPie(const QPointF& p) const {
    if (m_izvelets.isEmpty()) return -1;
    const QRectF r = elementaVieta(m_izvelets);
    if (r.isNull()) return -1;
    // the nearest: on a small element the handles overlap
    int best = -1;
    // A handle answers within 4 px of its centre each way, 6 / 2 + 1. On an element 1 mm high the
    // top and bottom handles lie 3.8 px apart, so a point 1 px below the top side is in reach of
    // both and goes to the top one.
    double lidz = 1e9;
    for (int m : kRokturi) {
        const QPointF c = roktVieta(r, m);
        const double dx = std::abs(p.x() - c.x()), dy = std::abs(p.y() - c.y());
        if (dx <= kRoktura / 2.0 + 1 && dy <= kRoktura / 2.0 + 1 && dx + dy < lidz) {
            best = m;
            lidz = dx + dy;
        }
    }
    return best;
}

std::optional<TJosluLaukums::Josla> TJosluLaukums::joslasMala(const QPointF& p) const {
    for (const Josla& j : joslas())
        if (p.x() >= j.vieta.left() && p.x() <= j.vieta.right() && std::abs(p.y() - j.vieta.bottom()) <= 3)
            return j;
    return std::nullopt;
}

std::optional<TJosluLaukums::Josla> TJosluLaukums::joslaPie(const QPointF& p) const {
    for (const Josla& j : joslas())
        if (j.vieta.contains(p)) return j;
    return std::nullopt;
}

void TJosluLaukums::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double k = kPikseliMm;
    const QColor izvelets(0, 90, 200);
    for (const Josla& j : joslas()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(QRectF(j.vieta.left(), j.vieta.top() - kVirsraksts, j.vieta.width(), kVirsraksts),
                   Qt::AlignLeft | Qt::AlignVCenter, j.josla->name);
        p.fillRect(j.vieta, Qt::white);
        p.setPen(QPen(Qt::gray, 0, Qt::DashLine));
        p.drawRect(j.vieta);
        // Later elements cover earlier ones; mousePressEvent searches from the end so that it
        // picks the one seen on top.
        for (const auto& e : j.josla->elements()) {
            const QRectF r(j.vieta.left() + e->left * k, j.vieta.top() + e->top * k, e->width * k,
                           e->height * k);
            const bool sis = e->name == m_izvelets;
            if (e->kind == rep::ElementKind::Shape) {
                p.setPen(QPen(Qt::black, std::max(1.0, e->penMm * k)));
                switch (e->shape) {
                case rep::ShapeKind::HLine:
                    p.drawLine(r.topLeft(), r.topRight());
                    break;
                case rep::ShapeKind::VLine:
                    p.drawLine(r.topLeft(), r.bottomLeft());
                    break;
                case rep::ShapeKind::Ellipse:
                    p.drawEllipse(r);
                    break;
                default:
                    p.drawRect(r);
                }
            } else {
                p.setPen(QPen(QColor(160, 160, 160), 0, Qt::DotLine));
                p.drawRect(r);
                p.setPen(Qt::black);
                p.setFont(e->font);
                p.drawText(r, int(e->align) | (e->stretch ? Qt::TextWordWrap : 0), elementaTeksts(*e));
            }
            if (sis) {
                p.setPen(QPen(izvelets, 0));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
                for (int m : kRokturi) {
                    const QPointF c = roktVieta(r, m);
                    p.fillRect(QRectF(c.x() - kRoktura / 2.0, c.y() - kRoktura / 2.0, kRoktura, kRoktura),
                               izvelets);
                }
            }
        }
    }
}

void TJosluLaukums::kursors(const QPointF& p) {
    const int m = rokturisPie(p);
    if (m < 0) {
        if (joslasMala(p))
            setCursor(Qt::SplitVCursor);
        else
            unsetCursor();
        return;
    }
    const bool h = m & (korvela::kKreisa | korvela::kLaba), v = m & (korvela::kAugsa | korvela::kApaksa);
    if (h && v)
        setCursor(m == (korvela::kKreisa | korvela::kAugsa) || m == (korvela::kLaba | korvela::kApaksa)
                      ? Qt::SizeFDiagCursor
                      : Qt::SizeBDiagCursor);
    else
        setCursor(h ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

// The order of the tests decides what a press means: a handle of the chosen element first, then a
// band's bottom edge, then an element, then the band's empty area. Handles come first because they
// may lie on a band's edge or over another element.
void TJosluLaukums::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    const QPointF p = e->position();
    m_velk.clear();
    m_joslu.clear();
    m_kustas = false;
    m_sakums = p;
    int malas = rokturisPie(p);
    if (malas < 0) {
        if (const auto j = joslasMala(p)) {
            // the band's bottom edge: its height follows the mouse
            m_joslu = j->josla->name;
            m_augstums = j->josla->height;
            if (m_izvelets.size()) m_izvelets.clear();
            update();
            if (izvelejas) izvelejas(m_joslu, {});
            return e->accept();
        }
    }
    // A grabbed handle keeps the chosen element even where another one lies under the mouse; josla
    // stays empty then and no new choice is told.
    QString elements = malas > 0 ? m_izvelets : QString();
    QString josla;
    const auto visas = joslas();
    if (elements.isEmpty()) {
        malas = 0;
        // the topmost element under the mouse: the last drawn
        for (auto j = visas.rbegin(); j != visas.rend() && elements.isEmpty(); ++j) {
            const auto& el = j->josla->elements();
            for (auto x = el.rbegin(); x != el.rend(); ++x) {
                // Widened by 2 px on each side, so that thin lines can be hit.
                const QRectF r = elementaVieta((*x)->name).adjusted(-2, -2, 2, 2);
                if (r.contains(p)) {
                    elements = (*x)->name;
                    josla = j->josla->name;
                    break;
                }
            }
            if (elements.isEmpty() && j->vieta.contains(p)) josla = j->josla->name;
            if (!josla.isEmpty()) break;
        }
    }
    if (!elements.isEmpty()) {
        const rep::Element* x = m_izk().element(elements);
        m_velk = elements;
        m_malas = malas;
        m_sakums = p;
        // Each move is computed from this start and not from the last position. On a 1 mm grid,
        // steps of 0.3 mm added one by one would each round back to nothing.
        m_bija = QRectF(x->left, x->top, x->width, x->height);
    }
    // A press outside the bands clears the choice without a call to izvelejas, since there is no
    // band to name; a press on the element already chosen is told again.
    if (malas == 0 && (elements != m_izvelets || !josla.isEmpty())) {
        m_izvelets = elements;
        update();
        if (izvelejas && !josla.isEmpty()) izvelejas(josla, elements);
    }
    e->accept();
}

void TJosluLaukums::mouseMoveEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    if ((m_velk.isEmpty() && m_joslu.isEmpty()) || !(e->buttons() & Qt::LeftButton)) {
        kursors(p);
        return;
    }
    // Until the pointer has gone the platform's drag distance the press counts as a click, so a
    // slight tremor moves nothing. From then on m_kustas holds and small distances count too, so
    // the element can be brought back to where it was.
    if (!m_kustas && (p - m_sakums).manhattanLength() < QApplication::startDragDistance()) return;
    m_kustas = true;
    if (!m_joslu.isEmpty()) {
        rep::Report& r = m_izk();
        rep::Band* b = r.band(m_joslu);
        if (!b) return;
        const double lidz = r.page.sizeMm().height() - r.page.topMm - r.page.bottomMm;
        b->height =
            korvela::JoslasAugstums(*b, m_augstums, (p.y() - m_sakums.y()) / kPikseliMm, lidz, m_rezgis);
        parzimet();
        return;
    }
    rep::Element* x = m_izk().element(m_velk);
    const QSizeF josla = joslasIzmers(m_velk);
    if (!x || josla.isEmpty()) return;
    const QPointF d = (p - m_sakums) / kPikseliMm;
    const QRectF r = korvela::Parvietot(m_bija, m_malas, d.x(), d.y(), josla, m_rezgis);
    x->left = r.left();
    x->top = r.top();
    x->width = r.width();
    x->height = r.height();
    update();
}

void TJosluLaukums::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
    // The drag state is taken out and cleared before mainits runs, so the callback meets a widget
    // with no drag under way.
    const QString vards = m_velk, josla = m_joslu;
    const bool kustejas = m_kustas;
    m_velk.clear();
    m_joslu.clear();
    m_kustas = false;
    if (!kustejas) return;
    if (!josla.isEmpty()) {
        const rep::Band* b = m_izk().band(josla);
        if (b && b->height != m_augstums && mainits) mainits(josla);
        return;
    }
    const rep::Element* x = m_izk().element(vards);
    if (x && QRectF(x->left, x->top, x->width, x->height) != m_bija && mainits) mainits(vards);
}

QSizeF TJosluLaukums::joslasIzmers(const QString& elements) const {
    // The width is turned back from pixels because joslas has already chosen between label and
    // page width; the height is read from the band, as the drawn one is at least 2 px.
    for (const Josla& j : joslas())
        if (j.josla->element(elements)) return QSizeF(j.vieta.width() / kPikseliMm, j.josla->height);
    return {};
}

void TJosluLaukums::keyPressEvent(QKeyEvent* e) {
    rep::Element* x = m_izvelets.isEmpty() ? nullptr : m_izk().element(m_izvelets);
    const double solis = m_rezgis > 0 ? m_rezgis : 0.1;
    double dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        dx = -solis;
        break;
    case Qt::Key_Right:
        dx = solis;
        break;
    case Qt::Key_Up:
        dy = -solis;
        break;
    case Qt::Key_Down:
        dy = solis;
        break;
    default:
        return QWidget::keyPressEvent(e);
    }
    const QSizeF josla = x ? joslasIzmers(m_izvelets) : QSizeF();
    if (!x || josla.isEmpty()) return QWidget::keyPressEvent(e);
    const QRectF bija(x->left, x->top, x->width, x->height);
    const int malas = e->modifiers() & Qt::ShiftModifier ? korvela::kLaba | korvela::kApaksa : 0;
    // An element off the grid lands on it with the first step: on a 1 mm grid one at 3.3 goes
    // right to 4, as 4.3 is rounded.
    const QRectF r = korvela::Parvietot(bija, malas, dx, dy, josla, m_rezgis);
    e->accept();
    if (r == bija) return;
    x->left = r.left();
    x->top = r.top();
    x->width = r.width();
    x->height = r.height();
    update();
    if (mainits) mainits(m_izvelets);
}

void TJosluLaukums::dragEnterEvent(QDragEnterEvent* e) {
    if (!korvela::VelkamaisLauks(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void TJosluLaukums::dragMoveEvent(QDragMoveEvent* e) {
    if (joslaPie(e->position()) && !korvela::VelkamaisLauks(e->mimeData()).isEmpty())
        e->acceptProposedAction();
    else
        e->ignore();
}

void TJosluLaukums::dropEvent(QDropEvent* e) {
    const auto j = joslaPie(e->position());
    const QString lauks = korvela::VelkamaisLauks(e->mimeData());
    if (!j || lauks.isEmpty() || !nomests) return e->ignore();
    e->acceptProposedAction();
    // Band name and size are copied out before nomests runs, as the callback changes the report
    // that the pointer in j leads into.
    const QString josla = j->josla->name;
    const QSizeF izmers(j->vieta.width() / kPikseliMm, j->josla->height);
    const QPointF mm = (e->position() - j->vieta.topLeft()) / kPikseliMm;
    const QString vards = nomests(josla, lauks);
    rep::Element* x = m_izk().element(vards);
    if (!x) return;
    // its top left corner where it was let go, on the grid and inside the band
    const QRectF r =
        korvela::Parvietot(QRectF(0, 0, x->width, x->height), 0, mm.x(), mm.y(), izmers, m_rezgis);
    // On a 1 mm grid a drop at 3.4 and 2.6 mm puts the corner at 3 and 3; a field 40 mm wide
    // dropped at 180 in a band of 190 goes back to 150.
    x->left = r.left();
    x->top = r.top();
    parzimet();
    if (mainits) mainits(vards);
}
